/*
 * Carries one visit to the digging window from the first tile tapped to the last chest paid. Setup
 * binds the view and saved progress; ShowField then has to lay a field before taps mean anything.
 * A tap runs OnCellClick, RevealTreasure once a treasure has no covered cell left, CheckWin, then
 * GiveRewards, whose reward window calls ShowField again for the next field. The stages share
 * _cells, _shadows and _treasureCells, keyed by cell number, and write progress as they go.
 * Handlers and waits are bound to _visit, which Dispose ends, while OnUpdate polls touches to
 * close bubbles, banner and lesson.
 */
#include "views/events/digging/digging_event_main_view_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/screen_space.h"
#include "events/digging/digging_event.h"
#include "events/digging/digging_points_animation_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/cloud/platform_achievements.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "scripted/tutorials/tutorial_view.h"
#include "sdks/analytics/analytics_facade.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/tip_room.h"
#include "ui/rewards/claim_reward_data.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/floating_text_window.h"
#include "ui/windows/popup_window.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/digging/digging_field_views.h"

namespace Code {
namespace {

constexpr std::string_view TutorialTerm = "tutorial.dig_tile";
/// What a tap without pickaxes says once the cove has ended, where no level can earn more.
constexpr std::string_view NoPickaxesLastTerm = "digging.no_pickaxes_last";
/// The lower edge asked for the tutorial's line, as a share of the screen's height from its foot: above the chests.
/// Where that covers the field, the line moves off it.
constexpr float TutorialTextHeight = 0.3f;

}  // namespace

REGISTER_SERVICE(DiggingEventMainViewController);

// Starts by disposing of the previous visit, so it may be called again on a controller already in
// use. It draws the chests but no field: _fieldIndex stays at -1 until ShowField is called.
void DiggingEventMainViewController::Setup(Handle<DiggingEventMainView> view, const DiggingEventPayload& payload) {
    Dispose();
    // The visit is renewed after Dispose ended the old one and before the first Connect, since the
    // handlers below are tied to it.
    _visit.Renew();
    _view = view;
    _event = payload.Event;
    _data = _event->Data;
    _remoteId = _event->RemoteID;
    _progress = payload.Progress;
    view->Setup(*_data);
    _lastShowing = payload.IsLastTimeShow;
    if (_lastShowing) view->ShowLastEnterMessage();
    view->OnLastExitClick.Connect(_visit, [this] { OnLastExitClicked.Raise(); });
    view->OnLastExitCancelClick.Connect(_visit, [this] { _view->HideLastExitPanel(); });
    // The number on show is the event's visual count, which is kept apart from the real one in
    // _progress. When the flight of pickaxes ends, the view is animated to the real count. Digging
    // checks the real count, not the one displayed.
    _event->OnPickaxesVisualCountChanged.Connect(_visit,
                                                 [this] { _view->SetPickaxesCount(_event->VisualPickaxesCount); });
    _pickaxesFlight.SetPickaxeRt(view->PickaxeImageRt);
    _pickaxesFlight.OnAnimationEnd.Connect(_visit, [this] { _view->AnimatePickaxesChange(_progress->PickaxesCount); });
    view->SetPickaxesCount(_event->VisualPickaxesCount);
    SetChests();
    // Comes after SetChests because the bubble is placed at the last chest, which must exist by
    // then.
    if (!_progress->StartInfoShowed) SetActiveFinalRewardBubble(true);
}

// Does no harm before the first Setup or when called twice: the collections are then empty and the
// view is checked for null. The order matters while a view is bound, as HideRewards and
// CloseTutorial still use _view and so must run before it is dropped.
void DiggingEventMainViewController::Dispose() {
    ClearField();
    _pickaxesFlight.SetPickaxeRt(nullptr);
    _visit.End();
    if (_view) {
        HideRewards(true);
        _view->DiggingEventProgressView->Clear();
    }
    _chests.Clear();
    CloseTutorial();
    _view = nullptr;
    _event = nullptr;
    _data = nullptr;
    _progress = nullptr;
    _remoteId.clear();
    _fieldIndex = -1;
    _showingFinalReward = _clickedOnGiftSpawn = _lastShowing = false;
}

void DiggingEventMainViewController::Save() {
    _playerData.Save();
}

// Counts cells, not treasures: a treasure of two cells, both still covered, adds 2. Zero is what
// CheckWin takes for a cleared field.
int DiggingEventMainViewController::CoveredTreasureCells() const {
    return _treasureCells.Count();
}

// Digging.

void DiggingEventMainViewController::OnCellClick(Handle<DiggingEventCellView> cell) {
    // A tap can only count between Setup and Dispose, as _progress is null outside a visit.
    if (!_progress || !cell) return;
    int number = -1;
    // The view does not tell its number, so it is looked up by value. A tile already dug has left
    // _cells, so a further tap on it finds nothing and costs no pickaxe.
    for (const auto& [key, value] : _cells) {
        if (value == cell) number = key;
    }
    if (number < 0) return;
    const Vector2Int position = GetCellPositionFromNumber(number);

    if (_progress->PickaxesCount <= 0) {
        if (const auto floating = _scene.TryGetObject<FloatingTextWindow>()) {
            // The text's height is passed as a share of the window's height, one full-size tile
            // above the tile's position. With a window from 0 to 1000, a tile at 400 and a scale
            // of 1, it is (400 + 148) / 1000 = 0.548. The lower limit of 1 avoids dividing by
            // zero.
            const Rect view = _view->Self().WorldRect();
            const float y = (cell->Self().Position().y + MaxCellSize * cell->Self().WorldScale().y - view.Min.y) /
                            std::max(1.f, view.Size.y);
            const std::string term = _lastShowing ? std::string(NoPickaxesLastTerm) : _data->NoPickaxesTerm;
            // A term the game has no words for, as a patch may name, says nothing rather than show its key: not even
            // an empty plate rises.
            if (Localization::HasTerm(term)) {
                floating->ShowText(0.5f, y, Localization::Translate(term), _data->NoPickaxesTextScale);
            }
        }
        return;
    }

    const Handle<DiggingTreasureView> treasure = _treasureCells.GetOr(number);
    // The dug cell is removed before the search for others of the same treasure. A treasure on
    // cells 4 and 5 therefore stays hidden after 4 is dug, since 5 still points to it, and is
    // revealed with 5. The reveal is not awaited here.
    if (treasure) {
        _treasureCells.Remove(number);
        const bool isLast = !_treasureCells.Values().Any([&](const auto& other) { return other == treasure; });
        if (isLast) RevealTreasure(treasure);
    }
    const auto particle = _view->AddParticleView();
    // Anchored at {0, 0} like the tiles, because CellCentre gives offsets from that corner.
    particle->Self().SetAnchor({0, 0}).SetAnchoredPosition(CellCentre(position)).SetAsLastSibling();
    particle->ShowParticle().Then(particle, [particle] { ObjectPool::Recycle(particle->Self()); });
    _audio.PlayDiggingCellBreakSound();
    HapticsController::PlayHaptic(HapticType::Medium);
    ObjectPool::Recycle(cell->Self());
    if (const auto shadow = _shadows.GetOr(number)) ObjectPool::Recycle(shadow->Self());
    // Views go back to the pool, so their entries must leave the maps too. Otherwise ClearField or
    // CheckWin would recycle the same view a second time.
    _cells.Remove(number);
    _shadows.Remove(number);

    // The spent pickaxe, the opened cell and the number of cells still to dig are changed together
    // and then saved once, so that a reloaded field matches the pickaxes left.
    _event->AddPickaxes(-1, "");
    _progress->OpenedCells.Add(number);
    _progress->PickaxesToOpenAll = CoveredTreasureCells();
    Save();
    if (_tutorialView) CloseTutorial();

    const Ref<DiggingTreasureData> data = treasure ? _event->Treasures.GetOr(treasure->Treasure) : nullptr;
    // Positions are reported counting from 1, so cell {0, 0} is sent as {1, 1}. A dig that hits
    // nothing sends an empty treasure name and a zero size.
    _analytics.SendDiggingEventDig(GetAnalyticsData(), position + Vector2Int(1, 1), static_cast<bool>(treasure),
                                   treasure ? treasure->Treasure : "", data ? data->Size : Vector2Int(0, 0));
}

// Plays the find of a wholly uncovered treasure, raises its counter and then checks for a win. The
// field takes no taps during the flight. A treasure without a counter skips the flight but still
// reaches the win check.
Promise<> DiggingEventMainViewController::RevealTreasure(Handle<DiggingTreasureView> treasure) {
    // Taken before the first wait, so that the wait stays bound to the visit in which it began,
    // even if _visit is renewed meanwhile.
    const Owner visit = _visit;
    _view->SetFieldInteractable(false);
    PlatformAchievements::SendAchievement(PlatformAchievementType::CompleteDigging, 1, _playerData);
    DiggingEvent::OnTreasureRevealed().Raise();
    _revealed.Add(treasure);
    if (const Ref<DiggingTreasureData> data = _event->Treasures.GetOr(treasure->Treasure))
        _view->MarkFound(data->TreasureImage, treasure->Self().AnchoredPosition(), treasure->Self().Size());
    const Handle<FoundTreasureView> counter = _counters.GetOr(treasure->Treasure);
    if (counter) {
        co_await treasure
            ->StartRevealAnimation(
                counter->TreasureImageRt, _view->FieldRt, [this] { _audio.PlayDiggingTreasureSound(); },
                _data->TreasureAnimationUpScale, _data->TreasureAnimationDurationUp,
                _data->TreasureAnimationDurationDown)
            .While(visit);
        HapticsController::PlayHaptic(HapticType::Medium);
        // Raised only after the flight, so the number changes as the treasure arrives. The
        // counter's finishing animation plays when the last treasure of its kind is in, for
        // instance on the third of three.
        ++counter->Count;
        if (counter->Count >= counter->MaxCount) {
            counter->AnimateApplyCount(_data->CounterAnimationDurationUp, _data->CounterAnimationDurationDown,
                                       _data->CounterAnimationDurationTargetScale, _data->SwitchToDoneCounterTime);
        } else {
            counter->ApplyCountFast();
        }
    }
    // Opened again before the win check, which closes it once more if nothing is left to find.
    _view->SetFieldInteractable(true);
    co_await CheckWin();
}

// Returns at once while a treasure cell is covered, or when _fieldIndex names no field, as after
// Dispose. Tiles with nothing under them need not be dug: they burst here together, and the chest
// is paid once all the bursts are over.
Promise<> DiggingEventMainViewController::CheckWin() {
    if (CoveredTreasureCells() > 0 || !_data->DiggingFieldsData.HasIndex(_fieldIndex)) co_return;
    const Owner visit = _visit;
    // Kept in a local because _fieldIndex may change during the wait, while the chest to pay is
    // the one of the field cleared here.
    const int index = _fieldIndex;
    _view->SetFieldInteractable(false);
    for (const auto& shadow : _shadows.Values()) ObjectPool::Recycle(shadow->Self());
    _shadows.Clear();
    HapticsController::PlayHaptic(HapticType::Medium);
    _audio.PlayDiggingCellBreakSound();
    List<Promise<>> bursts;
    for (const auto& [number, cell] : _cells) {
        const auto particle = _view->AddParticleView();
        particle->Self().SetAnchor({0, 0}).SetAnchoredPosition(CellCentre(GetCellPositionFromNumber(number)));
        bursts.Add(particle->ShowParticle().Then(particle, [particle] { ObjectPool::Recycle(particle->Self()); }));
        ObjectPool::Recycle(cell->Self());
    }
    // Emptied after the loop, as removing entries inside it would disturb the iteration. The
    // recycled tiles must not stay listed for the next ClearField.
    _cells.Clear();
    co_await Promises::All(bursts).While(visit);
    co_await GiveRewards(index);
}

// Pays the chest and moves saved progress to the next field before the reward window opens.
// Closing the game in that window therefore neither loses the reward nor pays it twice.
Promise<> DiggingEventMainViewController::GiveRewards(int index) {
    const Owner visit = _visit;
    // A copy, so that the rewards and images stay at hand across the wait even if _data is
    // dropped.
    const DiggingFieldData field = _data->DiggingFieldsData[index];
    for (const Ref<ICurrency>& reward : field.Rewards) {
        reward->SetPlace("digging_event_reward_" + _remoteId);
        _currency.Add(reward);
        _currency.ReserveAdd(reward);
    }
    // Sent before progress moves on, because GetAnalyticsData reads the current field's index and
    // opened cells. After the next lines it would describe the following field with nothing dug.
    _analytics.SendDiggingEventClaimReward(GetAnalyticsData(), field.Rewards);
    _progress->ClaimedRewardsIndexes.Add(index);
    _progress->CompletedFields.Add(index);
    ++_progress->CurrentFieldIndex;
    // Without a seed, ShowField knows that the next field has not been placed yet. Its opened
    // cells must be empty as well, since their numbers belong to the old field.
    _progress->CurrentFieldSeed = DiggingEventProgress::NoSeed;
    _progress->OpenedCells.Clear();
    _progress->PickaxesToOpenAll = 0;
    Save();
    // Worked out after this index was added: with five fields, the fifth claim makes 5 >= 5.
    _isLastReward = _progress->ClaimedRewardsIndexes.Count() >= _data->DiggingFieldsData.Count();

    // The next field comes in two steps, both through ShowField. On the gift click the old
    // counters still stand and there is no seed, so it only fades and clears the old field. On the
    // claim click the counters are gone, so it lays the new one. Each handler disconnects itself
    // first, so that it runs once per reward.
    _claimRewardView.OnGiftClicked.Connect(_visit, "gift clicked", [this, index] {
        _claimRewardView.OnGiftClicked.Disconnect(_visit);
        SetChestVisual(index);
        ShowField(true);
        _view->DiggingEventProgressView->MoveToChest(_chests.Count(), true, true);
        _claimRewardView.OnClaimClicked.Connect(_visit, "claim clicked", [this] {
            _claimRewardView.OnClaimClicked.Disconnect(_visit);
            if (!_isLastReward) {
                ShowField(true);
            } else {
                // No field follows the last chest: what it paid in pickaxes lands now.
                _pickaxesFlight.OnChangeField();
                OnEndWinAnimation.Raise();
            }
        });
    });
    // The reward grows out of its chest, or out of the middle of the screen if the strip has no
    // such chest.
    const Vector2 from = _chests.HasIndex(index) ? ScreenSpace::CenterOf(_chests[index]->Self()) : Screen::Size() / 2.f;
    co_await _claimRewardView
        .ShowRewardView(field.Rewards, from, field.ChestClosedImage, GiftSize::Big, false, _isLastReward, true,
                        _isLastReward ? _data->ClaimRewardFinalDescTerm : _data->ClaimRewardStageDescTerm,
                        ClaimRewardCustomData{.Size = CustomGiftSize::DiggingChest})
        .While(visit);
    Save();
}

// The chests.

void DiggingEventMainViewController::SetChests() {
    DiggingEventProgressView& strip = *_view->DiggingEventProgressView;
    strip.Clear();
    _chests.Clear();
    const int count = _data->DiggingFieldsData.Count();
    strip.SetChestsCount(count);
    strip.SetScrollEnabled(count > DiggingEventProgressView::MaxChestsOnScreen);
    for (int i = 0; i < count; ++i) {
        const auto chest = strip.AddChestView(i == count - 1);
        chest->SetIndex(i);
        chest->OnClick.Connect(_visit, "click", [this](int index) { ProcessChestClick(index); });
        _chests.Add(chest);
        SetChestVisual(i);
    }
}

// Draws one chest from saved progress: opened once its index is claimed, marked as current only
// while unpaid. It has to be called again whenever progress changes, as nothing else refreshes the
// chest. An index without a chest or a field is ignored.
void DiggingEventMainViewController::SetChestVisual(int index) {
    if (!_chests.HasIndex(index) || !_data->DiggingFieldsData.HasIndex(index)) return;
    const DiggingFieldData& field = _data->DiggingFieldsData[index];
    const bool paid = _progress->ClaimedRewardsIndexes.Contains(index);
    const bool isLast = index == _chests.Count() - 1;
    _chests[index]->Setup(paid ? field.ChestOpenedImage : field.ChestClosedImage, paid, isLast);
    _chests[index]->SetFinalPrize(_data->FinalPrizeTerm, isLast && !paid);
    _chests[index]->SetCurrent(!paid && index == _progress->CurrentFieldIndex);
}

// Shows what a chest ahead holds. Chests already paid or passed do not respond, nor does any while
// the strip is moving. One out of view is scrolled in first, so that the bubble is placed by its
// final position; the last chest is exempt from the scroll.
Promise<> DiggingEventMainViewController::ProcessChestClick(int index) {
    DiggingEventProgressView& strip = *_view->DiggingEventProgressView;
    if (_progress->ClaimedRewardsIndexes.Contains(index) || index < _progress->CurrentFieldIndex ||
        strip.ChestIsMoving) {
        co_return;
    }
    if (index != _chests.Count() - 1 && !IsChestVisible(index)) {
        co_await strip.MoveToChest(index, false, false).While(_visit);
    }
    ShowRewards(index);
}

bool DiggingEventMainViewController::IsChestVisible(int index) const {
    return _view->DiggingEventProgressView->ShowsWhole(*_chests[index]);
}

void DiggingEventMainViewController::ShowRewards(int index) {
    if (!_data->DiggingFieldsData.HasIndex(index) || !_chests.HasIndex(index)) return;
    CalendarGiftInfoView& bubble = *_view->GiftInfoView;
    // Marks the bubble as opened by the touch still in progress. Without it, OnUpdate would take
    // that same touch for one elsewhere and hide the bubble at once.
    _clickedOnGiftSpawn = true;
    // The chest and the bubble have different parents, so the chest's position is converted into
    // the space of the bubble's parent. Only x is changed; the bubble keeps its height.
    const float x = bubble.Self().Parent()->InverseTransformPoint(_chests[index]->Self().Position()).x;
    bubble.Self().SetAnchoredX(x);
    // The grand prize's bubble beside the first visit's rules stands through the taps on them, until they close.
    bubble.ShowRewards(_data->DiggingFieldsData[index].Rewards, _currency, _showingFinalReward);
}

void DiggingEventMainViewController::HideRewards(bool instant) {
    _clickedOnGiftSpawn = false;
    if (_view && _view->GiftInfoView->Opened) _view->GiftInfoView->Hide(instant);
}

void DiggingEventMainViewController::SetActiveFinalRewardBubble(bool isActive) {
    // Set before ShowRewards, which passes it on to the bubble. While it is set, neither OnUpdate
    // nor ShowField hides the bubble.
    _showingFinalReward = isActive;
    if (isActive) {
        ShowRewards(_chests.Count() - 1);
    } else {
        HideRewards(false);
    }
}

// Does its work by comparing this frame's touches with the last frame's, so it has to be called
// every frame. While the window is hidden it does nothing.
void DiggingEventMainViewController::OnUpdate() {
    if (!_view || !_view->Self().ActiveInHierarchy()) return;
    const bool touching = Input::TouchCount() > 0;
    // The last-visit banner goes at the player's first touch of the cove itself: not at the lift, nor at a touch on
    // a popup over it, such as the one the window opened behind, which would hide it before it was ever seen.
    const bool newTouch =
        std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; });
    if (newTouch && !PopupWindow::IsAnyOpen() && !_claimRewardView.IsOpen()) _view->HideLastEnterMessage();
    // The first touch closes the lesson. The field stands as it did under the note, so the tap lands on the tile it
    // was aimed at.
    if (touching && _tutorialView && !_wasTouching) CloseTutorial();
    // A bubble outlives the touch that opened it: the flag holds it while the finger is down,
    // lifting clears the flag, and the next touch hides it. While the strip is moving, a touch
    // leaves it open.
    if (_view->GiftInfoView->Opened && !_showingFinalReward) {
        if (!touching) {
            _clickedOnGiftSpawn = false;
        } else if (!_clickedOnGiftSpawn && !_view->DiggingEventProgressView->ChestIsMoving) {
            HideRewards(false);
        }
    }
    _wasTouching = touching;
}

