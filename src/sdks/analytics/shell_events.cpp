/*
 * Translates calls from the game's shell into named analytics events with their parameters and
 * hands them straight to AnalyticsSink. Nothing is stored here, so the order of events is the
 * order of the calls. Enum arguments become text through lists of names matched by position, so a
 * list and its enum have to change together.
 */
#include "sdks/analytics/shell_events.h"

#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"

namespace Code {
namespace {

// A function pointer carries no default arguments, so calls through it spell out the parameters,
// even when they are empty.
constexpr auto Send = AnalyticsSink::Send;

void SendToggle(std::string_view setting, bool enabled) {
    // Setting and state are joined into one value: "sound" with true is sent as action "sound_on".
    Send("settings", {{"action", Format("{0}_{1}", setting, enabled ? "on" : "off")}});
}

}  // namespace

void ShellEvents::SendTechnical(std::string_view stepName) {
    // The flag goes out as the number 1 or 0, not as a boolean.
    Send("technical", {{"step_name", stepName}, {"first_start", PlayerDataController::FirstLaunch() ? 1 : 0}});
}

void ShellEvents::SendLoadingStarted() {
    Send("Loading_start", {});
}

void ShellEvents::SendLoadingFinished() {
    Send("Loading_finish", {});
    // One call sends two events, here and in SendFirstLogin; calling either method again repeats
    // both.
    Send("app_open", {});
}

void ShellEvents::SendFirstLogin() {
    Send("First_login", {});
    Send("login", {});
}

void ShellEvents::SendMainTab(std::string_view tabId) {
    Send("main_window", {{"tab_id", tabId}});
}

void ShellEvents::SendCalendarScreenEnter(CalendarScreenEnterOption enterOption) {
    // Indexed by the numeric value of the enum, which is declared elsewhere, so a new option needs
    // its name at the same position. Value 2, for example, gives "exit_daily_level".
    static const List<std::string_view> Names = {"banner",          "bottom_menu", "exit_daily_level",
                                                 "win_daily_level", "badges",      "my_works"};
    Send("daily_challenges_screen_enter", {{"enter_type", Names.GetOr(static_cast<int>(enterOption))}});
}

void ShellEvents::SendShowStory(const AnalyticsDataStoryVisible& story) {
    Send("show_story", {{"row_num", story.RowNum},
                        {"pos_num", story.PosNum},
                        {"story_name", story.StoryName},
                        {"progress", story.Progress},
                        {"is_started", story.Started},
                        {"is_completed", story.Completed}});
}

void ShellEvents::SendSoundToggle(bool enabled) {
    SendToggle("sound", enabled);
}

void ShellEvents::SendMusicToggle(bool enabled) {
    SendToggle("music", enabled);
}

void ShellEvents::SendVibrationToggle(bool enabled) {
    SendToggle("vibration", enabled);
}

void ShellEvents::SendNotificationToggle(bool enabled) {
    SendToggle("notifications", enabled);
}

void ShellEvents::SendRowRemoveToggle(bool enabled) {
    SendToggle("row_remove", enabled);
}

void ShellEvents::SendSettingsPopup(SettingsEnterType settingsEnterType, bool isOpen) {
    // Opening and closing share one event and differ in "result"; the "settings" id separates them
    // from the rate-us popup, which uses the same event name.
    Send("pop_up", {{"pop_up_id", "settings"},
                    {"show_reason", NameIn(settingsEnterType, {"main", "game"})},
                    {"result", isOpen ? "open" : "close"}});
}

void ShellEvents::SendRateUsPopup(RateUsPopupType popupType, WindowShowPosition showPosition) {
    // These twelve names have to stay in the order of WindowShowPosition; inserting one in the
    // middle would relabel the reasons after it.
    const std::string_view reason = NameIn(
        showPosition, {"session_start", "level_start", "win_screen_before_animations", "win_screen_after_animations",
                       "after_win_screen", "box_open", "collections_entered", "badges_entered", "gallery_entered",
                       "settings_closed_in_gallery", "gameplay_start", "event_entered"});
    Send("pop_up",
         {{"pop_up_id", "rate_us"}, {"show_reason", reason}, {"result", NameIn(popupType, {"open", "close", "rate"})}});
}

void ShellEvents::RateUs(int result) {
    Send("rate_us", {{"rate_result", result}});
}

void ShellEvents::SendUpdatePopUp(NewVersionWindowAction action, bool force, int minVersion, int recommendedVersion) {
    // The names match the enumerators of NewVersionWindowAction in both order and spelling.
    Send("update_pop_up", {{"action", NameIn(action, {"show", "close", "click_update"})},
                           {"forcibly", force},
                           {"min_build", minVersion},
                           {"rec_build", recommendedVersion}});
}

void ShellEvents::SendVersionUpdate(std::string_view fromVersion) {
    Send("app_update", {{"from_build", fromVersion}});
}

void ShellEvents::SendTutorialStep(int stepNumber, std::string_view stepName, std::string_view tutorialName) {
    // The tutorial comes first and the number is padded to two digits, so step 3 "tap" of "intro"
    // becomes "intro_03_tap".
    Send("tutorial", {{"step_name", Format("{0}_{1:00}_{2}", tutorialName, stepNumber, stepName)}});
}

void ShellEvents::SendTutorialComplete() {
    Send("tutorial_complete", {});
}

void ShellEvents::SendTutorialCompleted() {
    // A different event from "tutorial_complete" above; the two names differ in the capital and
    // the final "d", so they are easily swapped.
    Send("Tutorial_completed", {});
}

void ShellEvents::SendAbTestChanged(bool add, std::string_view testName, std::string_view variantName) {
    // Test and variant travel as one value: test "shop" with variant "b" is sent as "shop:b".
    Send("ab_group", {{"action", add ? "add" : "remove"}, {"ab_group_name", Format("{0}:{1}", testName, variantName)}});
}

}  // namespace Code
