/*
 * Declares a stateless set of static calls, one for each thing the game's shell reports, together
 * with the small enums and the struct they take. Callers pass typed values, and the implementation
 * turns them into event names and parameter texts.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

// Declared without enumerators, which is enough to pass the values by type; their definitions must
// keep the default underlying type, int.
enum class CalendarScreenEnterOption;
enum class WindowShowPosition;

// The order of the enumerators in these three enums matters, as the implementation lists the
// matching texts in the same order.
enum class SettingsEnterType { MainMenu, Game };
enum class RateUsPopupType { Open, Close, Rate };
enum class NewVersionWindowAction { show, close, click_update };

struct AnalyticsDataStoryVisible {
    int RowNum = 0;
    int PosNum = 0;
    std::string StoryName;
    // A percentage: 0 for a story without progress, 100 for a completed one.
    int Progress = 0;
    bool Started = false;
    bool Completed = false;
};

/// The analytics events that trace the game's start and the player's moves through its screens.
class ShellEvents {
public:
    static constexpr bool SendLevelViewAnalytics = true;

    static void SendTechnical(std::string_view stepName);
    static void SendLoadingStarted();
    static void SendLoadingFinished();
    static void SendFirstLogin();

    static void SendMainTab(std::string_view tabId);
    static void SendCalendarScreenEnter(CalendarScreenEnterOption enterOption);
    static void SendShowStory(const AnalyticsDataStoryVisible& story);

    static void SendSoundToggle(bool enabled);
    static void SendMusicToggle(bool enabled);
    static void SendVibrationToggle(bool enabled);
    static void SendNotificationToggle(bool enabled);
    static void SendRowRemoveToggle(bool enabled);
    static void SendSettingsPopup(SettingsEnterType settingsEnterType, bool isOpen);

    static void SendRateUsPopup(RateUsPopupType popupType, WindowShowPosition showPosition);
    /// `result` is the stars chosen, or 0.
    static void RateUs(int result);
    static void SendUpdatePopUp(NewVersionWindowAction action, bool force, int minVersion, int recommendedVersion);
    static void SendVersionUpdate(std::string_view fromVersion);

    static void SendTutorialStep(int stepNumber, std::string_view stepName, std::string_view tutorialName);
    /// Any tutorial was completed.
    static void SendTutorialComplete();
    /// The final tutorial was completed for the first time.
    static void SendTutorialCompleted();
    // With `add` false, the same event reports that the player left the group.
    static void SendAbTestChanged(bool add, std::string_view testName, std::string_view variantName);
};

}  // namespace Code
