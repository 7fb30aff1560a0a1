#include "model/cdrom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vellamore {
namespace {

TEST(MsfToSector, RedBookAddresses) {
    struct Case {
        std::uint32_t address;
        std::int32_t sector;
    };
    const Case cases[] = {
        {0x000200, 0},                                // 0:02:00, the first addressable sector
        {0x000000, -150},                             // inside the lead-in
        {0x000201, 1},                                // frames count one sector each
        {0x000300, 75},                               // a second is 75 frames
        {0x010000, 4350},                             // a minute is 4500 frames
        {0x4a3b4a, 74 * 4500 + 59 * 75 + 74 - 150},   // 74:59:74, the end of a long disc
        {0xff000200, 0},                              // the top byte is not part of the address
    };
    for (const Case& c : cases)
        EXPECT_EQ(msf_to_sector(c.address), c.sector) << std::hex << c.address;
}

TEST(CdRom, NoDriveOnThisMachine) {
    EXPECT_EQ(cd_drive_count(), 0);
    EXPECT_EQ(cd_drive_letter(), CD_DEFAULT_DRIVE_LETTER);

    testing::internal::CaptureStdout();
    int played = cd_play_track(0);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(played, -1);
    EXPECT_EQ(console, "No CDROM found\n");

    EXPECT_EQ(cd_read_tracks(), 1);
    EXPECT_EQ(cd_track_playing(), 0);
}

TEST(CdRom, RequestBuffersKeepTheirReadyFlag) {
    cd_requests_free(); // freeing buffers that are not ready does nothing
    EXPECT_FALSE(cd_requests_ready());
    EXPECT_EQ(cd_requests_init(), 1);
    EXPECT_TRUE(cd_requests_ready());
    cd_requests_free();
    EXPECT_FALSE(cd_requests_ready());
}

} // namespace
} // namespace vellamore
