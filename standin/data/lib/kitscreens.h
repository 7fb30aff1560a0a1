// The painters of the toolkit's and the shell's pictures: each paints the boxes, buttons and
// labels its screen expects at the places the screen's fields use, in the kit's own wording.
// The program draws most field boxes and button texts itself over the picture; what only the
// picture shows (labels beside choice boxes, texts of fields restored from the background,
// captions, group frames) is painted here. An overlay's painter places its boxes in screen
// coordinates through the overlay's place (kit_picture_layout).
#pragma once

#include "kitdraw.h"

namespace vellamore {

// The kit's large outlined gold lettering (titles, captions), `scale` times the regular face.
KitTextStyle kit_title_style(int scale);
// An infield seen from above: a clay diamond around a grass square, white bases, the mound.
void paint_kit_diamond(KitCanvas& canvas, int centre_x, int centre_y, int radius);

void paint_help_picture(KitCanvas& canvas, int image);           // 75, the help viewer
void paint_print_popup(KitCanvas& canvas, int image);            // 76, the print target
void paint_yes_no_box(KitCanvas& canvas, int image);             // 11, the yes/no box
void paint_division_team_picker(KitCanvas& canvas, int image);   // 3, three divisions a league
void paint_league_team_picker(KitCanvas& canvas, int image);     // 107, one division a league
void paint_position_picker(KitCanvas& canvas, int image);        // 40, the position filter
void paint_credits_page(KitCanvas& canvas, int image);           // 100-104, the credits
void paint_configuration_picture(KitCanvas& canvas, int image);  // 71, the play settings
void paint_universe_selection(KitCanvas& canvas, int image);     // 44, the universe list
void paint_save_name_picture(KitCanvas& canvas, int image);      // 216, the text file name
void paint_import_picture(KitCanvas& canvas, int image);         // 68, the import screen
void paint_load_game_picture(KitCanvas& canvas, int image);      // 23, the saved games
void paint_games_of_note_picture(KitCanvas& canvas, int image);  // 16, the games-of-note criteria
void paint_gm_setup_picture(KitCanvas& canvas, int image);       // 46, human and computer teams
void paint_prospect_report(KitCanvas& canvas, int image);        // 15, the scout's report
void paint_callup_picture(KitCanvas& canvas, int image);         // 48, 49, the call-ups
void paint_gm_review_picture(KitCanvas& canvas, int image);      // 52, the general managers' review
void paint_gm_name_popup(KitCanvas& canvas, int image);          // 47, the general manager's name
void paint_pool_page_picture(KitCanvas& canvas, int image);      // 61, 62, 98, 99, team and pool
void paint_new_team_name_popup(KitCanvas& canvas, int image);    // 63, the new team's names
void paint_scouting_picture(KitCanvas& canvas, int image);       // 50, the scouting emphasis
void paint_game_options_picture(KitCanvas& canvas, int image);   // 5, the pre-game options
void paint_ballpark_picture(KitCanvas& canvas, int image);       // 21, ballpark and weather
void paint_select_list_overlay(KitCanvas& canvas, int image);    // 192, 215, the stadium list
void paint_lineup_exchange_picture(KitCanvas& canvas, int image); // 6, the lineup exchange
void paint_starter_picture(KitCanvas& canvas, int image);        // 8, the starting pitchers
void paint_game_defense_picture(KitCanvas& canvas, int image);   // 54, 55, the defence
void paint_game_lineup_picture(KitCanvas& canvas, int image);    // 53, the batting order
// The season screens (kitseason.cpp).
void paint_play_league_games_picture(KitCanvas& canvas, int image); // 10, the date screen
void paint_standings_picture(KitCanvas& canvas, int image);         // 1, one league's divisions
void paint_standings_10_picture(KitCanvas& canvas, int image);      // 106, both leagues
void paint_league_schedule_picture(KitCanvas& canvas, int image);   // 2, a league's days
void paint_team_schedule_picture(KitCanvas& canvas, int image);     // 4, a team's month
void paint_new_season_picture(KitCanvas& canvas, int image);        // 13, the season's choices
void paint_playoff_teams_picture(KitCanvas& canvas, int image);     // 43, the brackets
void paint_leaders_picture(KitCanvas& canvas, int image);        // 39, the statistical leaders
void paint_situational_picture(KitCanvas& canvas, int image);    // 207, situational statistics
// The player card's pages: 72, 210, 211 (batter), 73, 213, 214 (pitcher), 74 (fielding).
void paint_card_page(KitCanvas& canvas, int image);
void paint_box_archive_picture(KitCanvas& canvas, int image);    // 17, the box-score archives
void paint_batting_box_picture(KitCanvas& canvas, int image);    // 18, the batting box score
void paint_pitching_box_picture(KitCanvas& canvas, int image);   // 19, the pitching box score
void paint_head_to_head_picture(KitCanvas& canvas, int image);   // 208, batter against pitcher

// The editors.
void paint_create_universe_picture(KitCanvas& canvas, int image); // 41, a new universe
void paint_edit_universe_picture(KitCanvas& canvas, int image);   // 77, the universe's names
void paint_team_names_picture(KitCanvas& canvas, int image);      // 64, the team names
void paint_assign_stadiums_picture(KitCanvas& canvas, int image); // 65, the home parks
void paint_alignment_picture(KitCanvas& canvas, int image);       // 42, three divisions
void paint_add_teams_picture(KitCanvas& canvas, int image);       // 45, adding and removing teams
void paint_alignment_10_picture(KitCanvas& canvas, int image);    // 105, one division a league
void paint_batter_colors_picture(KitCanvas& canvas, int image);   // 69, team colours, batter
void paint_pitcher_colors_picture(KitCanvas& canvas, int image);  // 78, team colours, pitcher
// The player editor (kitplayed.cpp).
void paint_pick_player_picture(KitCanvas& canvas, int image);     // 67, the pick-a-player lists
void paint_player_editor_page(KitCanvas& canvas, int image);      // 200-206, the editor's pages
// The manager screens (kitmanager.cpp).
void paint_player_roster_picture(KitCanvas& canvas, int image);  // 56, the player roster
void paint_pitching_staff_picture(KitCanvas& canvas, int image); // 57, the pitching staff
void paint_trades_picture(KitCanvas& canvas, int image);         // 60, the trades (kittrades.cpp)
void paint_tips_picture(KitCanvas& canvas, int image);           // 79, the manager tips panel
void paint_rotation_picture(KitCanvas& canvas, int image);       // 58, the rotation and bullpen
void paint_profile_picture(KitCanvas& canvas, int image);        // 59, the manager profile
void paint_trophy_picture(KitCanvas& canvas, int image);            // 24, the cup
void paint_all_star_picture(KitCanvas& canvas, int image);          // 27, the All-Star bases
void paint_watch_scores_picture(KitCanvas& canvas, int image);      // 34, the league's scores
void paint_current_series_picture(KitCanvas& canvas, int image);    // 36, one series
void paint_bracket_2_picture(KitCanvas& canvas, int image);         // 37, two teams a league
void paint_bracket_4_picture(KitCanvas& canvas, int image);         // 38, four teams a league
void paint_year_in_review_picture(KitCanvas& canvas, int image);    // 51, the year in review
void paint_awards_picture(KitCanvas& canvas, int image);            // 70, awards, Hall of Fame

} // namespace vellamore
