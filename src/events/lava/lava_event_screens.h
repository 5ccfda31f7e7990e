#pragma once

#include "events/lava/lava_race.h"
#include "foundation/prelude.h"

namespace Code {

class Coins;
struct LavaEventProgress;
struct MetaStatePayload;

NAMED_ENUM(LavaCardState, Start, Active, Locked, Restart);

/// What the gallery card shows. Without a state, the card keeps the one it has.
struct LavaCardFace {
    std::optional<LavaCardState> State;
    int Coins = 0;
    int LevelsCompleted = 0;
    int LevelsToComplete = 0;
    int LevelsLocked = 0;
    std::string Time;
};

/// The lava event's screens, as its controller asks for them: the gallery card, the start popup, the matchmaking,
/// the prize window, the race's window and the way back to the menu. The views implement it; the controller says
/// what they show and answers what the player does in them.
struct ILavaEventScreens {
    virtual ~ILavaEventScreens() = default;

    /// The gallery card was tapped.
    Event<> OnCardClick;
    /// The start popup stands, set up, and is about to be shown.
    Event<> OnStartPopupOpened;

    /// Replaces the card: the one shown goes, and unless `show` is false a new one is made in the gallery, if the
    /// scene has one, and shows what `face` tells once it is there. Nothing happens while a card is being made.
    virtual Promise<> SpawnCard(bool show, Function<LavaCardFace()> face) = 0;
    virtual void RemoveCard() = 0;
    /// These do nothing while no card is shown.
    virtual void ShowCard(const LavaCardFace& face) = 0;
    virtual void SetCardTime(const std::string& time) = 0;
    virtual void SetCardLevelProgress(int current, int max) = 0;

    /// Closes any start popup and opens one; true when the player chose to play, false when it was closed.
    virtual Promise<bool> ShowStartPopup(int levels, int coins) = 0;
    virtual void CloseStartPopup() = 0;
    /// Gathers the crowd that `drawCrowd` draws for the screen's badges, and resolves once the player taps on; the
    /// start popup is closed then.
    virtual Promise<> ShowMatchmaking(int coins, int players, Function<List<PlayerIconData>(int)> drawCrowd) = 0;
    /// Resolves once the player has claimed the prize.
    virtual Promise<> ShowPrize(Ref<Coins> prize, int prizeCount, int sharedPlayers) = 0;

    /// Opens the race's window, and answers whether the menu showed it; with a promise, it plays the last stage and
    /// resolves it when done.
    virtual bool OpenMainWindow(Ref<LavaEventProgress> progress, Promise<> progressPromise) = 0;
    virtual void EnterMenu(Ref<MetaStatePayload> payload) = 0;
};

}  // namespace Code
