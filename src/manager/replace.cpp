#include "manager/replace.h"

#include <cstring>

#include "model/aging.h"
#include "model/genplay.h"
#include "model/player.h"
#include "model/roster.h"
#include "model/simstats.h"
#include "model/team.h"

namespace vellamore {

namespace {

// The marks every record of a newly generated player carries: available all season, playing
// from his own counts, no rows in the head-to-head file.
void mark_new_player(PlayerRecord& player) {
    player.month_availability = AVAILABLE_ALL_SEASON;
    player.rating_mode = 1;
    player.player_id = PLAYER_ID_NONE;
}

// An empty statistics block that carries the player's identity.
void start_empty_block(PlayerRecord& identity, PlayerRecord& block) {
    std::memset(&block, 0, sizeof block);
    copy_player_identity(identity, block);
}

} // namespace

void replace_with_new_player(TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return;
    const PlayerRecord& retiring = team_player(team, PLAYER_BLOCK_PLAYING, slot);
    const int code = player_is_pitcher(retiring) ? pitcher_role(retiring) : retiring.position;

    PlayerRecord profile{};
    generate_player(profile, code);
    PlayerRecord line = profile;
    make_simulated_stats(profile, line);
    stats_to_ratings(line, profile);
    // Aged from his own season line, as every player is aged from his record of last year:
    // the aging reads his position, his pitching line and his ratings there.
    PlayerRecord playing = line;
    age_player(profile, playing, line.age);

    line.team_code = team.team_code;
    profile.team_code = team.team_code;

    start_empty_block(line, team_player(team, PLAYER_BLOCK_CAREER, slot));
    start_empty_block(line, team_player(team, PLAYER_BLOCK_SIMULATED, slot));
    copy_player_identity(line, playing);

    mark_new_player(line);
    mark_new_player(profile);
    mark_new_player(playing);

    team_player(team, PLAYER_BLOCK_HISTORICAL, slot) = line;
    team_player(team, PLAYER_BLOCK_PLAYING, slot) = playing;
    team_player(team, PLAYER_BLOCK_RATINGS, slot) = profile;
}

} // namespace vellamore