// The tutorial hand.

void DiggingEventMainViewController::PlayTutorial() {
    // CreateRewards leaves x at -1 unless the first field holds a treasure of one cell.
    if (_tutorialCell.x < 0) {
        Log::Info("[DiggingEventMainViewController] There is no tutorial point to play");
        return;
    }
    PlayTutorialAt(_tutorialCell);
}

// Needs a tile that is still covered and a tutorial view in the scene; otherwise it shows nothing,
// though any earlier lesson has already been closed.
void DiggingEventMainViewController::PlayTutorialAt(Vector2Int at) {
    CloseTutorial();
    const Handle<DiggingEventCellView> cell = _cells.GetOr(GetCellNumberForSave(at));
    const auto tutorial = _scene.TryGetObject<TutorialView>();
    if (!cell || !tutorial) return;
    // Stored before the room for the line is claimed, because the callback given to TipRoom below
    // reports no area while this is null.
    _tutorialView = tutorial;
    tutorial->Enable();
    _view->MakeWayForNote(true);
    // Read after the view has made way for the note, so that the hand is aimed at where the tile
    // stands by then.
    _hand.HandPixelPos = tutorial->FromScreen(ScreenSpace::CenterOf(cell->Self()));
    // The fingertip presses on the middle of the tile it asks for, and the hand comes from the side that lies over the
    // fewest other tiles, so that it cannot be read as pointing at one of them. It never lies over the treasures to
    // find, the "?" that lists them or the chests, wherever the tile stands.
    List<TutorialHandAnimator::Sight> others;
    for (const Handle<DiggingEventCellView>& other : _cells.Values()) {
        if (other != cell) others.Add({ScreenSpace::RectOf(other->Self())});
    }
    const auto keepOff = [&others](const Node& node) {
        others.Add({.Area = ScreenSpace::RectOf(node), .Weight = 2, .Firm = true});
    };
    for (const Handle<FoundTreasureView>& counter : _counters.Values()) keepOff(counter->Self());
    keepOff(_view->TreasuresButton());
    for (const Handle<DiggingEventChestView>& chest : _chests) keepOff(chest->Self());
    _hand.AnimateHandTap(tutorial->TutorialHandView, false, false, false, Tween::Endless, others);
    // A line says what the tap does, clear of the hand and of every tile: under the field, where the chests' strip
    // gives way to it, or above the field where the window has room there.
    TipRoom::KeepClear(_view->Self(), [this]() -> std::optional<TipArea> {
        if (!_tutorialView || !_view || !_view->Self().ActiveInHierarchy()) return std::nullopt;
        return _view->TipBand();
    });
    tutorial->ShowText(TutorialTerm, TutorialTextHeight, false, _hand.HandPixelPos);
    tutorial->SetActiveRaycaster(false);
    // Treats a finger already on the screen as an old touch. OnUpdate resets this once no finger
    // is down, and only a touch after that closes the lesson; otherwise the tap that led here
    // could close it at once.
    _wasTouching = true;
}

