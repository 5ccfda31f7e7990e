#pragma once

#include "events/event_theme.h"

namespace Code {

class ICurrency;

NAMED_ENUM(LinesArrowsStyle, Colored, Monochrome);

/// Levels played in order; the last of a stage pays the stage's rewards.
struct LinesStage {
    List<std::string> Levels;
    List<Ref<ICurrency>> Rewards;

    RECORD(Levels, Rewards);
};

/// What a Lines event is made of.
struct LinesEventData : ThemedEventData {
    LinesArrowsStyle ArrowsStyle = LinesArrowsStyle::Colored;
    /// For each level; 0 or less for infinite hearts.
    int MaxHearts = 3;
    Sprite InfoViewHint2;
    Sprite InfoViewHint3;
    /// Shown over the first level's free arrow, the first time.
    std::string TutorialTerm = "lines.tutorial";
    List<LinesStage> Stages;

    DERIVED_RECORD(ThemedEventData, ArrowsStyle, MaxHearts, InfoViewHint2, InfoViewHint3, TutorialTerm, Stages);

    EventDataType Type() const override { return EventDataType::LinesEvent; }
};

}  // namespace Code
