/*
 * Describes a collection of levels as event data: how it is unlocked, which levels it holds, how
 * its card and popup look, and when the popup may show. As an EventDataModel it can be handled
 * along with other event data and told apart by Type.
 */
#pragma once

#include "content/configs/window_show_position.h"
#include "engine/render/sprite.h"
#include "engine/world/video_clip.h"
#include "events/event_data_model.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

NAMED_ENUM(CollectionType, Premium, Regular, FromEvent);

/// A themed set of levels, unlocked by a condition or a price.
struct LevelCollection : EventDataModel {
    // Defined in the source file, which keeps the concrete condition and currency types out of
    // this header.
    LevelCollection();

    Ref<IConditionData> Condition;
    Ref<ICurrency> Price;
    Sprite MainImage;
    Sprite CardBg;
    Sprite CardLockedBg;
    Sprite RewardImage;
    // The three colors start with all channels at 1, so data that leaves them out still gets an
    // opaque white.
    Color BottomPanelColor{1, 1, 1, 1};
    Color UpperNewColor{1, 1, 1, 1};
    Color UpperCollectionColor{1, 1, 1, 1};
    float PositionY = 0;
    float HeaderPositionOffsetPercent = 0;
    float BannerPositionY = 0;
    float PopupPositionX = 0;
    float PopupWidth = 0;
    float PopupHeight = 0;
    std::string Term;
    std::string DescriptionTerm;
    // Holds level identifiers, not the levels themselves.
    List<std::string> Levels;
    // The type is qualified because the field has the same name.
    Engine::VideoClip VideoClip;
    bool IsPopupDisplayed = false;
    // Each entry pairs one moment with its own cooldown, so a popup can be limited differently
    // from place to place.
    List<PriorityPopupData> PopupData;
    int Priority = 0;

    DERIVED_RECORD(EventDataModel, Condition, Price, MainImage, CardBg, CardLockedBg, RewardImage, BottomPanelColor,
                   UpperNewColor, UpperCollectionColor, PositionY, HeaderPositionOffsetPercent, BannerPositionY,
                   PopupPositionX, PopupWidth, PopupHeight, Term, DescriptionTerm, Levels, VideoClip, IsPopupDisplayed,
                   PopupData, Priority);

    EventDataType Type() const override { return EventDataType::Collection; }
};

}  // namespace Code
