/*
 * Plays the tiles gathered in levels into the gallery's card and grants the rewards that they
 * fill. Run waits for a card that is still loading, shows the window that announces the tiles,
 * lets the tiles and the coins fly together, and starts ClaimRewards once both have landed.
 * FlyTiles changes only what is seen; ClaimRewards moves the tiles in the player's model, grants
 * the goods and has PlayReward show them, ending with ShowCongratulation when no reward is left.
 * Run's waits hang on _visit, which Exit ends before it answers the promise given to Enter.
 */
#include "views/events/tiles_rush/tiles_rush_reward_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tile_rush_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/screen_space.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"
#include "views/events/tiles_rush/tile_rush_anim_view.h"
#include "views/events/tiles_rush/tile_rush_card_view.h"
#include "views/events/tiles_rush/tile_rush_congrat_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

namespace Code {
namespace {

/// The canvas's height: a tile crosses it in a second, on top of half a second.
constexpr float FlightSpeed = 2436;

}  // namespace

REGISTER_SERVICE(TilesRushRewardState);

void TilesRushRewardState::Enter(Promise<PopupShowResult> done) {
    // Renewed before Run, whose waits and connections hang on it. Run is not awaited, so Enter
    // returns at its first wait.
    _visit.Renew();
    _done = std::move(done);
    Run();
}

Promise<> TilesRushRewardState::Run() {
    if (_tilesRush.IsCardSpawning()) {
        const auto spawned = Promise<>::Pending();
        _tilesRush.OnCardSpawn.Connect(_visit, [spawned] {
            if (spawned.IsPending()) spawned.Resolve();
        });
        co_await spawned.While(_visit);
        _tilesRush.OnCardSpawn.Disconnect(_visit);
    }

    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->ZoomToTilesRushView();
    // The window outlives a visit, as Exit only disables it, so later visits skip the load. It is
    // checked again after the load because another visit may have spawned it meanwhile.
    if (!_animView) {
        const auto original = co_await _assets.LoadTemplate<TileRushAnimView>().While(_visit);
        if (!_animView) {
            _animView =
                ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
        }
    }
    // Read once, before ClaimRewards lowers the count in the model, so that the window and the
    // flight agree on the number.
    const int tiles = _playerData.Model().TileRushClaimedTiles;
    _animView->Enable();
    _animView->Setup(tiles, _coinsAnimation.StoredAmount());
    // The lesson is for a player who is still at the first reward with nothing credited towards
    // it.
    _animView->ToggleLesson(_playerData.Model().TileRushIndex == 0 && _playerData.Model().TileRushProgress == 0);
    _animView->Show();

    co_await Delay(_configs.TileRushConfig->MainMenuRewardDelay, TimeMode::Unscaled).While(_visit);
    const Vector2 coins = _animView->CoinsRect->Position();
    _animView->Hide();
    co_await Promises::All(List<Promise<>>{FlyTiles(tiles), _coinsAnimation.AnimateReservedCoins(coins)}).While(_visit);
    co_await ClaimRewards().While(_visit);
}

Promise<> TilesRushRewardState::FlyTiles(int amount) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const Handle<TileRushCardView> card = _tilesRush.CardView();
    if (!window || !card || amount == 0) co_return;

    const Vector2 start = _animView->TileRect->Position();
    const Vector2 target = card->TileRect->Position();
    const float scale = window->RootScale().x;
    Delay(SoundDelay, TimeMode::Unscaled).Then(this, [] {
        AudioController::PlaySoundTypeInstance(SoundType::GoldenArrowGain);
    });

    // The card counts the tiles as they land, as the hearts' pill counts its hearts, rather than take them all in
    // behind the window that announces them: each icon brings its share, up to what the current reward asks.
    const TileRushReward* reward = _tilesRush.CurrentReward();
    // Zero when no reward is left, and the landings then leave the bar alone.
    const int need = reward ? reward->Tiles : 0;
    const int credited = _playerData.Model().TileRushProgress;
    const int icons = std::min(amount, MaxAnimations);
    _landedTiles = 0;
    List<Promise<>> flights;
    for (int i = 0; i < icons; ++i) {
        // The remainder goes to the first icons, so that the shares add up to the amount: 45 tiles
        // on 20 icons give 3 to the first five and 2 to the other fifteen, 15 + 30 = 45. With 20
        // tiles or fewer, each icon carries one.
        const int carried = amount / icons + (i < amount % icons ? 1 : 0);
        const Handle<FlyAnimationView> icon = window->GetTileRushView();
        icon->SetImage(_animView->FlyTileIcon);
        const Handle<Node> node = icon->RectTransform;
        node->SetPosition(start);
        // The curve's bend lies up to 400 units from the start in a random direction, so that the
        // icons fan out instead of flying in one line.
        const Vector2 middle = start + Random::InsideUnitCircle() * Random::Range(300.0f, 400.0f) * scale;
        // Measured from the bend, not from the start. Both the distance and the speed carry the
        // window's scale, so it cancels out: 1218 units take 0.5 + 0.5 = 1 second on any screen.
        const float duration = Distance(middle, target) / (FlightSpeed * scale) + 0.5f;
        const Tween flight = Tweens::Value(node, 0.0f, 1.0f, duration, [=](float t) {
                                 node->SetPosition(Bezier::QuadraticLerp(start, middle, target, t));
                             }).SetEase(Ease::Linear);
        flights.Add(flight.ToPromise()
                        .Finally(nullptr, [icon] { ObjectPool::Recycle(icon); })
                        .Then(card, [this, card, carried, need, credited] {
                            // Counts on from the credited progress without touching the model:
                            // with 4 of 10 credited, a first landing of 3 shows 7, and later ones
                            // stop at 10.
                            _landedTiles += carried;
                            if (need > 0) card->AnimateProgress(need, std::min(credited + _landedTiles, need));
                        }));
    }
    co_await Promises::All(flights);
}

