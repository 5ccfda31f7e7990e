#pragma once

#include "foundation/prelude.h"

namespace Code {

struct YearAndMonth {
    int Year = 2025;
    int Month = 1;
    int Day = 1;

    RECORD(Year, Month, Day);
};

/// How much of each list is packaged with the game, and from which day of play the rest is downloaded.
struct RemoteBundlesConfig {
    int MainGalleryInBuild = 0;
    int MainGalleryLoadAfterDays = 0;
    int NewLevelsInBuild = 0;
    int NewLevelsDownloadDaysAhead = 0;
    int NewLevelsLoadAfterDays = 0;
    int SecretLevelsInBuild = 0;
    int SecretLevelsLoadAfterDays = 0;
    int SecretLevelsDownloadDaysAhead = 0;
    int StoriesInBuild = 0;
    int StoriesLoadAfterDays = 0;
    int CollectionsInBuild = 0;
    int CollectionsLoadAfterDays = 0;
    int CalendarAfterDays = 0;

    // The calendar months that touch this window of days are packaged.
    YearAndMonth MonthDate;
    int DaysBefore = 0;
    int DaysAfter = 0;

    RECORD(MainGalleryInBuild, MainGalleryLoadAfterDays, NewLevelsInBuild, NewLevelsDownloadDaysAhead,
           NewLevelsLoadAfterDays, SecretLevelsInBuild, SecretLevelsLoadAfterDays, SecretLevelsDownloadDaysAhead,
           StoriesInBuild, StoriesLoadAfterDays, CollectionsInBuild, CollectionsLoadAfterDays, CalendarAfterDays,
           MonthDate, DaysBefore, DaysAfter);

    /// Authoring: moves the window to today.
    void UpdateDate();
};

}  // namespace Code
