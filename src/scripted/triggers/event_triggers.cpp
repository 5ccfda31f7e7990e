// Triggers that pass on one event of the game.

#include "ecs/easter_baskets_context.h"
#include "ecs/features/mechanics/easter_egg_systems.h"
#include "ecs/level_image_context.h"
#include "meta/collections/collections_state.h"
#include "meta/gallery/gallery_state_enter_provider.h"
#include "scripted/register_kind.h"
#include "scripted/trigger.h"
#include "states/level/gameplay_state.h"
#include "states/level/level_initializer.h"
#include "states/level/level_tap_chain_controller.h"
#include "states/level/win/level_end_buttons_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code::Scripted {

// Serves every trigger that only repeats an event without arguments. The source class and the
// pointer to its event member are fixed at compile time, so a derived kind needs no body of its
// own. The source is injected, and its event is connected only between Initialize and Dispose.
template <class T, class Source, Event<> Source::* Happening>
class EventTrigger : public Trigger<T> {
    void Initialize() override {
        (_source.*Happening).Connect(this, [this] { this->Invoke(); });
    }
    // The trigger itself is the key of the connection, so this takes off exactly what Initialize
    // connected.
    void Dispose() override { (_source.*Happening).Disconnect(this); }

    Source& _source = Inject();
};

struct CollectionsEntered : ITriggerData {};
class CollectionsEnteredTrigger
    : public EventTrigger<CollectionsEntered, CollectionsState, &CollectionsState::OnEntered> {};
REGISTER_SCRIPTED_KIND(CollectionsEnteredTrigger);

struct ComboBarFilled : ITriggerData {};
class ComboBarFilledTrigger
    : public EventTrigger<ComboBarFilled, LevelTapChainController, &LevelTapChainController::OnChainFilled> {};
REGISTER_SCRIPTED_KIND(ComboBarFilledTrigger);

struct GameplayStateEntered : ITriggerData {};
class GameplayStateEnteredTrigger : public EventTrigger<GameplayStateEntered, GameplayState, &GameplayState::OnEnter> {
};
REGISTER_SCRIPTED_KIND(GameplayStateEnteredTrigger);

// Follows the reward view's OnAdWatched, so it fires on the ad and not on the claim.
struct InterAfterClaimReward : ITriggerData {};
class InterAfterClaimRewardTrigger
    : public EventTrigger<InterAfterClaimReward, ClaimRewardViewController, &ClaimRewardViewController::OnAdWatched> {};
REGISTER_SCRIPTED_KIND(InterAfterClaimRewardTrigger);

// Comes with the toggle of the level end buttons, not with LevelCompleteListener, which the
// inactivity trigger uses for the end of a level.
struct LevelCompleted : ITriggerData {};
class LevelCompletedTrigger
    : public EventTrigger<LevelCompleted, LevelEndButtonsController, &LevelEndButtonsController::OnButtonsToggle> {};
REGISTER_SCRIPTED_KIND(LevelCompletedTrigger);

struct LevelEntered : ITriggerData {};
class LevelEnteredTrigger : public EventTrigger<LevelEntered, LevelInitializer, &LevelInitializer::OnLevelEntered> {};
REGISTER_SCRIPTED_KIND(LevelEnteredTrigger);

// Fires when the gallery state's provider reports entry.
struct MainMenuEntered : ITriggerData {};
class MainMenuEnteredTrigger
    : public EventTrigger<MainMenuEntered, GalleryStateEnterProvider, &GalleryStateEnterProvider::OnEntered> {};
REGISTER_SCRIPTED_KIND(MainMenuEnteredTrigger);

/// Never fires.
struct ColorDropInterWatched : ITriggerData {
    /// A note for the authors.
    std::string Warning;
    RECORD(Warning);
};

// Both overrides are empty but needed, since the base declares them pure and the kind could not be
// built without them. Registering it lets configs that name the record still load and be listened
// to, though Invoke is never called.
class ColorDropInterWatchedTrigger : public Trigger<ColorDropInterWatched> {
    void Initialize() override {}
    void Dispose() override {}
};
REGISTER_SCRIPTED_KIND(ColorDropInterWatchedTrigger);

// The spelling differs from that of the trigger class. Configs name the record and not the
// trigger, so renaming it affects authored data.
struct EasterBaskedFilled : ITriggerData {};

class EasterBasketFilledTrigger : public Trigger<EasterBaskedFilled> {
    void Initialize() override {
        _filled.OnEntityAdded.Connect(this, [this](Handle<EasterBasketsEntity> basket) {
            // A basket that enters the filled group while marked for cleanup or as an unlocked
            // basket is passed over, so listeners hear only of the others.
            if (!basket->isCleanup() && !basket->isUnlockedBasket()) Invoke();
        });
    }
    void Dispose() override { _filled.OnEntityAdded.Disconnect(this); }

    EasterBasketsContext& _baskets = Inject();
    // Must stay declared after the context, because members are initialized in order of
    // declaration and this one is taken from it.
    Group<EasterBasketsEntity>& _filled = _baskets.GetGroup(EasterBasketsMatcher::EasterBasketFilled);
};
REGISTER_SCRIPTED_KIND(EasterBasketFilledTrigger);

/// Marks the egg, for the actions that point at it.
struct EasterEggOpened : ITriggerData {};

// The egg is marked only while someone listens, as the handler is connected from Initialize to
// Dispose.
class EasterEggOpenedTrigger : public Trigger<EasterEggOpened> {
    void Initialize() override {
        _eggs.OnEggOpened.Connect(this, [this](Handle<LevelImageEntity> egg) {
            // Set before Invoke, so that listeners called by it already find the marked egg.
            egg->isTutorialEasterEgg(true);
            Invoke();
        });
    }
    void Dispose() override { _eggs.OnEggOpened.Disconnect(this); }

    AnimateReadyEasterEggsSystem& _eggs = Inject();
};
REGISTER_SCRIPTED_KIND(EasterEggOpenedTrigger);

}  // namespace Code::Scripted