Promise<> TilesRushRewardState::ClaimRewards() {
    PlayerModel& model = _playerData.Model();
    while (const TileRushReward* reward = _tilesRush.CurrentReward()) {
        const int tiles = reward->Tiles;
        // Progress and unspent tiles are pooled and spent on one reward per turn. With 4 in
        // progress, 20 claimed and a reward of 10, the sum is 24: the reward fills and 14 stay
        // claimed. If the next one asks 20, those 14 become its progress, nothing stays claimed
        // and the loop ends.
        const int sum = model.TileRushProgress + model.TileRushClaimedTiles;
        const int current = std::min(sum, tiles);
        model.TileRushClaimedTiles = std::max(sum - tiles, 0);
        model.TileRushProgress = current;

        const bool isFilled = current == tiles;
        // Taken out before the index moves on, as both are still needed to show the win
        // afterwards.
        const List<Ref<ICurrency>> rewards = reward->Rewards;
        const GiftSize giftSize = reward->GiftSize;
        if (isFilled) {
            model.TileRushProgress = 0;
            ++model.TileRushIndex;
            for (const Ref<ICurrency>& good : rewards) {
                good->SetPlace(RewardPlace);
                _currency.Add(good);
                _currency.ReserveAdd(good);
            }
        }
        // The grant and its mark reach the disk together, so that quitting now cannot pay twice.
        _playerData.Save(isFilled);

        const Handle<TileRushCardView> card = _tilesRush.CardView();
        // Without a card there is nothing to animate. This turn is already saved, and the tiles
        // left over stay claimed in the model.
        if (!card) break;
        co_await card->AnimateProgress(tiles, current);
        if (!isFilled) break;
        card->CountWon();
        co_await PlayReward(rewards, giftSize);
        // Asked again now that the index has moved on: no reward here means that the last one was
        // just won.
        if (!_tilesRush.CurrentReward()) {
            if (_tilesRush.CardView()) _tilesRush.CardView()->SetCompleted();
            co_await ShowCongratulation();
            break;
        }
        _tilesRush.UpdateCardView();
    }
    Close();
}

// Only shows the win, as ClaimRewards has already added the goods. Several goods open the claim
// window from the icon's place, a single one leaves from the icon itself, and an empty list shows
// nothing. The list is taken by value so that the reference to its first good stays valid across
// the waits.
Promise<> TilesRushRewardState::PlayReward(List<Ref<ICurrency>> rewards, GiftSize giftSize) {
    const Handle<TileRushCardView> card = _tilesRush.CardView();
    if (!card) co_return;
    const Handle<TileRushRewardItemView> icon = card->RewardView;
    if (rewards.Count() > 1) {
        _animView->Disable();
        co_await _claimWindow.ShowRewardView(rewards, ScreenSpace::CenterOf(icon->Self()), giftSize);
        _animView->Enable();
        co_return;
    }
    if (rewards.IsEmpty()) co_return;
    const Ref<ICurrency>& good = rewards[0];
    if (good.Is<Coins>() || good.Is<Ticket>()) {
        icon->Hide();
    } else {
        // A good that flies off whole is first seen to be won where it stood, at the bar's full end.
        co_await icon->Pop();
    }
    co_await _rewardViews.ClaimMenuReward(good, icon, RewardViewType::TileRush);
}

// The road is done whatever becomes of the popup; the window comes only while the popup is still up to close it.
Promise<> TilesRushRewardState::ShowCongratulation() {
    _tilesRush.SetCompleted();
    const auto original = co_await _assets.LoadTemplate<TileRushCongratView>().While(_visit);
    const Handle<TileRushCongratView> view =
        ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
    // Kept in the field so that Exit can put the window away if the popup ends while it is up.
    _congratView = view;
    view->Enable();
    view->Show();
    // Settled by the close button or the back key, whichever comes first; the pending checks keep
    // the other from resolving it a second time.
    const auto closed = Promise<>::Pending();
    view->OnClose.Connect(_visit, "close", [closed] {
        if (closed.IsPending()) closed.Resolve();
    });
    _backKey.OnBack.Connect(_visit, "back", [closed] {
        if (closed.IsPending() && !ExitViewMediator::IsPopupActive()) closed.Resolve();
    });
    co_await closed;
    co_await view->Hide();
    view->Disable();
    ObjectPool::Recycle(std::exchange(_congratView, nullptr));
}

void TilesRushRewardState::Close() {
    _machine.Dispose();
}

void TilesRushRewardState::Exit() {
    // Ended first, so that what hangs on the visit is released before the views are put away.
    _visit.End();
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->MoveCardsScroll();
    if (_animView) _animView->Disable();
    if (const Handle<TileRushCongratView> congrat = std::exchange(_congratView, nullptr)) {
        congrat->Disable();
        ObjectPool::Recycle(congrat);
    }
    // Moved out before it is resolved, so that the field is already empty when whoever waits on it
    // goes on. A promise settled earlier is left as it is.
    if (const auto done = std::exchange(_done, nullptr); done && done.IsPending()) {
        done.Resolve(PopupShowResult::Continue);
    }
}

}  // namespace Code
