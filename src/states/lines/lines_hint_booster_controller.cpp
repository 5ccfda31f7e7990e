/*
 * Shows the player an arrow that can leave: it picks one, brings the camera to it and blinks it. A
 * click goes to OnBoosterClick, which first spends a hint in stock and otherwise follows the price
 * the boosters controller gives. A purchase with currency leads straight on to ApplyHint, while a
 * ticket or a watched ad only adds to the stock, so the player has to click again. Show and Hide
 * bracket the booster's time on screen, and both raise _version, by which a waiting ad learns that
 * it is out of date. While the animation runs, _inUse is set and the context's IsInputAvailable is
 * off; its completion reverses both.
 */
#include "states/lines/lines_hint_booster_controller.h"

#include "content/configs/ad_placements.h"
#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/merge_field_config.h"
#include "engine/core/random.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/rectangle_extensions.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "states/level/boosters/booster_ad_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {

REGISTER_SERVICE(LinesHintBoosterController);

namespace {

constexpr BoosterType Booster = BoosterType::Hint;
constexpr RewardedPlacementType Placement = RewardedPlacementType::HintField;

const std::string& PlacementName() {
    return RewardedPlacementsNames::PlacementIds.At(Placement);
}

}  // namespace

void LinesHintBoosterController::Show() {
    // Makes stale an ad still awaited from an earlier showing, so that its return can't change the
    // state set up here.
    ++_version;
    _adInProgress = false;
    _boostersView = _scene.TryGetObject<BoostersView>();
    if (!_boostersView) return;
    // Clears the boosters view before the hint is spawned, leaving the hint as its one booster.
    // The layout and the set-up calls below follow the spawn because they work on the spawned
    // view.
    _boostersView->Dispose();
    _boostersView->SpawnBoosterView(Booster);
    _boostersView->RebuildLayout();
    _boosters.EnableDefaultViewsState();
    _boosters.InitViews();
    _boosters.InitBoostersPrice();
    _boosters.SubscribeTickets();
    _boosterAds.CheckAdReady(Placement);
    _boostersView->ToggleButtons(true);
    _boostersView->Enable();
    _boostersView->OnBoosterClick.Connect(this, &LinesHintBoosterController::OnBoosterClick);
}

// The counterpart of Show, which may also run when Show found no view: the subscriptions are
// dropped first, and only the view's own clean-up is skipped.
void LinesHintBoosterController::Hide() {
    ++_version;
    _adInProgress = false;
    _sequence.Kill();
    // Cleared by hand, as a killed tween is not relied on to run its completion.
    _inUse = false;
    _boosters.UnsubscribeTickets();
    _boosterAds.Unsubscribe();
    const Handle<BoostersView> view = std::exchange(_boostersView, nullptr);
    if (!view) return;
    view->OnBoosterClick.Disconnect(this);
    view->ToggleButtons(false);
    view->Dispose();
    view->Disable();
}

// Only plans: it returns the moves needed, and an empty Position or Size means that part of the
// view stays as it is. The caller turns what is set into tweens.
LinesHintBoosterController::CameraMove LinesHintBoosterController::PlanCamera(const FatArrowsContext& context,
                                                                              Vector2 position, float size,
                                                                              Vector2 focus,
                                                                              const List<Vector2>& tiles) {
    // At the hint's zoom, held to the picture, and never farther out than a pinch can take the camera.
    PictureFrame frame{context.LevelImageRect, context.DeviceSafeAreaPercentTop, context.DeviceSafeAreaPercentBottom};
    // A limit of zero or less counts as not set, and the frame keeps its own.
    if (context.MaxCamScale > 0) frame.MaxSize = context.MaxCamScale;
    const CameraPlacement target = CameraExtensions::GetCameraPos(frame, HintZoomSize, focus);
    CameraMove move;
    // Small differences in zoom are left alone. If HintZoomSize were 8, a view at 8.2 would keep
    // its size, while one at 9 would go to target.Size, which can differ from 8 where the frame
    // holds it back.
    if (target.Size > 0 && std::abs(size - HintZoomSize) > 0.3f) move.Size = target.Size;
    // The checks below must use the zoom the view will end with, as both the visible area and the
    // soft edges grow with it.
    const float zoom = move.Size.value_or(size);
    // At rest there as a drag leaves the view: no empty ground past the board's end. A view that stays near enough
    // must still show the arrow, and one that changes its zoom where it stands could show ground past the end.
    const Vector2 resting = FatArrowsCameraUtils::AtRest(context, target.Position, zoom);
    // The arrow shows whole, clear of the soft edges, as a board cut at a side has its outer column under the one
    // there.
    const Vector2 soft = Vector2(context.SideSoftEdge, context.EndSoftEdge) * zoom;
    const Rect view = FatArrowsCameraUtils::ViewAt(context, position, zoom);
    // Both rectangles are the view shrunk, and they are tested against cell centres. With cells of
    // 1 and a soft edge of 0.1 at zoom 6, the margin is 0.6: the head's centre must lie 1.6 inside
    // the view, the other tiles' centres 1.1, which keeps each tile whole.
    const Rect shown = RectangleExtensions::AddRadiusTo(view, -FatArrowsUtils::CellPositionSize - soft);
    const Rect whole = RectangleExtensions::AddRadiusTo(view, -FatArrowsUtils::CellPositionSize / 2.0f - soft);
    const bool arrowShows = shown.Contains(focus) && tiles.All([&](Vector2 tile) { return whole.Contains(tile); });
    const float away = glm::length(position - resting);
    // The camera stays put only if it is near the resting place, the arrow shows whole and the
    // zoom is kept. Once the zoom changes, a distance of 0.05 is enough to move it; the 0.01
    // merely absorbs rounding.
    if (away > DistanceFromCenter || !arrowShows || (move.Size && away > 0.01f)) move.Position = resting;
    return move;
}

