/*
 * Reports the start, finish, story stages and result window of the current level. Each report
 * takes a fresh snapshot from _snapshots and sends nothing when there is none. FinishData is the
 * one place that builds the finish parameters, whether they are sent as a finish, sent as a story
 * stage or only returned to a caller. The skin comes from the level context, and the league and
 * event parameters from _timedEvents. SendLevelFinish also marks the level as reported.
 */
#include "sdks/analytics/level_reports.h"

#include "content/assets/asset_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/data/skin.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_type.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/level_blocks.h"
#include "sdks/analytics/level_snapshots.h"
#include "sdks/analytics/timed_event_reports.h"

namespace Code {

using namespace LevelBlocks;

REGISTER_SERVICE(LevelReports);

namespace {

// Story stages are indexed from zero, so a story has three stages and index 2 is the last.
constexpr int LastStoryIndex = 2;

// Takes the place of the timed event's block on calendar levels; see SettingBlock.
AnalyticsParameters CalendarBlock(const CalendarLevelData& day) {
    return {{"today_level", day.TodayLevel},
            {"date", day.Day},
            {"month", day.Month},
            {"year", day.Year},
            {"progress", day.Progress}};
}

}  // namespace

void LevelReports::SendLevelStart() {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    // A start sends two events: this one carries only the number within the level's type, the next
    // one the full description.
    AnalyticsSink::Send(AnalyticEventNames::TypedLevelStart, {{"level_number", level->LevelNumberTyped}});
    // The order of the blocks is the order of the parameters. start_num is one more than the
    // pictures counted so far, because the level now starting is not yet among them: after 41
    // pictures it is 42.
    AnalyticsSink::Send("level_start", Joined({SkinBlock(),
                                               Name(*level),
                                               {{"tags", level->Tags}},
                                               Start(*level),
                                               {{"num_parts_cleared", level->ArrowsUnlocked}},
                                               Difficulty(*level),
                                               Size(*level),
                                               Spaces(*level),
                                               {{"start_num", level->PictureCount + 1}},
                                               SettingBlock()}));
}

// A won story stage sends story_stage_complete. Stages 0 and 1 stop there, while stage 2 goes on
// to send level_finish as well. A story that ends in any other way skips the stage event and is
// reported as an ordinary finish.
void LevelReports::SendLevelFinish(LevelEndType levelEndType) {
    const bool won = levelEndType == LevelEndType::Win;
    // Each component is checked before it is read, so the has checks must stay to the left of the
    // getters they guard.
    if (won && _level.hasLevelType() && _level.LevelType() == LevelType::Story && _level.hasStory()) {
        SendStoryStage();
        if (_level.story().Index < LastStoryIndex) return;
    }
    if (const auto level = _snapshots.GetGeneralLevelData()) {
        AnalyticsSink::Send("level_finish", FinishData(*level, levelEndType));
        if (won)
            AnalyticsSink::Send(AnalyticEventNames::TypedLevelComplete, {{"level_number", level->LevelNumberTyped}});
    }
    // The early return above skips this, so the middle stages of a story do not mark the level as
    // finished.
    if (_level.hasLevelId()) _level.isLevelFinishSent(true);
}

// The result is fixed as a win because the only caller gets here after winning a stage.
// level_stage is added to the usual finish parameters.
void LevelReports::SendStoryStage() const {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;
    AnalyticsSink::Send("story_stage_complete",
                        Joined({FinishData(*level, LevelEndType::Win), {{"level_stage", level->LevelStage}}}));
}

// Gives the parameters that level_finish would carry, without sending an event or marking the
// level, and an empty optional when there is no snapshot.
std::optional<AnalyticsParameters> LevelReports::GetLevelFinish(LevelEndType levelEndType) const {
    const auto level = _snapshots.GetGeneralLevelData();
    return level ? std::optional(FinishData(*level, levelEndType)) : std::nullopt;
}

// quick_solve is read from _variables at the time of the call, not from the snapshot. SettingBlock
// stays last, so the keys that vary with the kind of level come after the fixed ones.
AnalyticsParameters LevelReports::FinishData(const GeneralLevelData& level, LevelEndType levelEndType) const {
    return Joined({SkinBlock(),
                   Name(level),
                   {{"tags", level.Tags}},
                   Start(level),
                   Difficulty(level),
                   Size(level),
                   {{"time", level.TimePassed}, {"result", AnalyticsName(levelEndType)}},
                   Boosters(level),
                   {{"num_parts_cleared", level.ArrowsUnlocked},
                    {"current_chain", level.CurrentChain},
                    {"max_chain", level.MaxChain},
                    {"num_wrong_moves", level.NumberWrongMoves}},
                   Hearts(level),
                   {{"total_reward", level.TotalReward}},
                   Spaces(level),
                   {{"quick_solve", _variables.QuickSolveUsed}, {"start_num", level.PictureCount}},
                   SettingBlock()});
}

void LevelReports::SendResultWindow(ResultWindowAction action, bool rewardClicked, const List<std::string>& levels) {
    const auto level = _snapshots.GetGeneralLevelData();
    if (!level) return;

    AnalyticsParameters data = Joined({Name(*level), Start(*level), Difficulty(*level)});
    // The win has been counted by now.
    data.Set("picture_count", level->PictureCount - 1);
    data.Set("action", NameIn(action, {"open", "close_gallery", "close_next_level", "close_secret_level"}));
    // With 42 pictures counted, picture_count is sent as 41 and start_num as 42, the same pair
    // that level_start sent for this level before the win.
    data.Set("start_num", level->PictureCount);
    // Opening the window has no outcome yet, so the doubled reward and the recommended levels are
    // reported only when it closes.
    if (action != ResultWindowAction::open) {
        data.Set("get_x2", rewardClicked);
        if (const std::string list = Recommendations(levels); !list.empty()) data.Set("recomm_list", list);
    }
    AnalyticsSink::Send("result_window", data);
}

// Lists the recommended levels as position, difficulty and id. The position is the place in the
// full list, so skipped levels leave gaps: with the second of three not loaded, the result looks
// like "1:easy:a/3:hard:c". It is empty when none is loaded.
std::string LevelReports::Recommendations(const List<std::string>& levels) const {
    List<std::string> entries;
    for (int i = 0; i < levels.Count(); ++i) {
        // The level data is dereferenced on the next line, so levels that are not in memory must
        // be passed over first.
        if (_assets.GetAssetState(levels[i]) != AssetState::Loaded) continue;
        const auto difficulty = DataUtils::GetLevelDifficulty(*_assets.GetFromMemory<LevelData>(levels[i]), _configs);
        entries.Add(Format("{0}:{1}:{2}", i + 1, difficulty.AnalyticsName, levels[i]));
    }
    return Join(entries, "/");
}

// The skin component may be missing or hold null; both give an empty block, and the event then has
// no skin_name key.
AnalyticsParameters LevelReports::SkinBlock() const {
    if (!_level.hasSelectedSkin() || !_level.SelectedSkin()) return {};
    return {{"skin_name", _level.SelectedSkin()->id}};
}

// Expects the level's type to be set. The league parameters come first for every kind of level.
AnalyticsParameters LevelReports::SettingBlock() const {
    const bool isCalendar = _level.LevelType() == LevelType::Calendar;
    // Only the chosen branch is evaluated, so calendar data is requested on calendar levels alone,
    // and an event carries either the calendar's parameters or the timed event's, not both.
    return Joined({_timedEvents.LeagueBlock(),
                   isCalendar ? CalendarBlock(_snapshots.GetCalendarLevelData()) : _timedEvents.LevelEventBlock()});
}

}  // namespace Code
