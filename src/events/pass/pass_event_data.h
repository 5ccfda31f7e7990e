#pragma once

#include "content/configs/gift.h"
#include "events/event_theme.h"

namespace Code {

class ICurrency;

/// A stage's reward, and what it adds for an advert or a ticket once the reward is claimed.
struct CombinedReward {
    List<Ref<ICurrency>> Rewards;
    List<Ref<ICurrency>> AdRewards;

    bool HasAdRewards() const { return !AdRewards.IsEmpty(); }

    RECORD(Rewards, AdRewards);
};

/// One step of the track.
struct PassEventStage {
    /// On top of all earlier stages.
    int PointsToOpen = 0;
    CombinedReward FreeRewards;
    /// The gift's picture when the reward holds more than one good.
    GiftSize FreeGiftType = GiftSize::Small;

    RECORD(PointsToOpen, FreeRewards, FreeGiftType);
};

/// What a pass event is made of.
struct PassEventData : ThemedEventData {
    /// The points for each golden tile.
    int GoldTilePointsModifier = 1;
    Sprite WinIcon = Sprite("emoji/star");
    /// While a reached stage waits to be claimed.
    Sprite WinIconActive = Sprite("emoji/wrapped-gift");
    std::string CardButtonTerm = "pass_event.open";
    std::string StartDescriptionTerm;
    std::string EndDescriptionTerm = "pass_event.end_description";
    std::string Info1Term = "pass_event.info1";
    std::string Info2Term = "pass_event.info2";
    std::string Info3Term = "pass_event.info3";
    std::string PassTerm = "pass_event.pass";
    std::string GetTerm = "pass_event.get";
    std::string ClaimTerm = "common.claim";
    /// Golden tiles look like this while the event runs; empty keeps the usual look.
    std::string GoldenTileSkinID;
    List<PassEventStage> Stages;

    DERIVED_RECORD(ThemedEventData, GoldTilePointsModifier, WinIcon, WinIconActive, CardButtonTerm,
                   StartDescriptionTerm, EndDescriptionTerm, Info1Term, Info2Term, Info3Term, PassTerm, GetTerm,
                   ClaimTerm, GoldenTileSkinID, Stages);

    EventDataType Type() const override { return EventDataType::PassEvent; }
};

}  // namespace Code