// Accepts a null context and answers no. A running hint fails on IsInputAvailable, an open bank on
// CanProcessInput as well, and the lesson on NeedToClickTutorialArrow.
bool LinesHintBoosterController::CanUse(const FatArrowsContext* context) {
    return context && context->ViewsInitialized && context->IsInputAvailable && context->CanProcessInput &&
           !context->NeedToClickTutorialArrow && !context->GameWon && !context->GameLost &&
           !context->WaitingForGameLost;
}

bool LinesHintBoosterController::IsPendingUnlock(const FatArrowsContext& context, int arrowIndex) {
    return context.ArrowsPendingUnlock.Contains(arrowIndex);
}

// Starts at a random arrow and goes once round the list, so repeated hints vary yet a free arrow
// is found if there is one. With 5 arrows and a start of 3, the order is 3, 4, 0, 1, 2. The choice
// is not even: an arrow that follows several blocked ones comes up more often.
int LinesHintBoosterController::FindHintArrow(const FatArrowsContext& context) {
    const int count = context.ArrowCount();
    // An empty board has to stop here, as the modulo below would divide by zero.
    if (count == 0) return -1;
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const FatArrowEntity& entity = context.Entities[index];
        if (entity.ArrowUnlocked || entity.AnimatingFail) continue;
        // Without a view there is nothing to blink, and an arrow already waiting to unlock needs
        // no hint.
        if (!entity.View || IsPendingUnlock(context, index)) continue;
        const Vector2Int ahead =
            entity.HeadPosition + FatArrowsContext::DirectionDeltas.at(static_cast<int>(entity.Direction));
        if (FatArrowsPositionExtensions::CheckIfBlocked(ahead, entity.Direction, context).CanUnlock) return index;
    }
    return -1;
}

// Builds a new object on each call, so each way of paying can put its own place on the pack.
Ref<ICurrency> LinesHintBoosterController::GetBoosterReward() const {
    return New<BoosterCurrency>(Booster, _configs.BoostersConfig->DataOf(Booster).AddForCurrencyAmount);
}

void LinesHintBoosterController::OnBoosterClick(BoosterType type) {
    if (type != Booster || _inUse || _adInProgress) return;
    const Ref<FatArrowsContext> context = _container.Context;
    if (!CanUse(context.Get()) || _boosters.IsBoosterLocked(Booster)) return;
    // Sought before anything is paid, so a board with no arrow to show costs the player nothing.
    const int arrow = FindHintArrow(*context);
    if (arrow < 0) return;

    // Stock goes first. Nothing is removed here, because ApplyHint takes the hint itself.
    if (_currencies.IsEnough(BoosterUtils::DefaultPrices()[Booster])) return ApplyHint(*context, arrow);
    const Ref<ICurrency> price = _boosters.GetBoosterPrice(Booster);
    if (price.As<AdPrice>()) {
        WatchAdAsync();
    } else if (_currencies.IsEnough(price)) {
        price->SetPlace("buy_" + ToLower(EnumName(Booster)));
        _currencies.Remove(price);
        // The purchase goes through the stock: from an empty one, a pack of 3 is added and
        // ApplyHint takes one, leaving 2. ApplyHint also saves, which covers the price and the
        // pack.
        const Ref<ICurrency> pack = GetBoosterReward();
        pack->SetPlace("coins");
        _currencies.Add(pack);
        _audio.PlayBoosterPurchased();
        ApplyHint(*context, arrow);
    } else {
        OnNotEnoughCoins.Raise();
    }
}

