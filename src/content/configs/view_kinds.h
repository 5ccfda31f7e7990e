#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(PopupViewType, CollectionUnlocked = 1, RateUs, SkinUnlocked, StoriesModeUnlocked, TileRushRewards,
           WheelRewards, GameEventStart, Offer, EventCollection = 10, GameEventPush, GameEventComplete,
           PassEventPremium, PiggyBank = 15, ReturnBonus, RemoteRewards, PopupViewType_Count);

/// The kinds of card above the gallery.
NAMED_ENUM(CardViewType, MiniWidgets, TilesRush, InAppCollections, Collections, Events, Offers, Stories,
           SecretLevelQuestsNotCompleted, SecretLevelQuestsCompleted, DailyLevel, DailyLevelCompleted,
           EventsPending = 12, SecretLevelCompleted, EventsCompleted, EventsInFocus, Tournament, TournamentInFocus,
           PiggyBank, Lava, DailyStreakCompleted, CardViewType_Count);

/// How the icons of locked levels are drawn.
NAMED_ENUM(GalleryIconsType, Hidden, Visible, Grayscale);

}  // namespace Code
