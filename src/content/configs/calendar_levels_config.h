#pragma once

#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/conditions/any_levels_completed.h"

namespace Code {

struct MonthConfigData {
    int Month = 0;           ///< 1 to 12
    std::string MonthAsset;  ///< a `MonthLevelsData` id
    std::string CupView;     ///< a `CupViewData` id

    RECORD(Month, MonthAsset, CupView);
};

struct YearLevelsData {
    int Year = 0;
    List<MonthConfigData> Months;

    RECORD(Year, Months);
};

struct MinMaxYearData {
    int MinYear = 0;
    int MinMonth = 0;
    int MaxYear = 0;
    int MaxMonth = 0;
};

/// The months of daily levels, their gifts and their names.
struct CalendarLevelsConfig {
    List<YearLevelsData> Years;
    Ref<ICurrency> Price;  ///< of playing a past day
    Ref<AnyLevelsCompleted> UnlockCondition;
    bool UseBigArrows = false;
    List<Ref<ICurrency>> SmallRewards;
    List<Ref<ICurrency>> MediumRewards;
    List<Ref<ICurrency>> BigRewards;
    std::string JanTerm, FebTerm, MarTerm, AprTerm, MayTerm, JuneTerm, JulyTerm, AugTerm, SeptTerm, OctTerm, NovTerm,
        DecTerm;
    std::string JanShortTerm, FebShortTerm, MarShortTerm, AprShortTerm, MayShortTerm, JuneShortTerm, JulyShortTerm,
        AugShortTerm, SeptShortTerm, OctShortTerm, NovShortTerm, DecShortTerm;

    RECORD(Years, Price, UnlockCondition, UseBigArrows, SmallRewards, MediumRewards, BigRewards, JanTerm, FebTerm,
           MarTerm, AprTerm, MayTerm, JuneTerm, JulyTerm, AugTerm, SeptTerm, OctTerm, NovTerm, DecTerm, JanShortTerm,
           FebShortTerm, MarShortTerm, AprShortTerm, MayShortTerm, JuneShortTerm, JulyShortTerm, AugShortTerm,
           SeptShortTerm, OctShortTerm, NovShortTerm, DecShortTerm);

    /// The first and the last month on offer; all zero when there is none.
    MinMaxYearData GetMinMaxMonth() const;
};

}  // namespace Code