void LinesHintBoosterController::ApplyHint(FatArrowsContext& context, int arrowIndex) {
    PlayerModel& model = _playerData.Model();
    // Taken and saved before the animation starts, so a level left in the middle of the blink has
    // still used up the hint. The floor keeps the amount from going below zero.
    model.BoostersAmount[static_cast<int>(Booster)] = std::max(model.BoostersAmount[static_cast<int>(Booster)] - 1, 0);
    _playerData.Save();
    BoosterUtils::InvokeBoosterModify();
    _boosters.NotifyBoosterUsed(Booster);

    FatArrowEntity& entity = context.Entities[arrowIndex];
    // The mark that the last hint left goes: one arrow is shown at a time.
    for (const FatArrowEntity& other : context.Entities) {
        if (other.View) other.View->HideHintMark();
    }
    // The last animation must not go on steering the same camera as the new one.
    _sequence.Kill();
    Tween sequence = Tweens::Sequence(this);
    if (context.MetaCameraView) {
        MetaCameraView& camera = *context.MetaCameraView;
        const Handle<Node> node = camera.PictureCameraTransform();
        List<Vector2> tiles;
        for (const vec2int cell : context.Cells(arrowIndex))
            tiles.Add(FatArrowsUtils::GetRealPosition({cell.x, cell.y}));
        const CameraMove move = PlanCamera(context, node->Position(), camera.CameraSize(),
                                           FatArrowsUtils::GetRealPosition(entity.HeadPosition), tiles);
        const float duration = context.FieldConfig ? context.FieldConfig->MoveDuration : 0.4f;
        const Ease ease = context.FieldConfig ? context.FieldConfig->EaseType : Ease::OutQuad;
        if (move.Position) sequence.Append(Tweens::Move(node, *move.Position, duration).SetEase(ease));
        // Joined, not appended, so that zoom and movement run together, and the blink follows
        // both: with a duration of 0.4, it starts at 0.4 seconds. When only the zoom changes, it
        // simply comes first.
        if (move.Size) sequence.Join(camera.TweenCameraSize(*move.Size, duration).SetEase(ease));
    }
    // The blink starts from and returns to the colour the arrow's state shows: a failed arrow stays in the error
    // colour.
    if (entity.View) {
        sequence.Append(entity.View->AnimateHint(FatArrowsCode::GetColorBasedOnState(context, entity), BlinkAmount,
                                                 BlinkPause, ColorBlend));
    }
    // Kept as a bare pointer and compared with the container's current context before use. If
    // another context has taken its place by the time the blink ends, input is not switched on for
    // it.
    FatArrowsContext* owner = &context;
    sequence.OnComplete(this, [this, owner] {
        _sequence = {};
        _inUse = false;
        if (_container.Context.Get() == owner) owner->IsInputAvailable = true;
    });
    _sequence = sequence;
    // CanProcessInput is left on, so code that tests only that flag must also ask InUse, as the
    // gameplay state does before it opens the bank.
    context.IsInputAvailable = false;
    _inUse = true;
}

// Adds a pack to the stock, by ticket or by ad, and does not apply the hint. The arrow found
// before the call is dropped, and the next click looks for one afresh.
Promise<> LinesHintBoosterController::WatchAdAsync() {
    // A ticket stands in for the ad, so this path never waits and needs neither _version nor
    // _adInProgress.
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, PlacementName());
        ticket->PlacementType = Placement;
        _currencies.Remove(ticket);
        const Ref<ICurrency> pack = GetBoosterReward();
        pack->SetPlace("ticket");
        _currencies.Add(pack);
        _playerData.Save();
        ShowTicketUse();
        co_return;
    }
    if (!_ads.AdsEnabled() || !_ads.AdReady(Placement)) {
        _boosterAds.CheckAdReady(Placement);
        co_return;
    }
    const int version = _version;
    _adInProgress = true;
    const bool watched = co_await _ads.ShowRewardedAd(Placement);
    // If the ad starts at version 4 and Hide and Show run meanwhile, the version is 6 on return.
    // _adInProgress then belongs to the new showing and must not be cleared from here.
    if (version != _version) co_return;
    _adInProgress = false;
    if (watched) {
        const Ref<ICurrency> pack = GetBoosterReward();
        pack->SetPlace(PlacementName());
        _currencies.Add(pack);
        _playerData.Save();
    }
    // Asked again whether or not the ad was watched to the end, since the one just shown is used
    // up.
    _boosterAds.CheckAdReady(Placement);
}

// Purely visual: the ticket and the pack are already saved, so a missing window, view or button
// just means no text. The text stands half a world unit above the button, converted to the
// viewport of the picture camera.
void LinesHintBoosterController::ShowTicketUse() {
    const Ref<FatArrowsContext> context = _container.Context;
    const auto text = _scene.TryGetObject<FloatingTextWindow>();
    if (!context || !context->MetaCameraView || !_boostersView || !text) return;
    const Handle<Node> button = _boostersView->TryGetBoosterTransform(Booster);
    if (!button) return;
    const Vector2 viewport =
        context->MetaCameraView->PictureCamera().WorldToViewportPoint(button->Position() + Vector2(0, 0.5f));
    text->ShowTicketUse(viewport.x, viewport.y);
}

}  // namespace Code