void DiggingEventMainViewController::CloseTutorial() {
    // Emptied first, so a second call finds nothing to do and TipRoom's callback stops claiming
    // space.
    const Handle<TutorialView> tutorial = std::exchange(_tutorialView, nullptr);
    if (!tutorial) return;
    _hand.ClearHandViews(tutorial->TutorialHandView);
    if (_view) _view->MakeWayForNote(false);
    tutorial->HideTextInstantly();
    tutorial->Disable();
}

void DiggingEventMainViewController::ShowExitPanel() {
    if (_view) _view->ShowLastExitPanel();
}

// Describes the current field for analytics, or returns default values when there is no visit or
// no field.
DiggingEventMainAnalyticsData DiggingEventMainViewController::GetAnalyticsData() const {
    DiggingEventMainAnalyticsData data;
    if (!_progress || !_data || _data->DiggingFieldsData.IsEmpty()) return data;
    // Once the last chest is paid, the saved index equals the number of fields, so it is held to
    // the last one. With five fields, 5 becomes 4 and is reported as field 5. The check for an
    // empty list above keeps the upper limit from falling below zero.
    const int index = std::clamp(_progress->CurrentFieldIndex, 0, _data->DiggingFieldsData.Count() - 1);
    const DiggingFieldData& field = _data->DiggingFieldsData[index];
    int total = 0;
    for (const auto& entry : field.Treasures) total += entry.Count;
    data.RemoteId = _remoteId;
    data.Source = _source;
    data.FieldId = index + 1;
    data.FieldSize = field.FieldSize;
    data.ExcavatedCells = _progress->OpenedCells.Count();
    data.TotalCells = field.FieldSize.x * field.FieldSize.y;
    data.ExcavatedTreasures = _revealed.Count();
    data.TotalTreasures = total;
    data.PickaxesCount = _progress->PickaxesCount;
    data.EnterNumber = _progress->EnterCount;
    data.ReachRewardCount = _progress->ClaimedRewardsIndexes.Count();
    return data;
}

}  // namespace Code
