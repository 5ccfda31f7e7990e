/*
 * Runs the lock or chest that stands below the level cards, from building it to spending keys on
 * it. `AddAdditionalViews` picks the view for the next stage, and a tap reaches `OnUnlockClick`,
 * which either explains that keys are short or claims the stage and hands over to `OpenLock` or
 * `OpenChest`. Both fly the keys, show the reward and remove the view; `OpenLock` then adds the
 * next stage's cards. They share `_lock`, which holds one view at a time, so the old one must be
 * removed before another is added.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/sound_clip.h"
#include "engine/core/random.h"
#include "events/keys/common_keys_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/bezier.h"
#include "sdks/analytics/feature_events.h"
#include "ui/audio/audio_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/keys/common_keys_event_main_state.h"
#include "views/events/keys/common_keys_popups.h"
#include "views/events/keys/key_lock_views.h"

namespace Code {
namespace {

// `FlyKey` asks for its template by this name, so the registration below must use the same one.
constexpr const char* FlyingKey = "FlyingKey";
constexpr int MaxFlyingKeys = 20;
/// Units a second.
constexpr float KeySpeed = 2436;

// Flies one key along a curve bent through a random point up to 400 units from its start, so that
// keys sent together spread out. Positions are in pixels, hence the root scale: it turns the bend
// into pixels and the distance back into units for the speed. With 2436 units between the ends, a
// flight lasts 1.7 seconds, give or take 0.16 for the bend.
Tween FlyKey(const AnimationWindow& window, Vector2 from, Vector2 to) {
    const auto key = ObjectPool::CreatePoolAndSpawn(Template<FlyAnimationView>(FlyingKey), window.Parent);
    key->Self().SetPosition(from);
    const float pixels = window.RootScale().x;
    const Vector2 via = from + Random::InsideUnitCircle() * Random::Range(300.f, 400.f) * pixels;
    const auto move = [=](float t) { key->Self().SetPosition(Bezier::QuadraticLerp(from, via, to, t)); };
    return Tweens::Value(key, 0.f, 1.f, glm::distance(via, to) / pixels / KeySpeed + 0.7f, move)
        .SetEase(Ease::Linear)
        .OnComplete(key, [key] { ObjectPool::Recycle(key->Self()); });
}

}  // namespace

REGISTER_TEMPLATE_AS(FlyAnimationView, FlyingKey, [](FlyAnimationView& view) { view.Build(Sprite("emoji/key")); });

// A lock's opening takes it apart, so each is built anew rather than pooled.
void CommonKeysEventMainState::AddAdditionalViews() {
    const CommonKeysEvent& event = *_payload.Event;
    const List<CommonKeyStage>& stages = event.Data->Stages;
    const int next = event.NextStage();
    // Past the last stage there is nothing left to unlock, and the list ends with its cards.
    if (!stages.HasIndex(next)) return;

    // The view asks for the keys of stage `next` but previews the levels of the one after it. With
    // three stages, `next` at 1 gives a lock showing the levels of stage 2, and `next` at 2 gives
    // the chest.
    if (stages.HasIndex(next + 1)) {
        CommonKeyLockedView& lock = Template<CommonKeyLockedView>::Default().Instantiate(MainView().Self());
        lock.SetGift(_claimRewardView.GiftIcon(stages[next].GiftType));
        // The lock has a fixed set of cards, so those without a level in the coming stage are
        // hidden.
        for (int i = 0; i < std::ssize(lock.Levels); ++i) {
            const bool exists = stages[next + 1].Levels.HasIndex(i);
            lock.Levels[i]->SetActive(exists);
            if (exists) FillItem(lock.Levels[i], stages[next + 1].Levels[i]);
        }
        _lock = lock;
    } else {
        _lock = Template<CommonKeyChestView>::Default().Instantiate(MainView().Self());
    }
    _lock->Setup(event.Data->Theme, stages[next].KeysToComplete, event.GetRemainKeys());
    _lock->OnClick.Connect(this, &CommonKeysEventMainState::OnUnlockClick);
    _lock->OnGiftClick.Connect(this, "gift click", [this, rewards = stages[next].Rewards] {
        _lock->GiftInfo->ShowRewards(rewards, _currency);
    });
    // `Append` puts the lock at the present foot of the list, so the content's height must already
    // be that of the cards alone.
    MainView().Append(*_lock);
}

// Also runs when the window closes, when there may be no lock: the cast and the check below then
// skip everything.
void CommonKeysEventMainState::RemoveLock() {
    if (const auto lock = _lock.As<CommonKeyLockedView>()) {
        for (const auto& level : lock->Levels) CommonEventGalleryItemViewUtils::ResetView(level);
    }
    if (_lock) _lock->Self().Destroy();
}

void CommonKeysEventMainState::OnUnlockClick() {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    CommonKeysEvent& event = *_payload.Event;
    // Copied before the claim, because `NextStage` is expected to move on with it: `OpenLock`
    // later reads the newly opened stage from there.
    const CommonKeyStage stage = event.Data->Stages[event.NextStage()];
    if (!event.HasUnclaimedRewards()) {
        ShowNoKeys(stage.KeysToComplete);
        return;
    }

    // Hidden but not destroyed, as the keys still take off from the button's position.
    _lock->ButtonRect->SetActive(false);
    // Claimed and saved before the animations, which closing the window can cut short.
    event.ClaimDueRewards();
    _playerData.Save(true);
    const auto chest = _lock.As<CommonKeyChestView>();
    SendKeyEvent(chest ? KeyEventAction::UnlockChest : KeyEventAction::UnlockStage, stage.KeysToComplete);
    _session.BlockDuring(MetaGameInputBlockSource::EventAnimation,
                         chest ? OpenChest(chest, stage) : OpenLock(_lock.As<CommonKeyLockedView>(), stage));
}

Promise<> CommonKeysEventMainState::ShowNoKeys(int need) {
    const auto popup = co_await _session.SpawnOverlay<CommonKeysInfoNoKeysView>();
    popup->Setup(_payload.Event->GetRemainKeys(), need);
    _session.GiveBackKey(popup, [popup] { popup->OnBackKey(); });
    co_await popup->ShowView().While(Visit());
    _session.CloseOverlay(popup);
    MainView().ShowFirstNoKeysView(false);
}

// Here and for the chest, the reward screen shows even if the event ends while the keys fly: it releases the goods.
Promise<> CommonKeysEventMainState::OpenLock(Handle<CommonKeyLockedView> lock, CommonKeyStage stage) {
    // The owner, the text and the gift's position are taken before the first wait, since the lock
    // may be gone after it.
    const Owner visit = Visit();
    const std::string description = _payload.Event->Data->ClaimRewardStageDescTerm;
    const Vector2 gift = lock->GiftRect->Position();
    SetMainViewKeys();
    co_await AnimateKeys(stage.KeysToComplete, lock->ButtonRect->Position(), lock->LockRect->Position(), false);

    if (lock) lock->GiftRect->SetActive(false);
    if (!stage.Rewards.IsEmpty()) {
        // Resolved by the tap on the claim button or by the end of the reward screen, so the lock
        // need not wait for the screen to finish.
        const auto claimed = Promise<>::Pending();
        _claimRewardView.OnClaimClicked.Connect(visit, [claimed] { claimed.Resolve(); });
        _claimRewardView.ShowRewardView(stage.Rewards, gift, stage.GiftType, false, false, true, description)
            .Forward(claimed);
        co_await claimed;
    }
    // The wait above is not tied to the visit, so it can outlast the window; from here on the lock
    // and the main view are needed.
    if (!visit.IsAlive()) co_return;

    co_await lock->Hide();
    // Must come before `AddLevels`, which puts the following stage's lock into `_lock`; the other
    // way round, the new one would be destroyed.
    RemoveLock();
    co_await MainView().ScrollToTop(AddLevels(_payload.Event->Data->Stages[_payload.Event->NextStage()].Levels));
}

Promise<> CommonKeysEventMainState::OpenChest(Handle<CommonKeyChestView> chest, CommonKeyStage stage) {
    const std::string description = _payload.Event->Data->ClaimRewardFinalDescTerm;
    const Sprite picture = chest->ChestSprite();
    const Vector2 position = chest->GiftRect->Position();
    co_await AnimateKeys(stage.KeysToComplete, chest->ButtonRect->Position(), chest->LockRect->Position(), false);

    if (!stage.Rewards.IsEmpty()) {
        _claimRewardView.ShowRewardView(stage.Rewards, position, picture, stage.GiftType, false, true, true,
                                        description, ClaimRewardCustomData{CustomGiftSize::KeysChest});
    }
    // The chest goes when the window closes, and an empty handle then ends the work here. Unlike
    // `OpenLock`, this does not wait for the reward to be claimed.
    if (!chest) co_return;

    // With no stage left after the chest, this hides the keys panel.
    SetMainViewKeys();
    co_await MainView().HideChestAnim(chest->Self());
    RemoveLock();
    // The animation has already shrunk the list to its cards; this sets the same height and lifts
    // the scroll lock that `Append` set.
    MainView().RebuildScroll();
}

// Ends when the last key lands, or at once if there is no window to fly in or nothing to fly. A
// cost of 35 still sends just 20 keys, all starting together, with one sound for the lot.
Promise<> CommonKeysEventMainState::AnimateKeys(int amount, Vector2 from, Vector2 to, bool withBounce) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    if (!window || amount <= 0) return Promise<>::Resolved();
    Tweens::DelayedCall(Visit(), 0.4f, [] { AudioController::PlaySoundTypeInstance(SoundType::CoinGain); });

    List<Promise<>> flights;
    for (int i = 0; i < std::min(amount, MaxFlyingKeys); ++i) {
        const Tween flight = FlyKey(*window, from, to);
        if (withBounce) flight.OnComplete(Visit(), [this] { MainView().BounceKeysText(); });
        flights.Add(flight);
    }
    return Promises::All(flights);
}

}  // namespace Code
