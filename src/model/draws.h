// Shaped random draws: integers between two bounds that favour a most likely value.
// Used wherever a plausible rather than a uniform value is wanted (weather, attendance,
// generated players, aging, several game decisions). Both draw only through random_below and
// random_raw, one draw per statement, in a fixed order.
#pragma once

namespace vellamore {

// A value in low..high from a curve of 100 buckets peaked at mode, the weights falling off
// parabolically on each side; fall_below and fall_above are percentages (above 100 count as
// 100): 0 leaves that side flat, larger values make it narrower.
// Returns mode without drawing when low > high, low > mode, mode > high or low = high.
int random_peaked(int low, int mode, int high, unsigned fall_below, unsigned fall_above);

// A value in low..high from the sum of four uniform parts, pulled toward the low or the high end
// the further mode lies from the middle. Returns mode without drawing unless low < mode < high.
int random_bell(int low, int mode, int high);

} // namespace vellamore
