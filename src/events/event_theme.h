#pragma once

#include "engine/render/sprite.h"
#include "events/event_data_model.h"

namespace Code {

/// What tells one event from another at a glance: on its card, in its popups and atop its window.
struct EventTheme {
    Color TopGradient = Color::Hex(0x3EC6F5);
    Color BottomGradient = Color::Hex(0x4C6FFF);
    Sprite Hero;
    /// Up to two small pictures beside the hero.
    List<Sprite> Accents;

    RECORD(TopGradient, BottomGradient, Hero, Accents);
};

/// Moves and scales the hero on its disc.
struct EventArtPositionSettings {
    float ScaleFactor = 1;
    Vector2 Position{0, 0};

    RECORD(ScaleFactor, Position);
};

/// Base of the asset of an event that has a card and a window.
struct ThemedEventData : EventDataModel {
    EventTheme Theme;
    EventArtPositionSettings BannerPositions;
    EventArtPositionSettings PopupPositions;
    EventArtPositionSettings MainArtPositionSettings;
    std::string TitleTerm;
    std::string DescriptionTerm;
    /// On the reward screen that ends the event.
    std::string FinalRewardTerm = "event.final_reward";
    /// On the card's button once the event is completed.
    std::string BannerShowTerm = "event.show";

    DERIVED_RECORD(EventDataModel, Theme, BannerPositions, PopupPositions, MainArtPositionSettings, TitleTerm,
                   DescriptionTerm, FinalRewardTerm, BannerShowTerm);
};

}  // namespace Code
