/*
 * Runs the digging window for one visit: it lays out the current field, digs the tapped cells,
 * pays for a cleared field and moves on to the next. `Setup` binds the view, event and progress,
 * and `ShowField` then builds the field from the saved seed and opened cells. A tap goes through
 * `OnCellClick` to `RevealTreasure`, `CheckWin` and `GiveRewards`, whose claim window calls
 * `ShowField` again. These steps share `_treasureCells`, the treasure cells still covered; an
 * empty map means that the field is won. Waits and subscriptions hang on `_visit`, which `Dispose`
 * ends.
 */
#include "events/digging/digging_event_main_view_controller.h"

#include "content/configs/platform_achievements.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/screen_space.h"
#include "events/digging/digging_event.h"
#include "events/digging/digging_points_animation_controller.h"
#include "events/digging/digging_treasures_placer.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/calendar/calendar_gift_info_view.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "scripted/tutorials/tutorial_view.h"
#include "sdks/analytics/analytics_facade.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/rewards/claim_reward_data.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/floating_text_window.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/digging/digging_field_views.h"

namespace Code {

REGISTER_SERVICE(DiggingEventMainViewController);

// The event is a local static, created on the first call, so subscribers share one instance and
// need no live controller.
Event<>& DiggingEventMainViewController::OnTreasureRevealed() {
    static Event<> revealed;
    return revealed;
}

// Begins with `Dispose`, so it can follow an earlier visit that was not closed. `_visit` is
// renewed before the first `Connect`, since each subscription here is bound to it. The field is
// not built here; `ShowField` does that.
void DiggingEventMainViewController::Setup(Handle<DiggingEventMainView> view, const DiggingEventPayload& payload) {
    Dispose();
    _visit.Renew();
    _view = view;
    _event = payload.Event;
    _data = _event->Data;
    _remoteId = _event->RemoteID;
    _progress = payload.Progress;
    view->Setup(*_data);
    if (payload.IsLastTimeShow) view->ShowLastEnterMessage();
    view->OnLastExitClick.Connect(_visit, [this] { OnLastExitClicked.Raise(); });
    view->OnLastExitCancelClick.Connect(_visit, [this] { _view->HideLastExitPanel(); });
    // The counter follows the lagging visual count while pickaxes fly in; the end of the flight
    // then animates it to the real `PickaxesCount`.
    _event->OnPickaxesVisualCountChanged.Connect(_visit,
                                                 [this] { _view->SetPickaxesCount(_event->VisualPickaxesCount); });
    _pickaxesFlight.SetPickaxeRt(view->PickaxeImageRt);
    _pickaxesFlight.OnAnimationEnd.Connect(_visit, [this] { _view->AnimatePickaxesChange(_progress->PickaxesCount); });
    view->SetPickaxesCount(_event->VisualPickaxesCount);
    SetChests();
    // Needs the chests from `SetChests`, because the bubble is placed over the last of them.
    if (!_progress->StartInfoShowed) SetActiveFinalRewardBubble(true);
}

// The order matters: views are recycled and the bubble is hidden while `_view` is still set, and
// the pointers are dropped last. `_fieldIndex` goes back to -1, which is no valid field. Without
// an earlier `Setup` the `_view` check skips the parts that need a view, so `Setup` can call this
// the first time too.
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
    _showingFinalReward = _clickedOnGiftSpawn = false;
}

void DiggingEventMainViewController::Save() {
    _playerData.Save();
}

// Counts cells, not treasures: a 2 by 2 treasure with one cell dug still counts 3. As one dig
// costs one pickaxe, this is also the number of pickaxes that the rest of the field needs.
int DiggingEventMainViewController::CoveredTreasureCells() const {
    return _treasureCells.Count();
}

// The field.

void DiggingEventMainViewController::CreateField() {
    for (const auto& cell : _cells.Values()) ObjectPool::Recycle(cell->Self());
    for (const auto& shadow : _shadows.Values()) ObjectPool::Recycle(shadow->Self());
    _cells.Clear();
    _shadows.Clear();

    const int w = _field.FieldSize.x, h = _field.FieldSize.y;
    const Vector2 area = _view->FieldAreaRt->Size();
    _cellSide = MaxCellSize;
    while (static_cast<float>(w) * _cellSide >= area.x && static_cast<float>(h) * _cellSide >= area.y) {
        _cellSide -= CellGrowStep;
    }
    const float side = _cellSide;
    // The field is wider and higher than its cells by `FieldOffset`, half of it on each edge;
    // `CellCentre` and `CreateRewards` add the same half.
    _view->FieldRt->SetSize({static_cast<float>(w) * side + FieldOffset, static_cast<float>(h) * side + FieldOffset});

    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int number = GetCellNumberForSave({x, y});
            // Cells dug on an earlier visit get no view, which is how a half-dug field comes back
            // as it was left. `_cells` and `_shadows` share the same number as key, so they must
            // be filled and emptied together.
            if (_progress->OpenedCells.Contains(number)) continue;
            const Vector2 at = CellCentre({x, y});
            const auto cell = _view->AddDiggingEventCellView();
            if (!_data->CellsSprites.IsEmpty()) {
                // The picks are not saved and do not use the field's seed, so the look of the
                // cells may change between visits while the treasures stay put.
                cell->SetSprite(_data->CellsSprites[Random::Range(0, _data->CellsSprites.Count())]);
            }
            cell->Self().SetAnchor({0, 0}).SetSize({side, side}).SetAnchoredPosition(at);
            cell->OnClick.Connect(_visit, [this](Handle<DiggingEventCellView> tapped) { OnCellClick(tapped); });
            const auto shadow = _view->AddCellShadowView();
            shadow->Self().SetAnchor({0, 0}).SetSize(Vector2(side, side) * ShadowSizeModifier).SetAnchoredPosition(at);
            _cells.Set(number, cell);
            _shadows.Set(number, shadow);
        }
    }
}

// Measured from the corner that anchor {0, 0} stands for, so only views with that anchor can use
// it. With a side of 100 and an offset of 20, column 2 has its centre at 200 + 50 + 10 = 260.
Vector2 DiggingEventMainViewController::CellCentre(Vector2Int cell) const {
    return {_cellSide * static_cast<float>(cell.x) + _cellSide / 2 + FieldOffset / 2,
            _cellSide * static_cast<float>(cell.y) + _cellSide / 2 + FieldOffset / 2};
}

// All or nothing: one unknown key or one treasure that finds no room gives an empty list, never a
// partial field. The result depends on the order of placing as well as on the seed, so changing
// the sort can move the treasures of fields that players have already begun.
List<DiggingEventMainViewController::TreasurePlaceData> DiggingEventMainViewController::PlaceTreasures(int seed) {
    List<TreasurePlaceData> placed;
    _placer.SetField(_field.FieldSize, seed);
    // A copy, so that sorting leaves `_field.Treasures` in its configured order, which the row of
    // counters follows.
    List<DiggingTreasureOnFieldCount> entries = _field.Treasures;
    const auto areaOf = [this](const DiggingTreasureOnFieldCount& entry) {
        const auto treasure = _event->Treasures.GetOr(entry.DiggingTreasure);
        // An unknown key counts as area 0 and sorts to the end; a 2 by 3 treasure counts 6 and
        // goes before a 2 by 2 one with 4.
        return treasure ? treasure->Size.x * treasure->Size.y : 0;
    };
    // Largest first; entries of the same area keep their order.
    entries.Sort([&](const auto& a, const auto& b) { return areaOf(a) > areaOf(b); });
    for (const DiggingTreasureOnFieldCount& entry : entries) {
        const auto treasure = _event->Treasures.GetOr(entry.DiggingTreasure);
        for (int i = 0; i < entry.Count; ++i) {
            TreasurePlaceData place{entry.DiggingTreasure, {}};
            if (!treasure || !_placer.PlaceTreasure(treasure->Size, place.Cells)) return {};
            placed.Add(std::move(place));
        }
    }
    return placed;
}

// Success means that as many treasures were placed as the field's counts add up to, so a field
// without treasures succeeds with an empty list. When the attempts run out, `placed` is left empty
// and the saved seed is not changed.
bool DiggingEventMainViewController::TryPlaceRewards(List<TreasurePlaceData>& placed) {
    int expected = 0;
    for (const auto& entry : _field.Treasures) expected += entry.Count;
    for (int attempt = 0; attempt < MaxAttemptsForPlacing; ++attempt) {
        placed = PlaceTreasures(_progress->CurrentFieldSeed);
        if (placed.Count() == expected) {
            // The seed that worked is kept at once, before anything is dug: `OpenedCells` holds
            // only cell numbers, which make sense only with the same layout.
            _progress->CurrentFieldSeed = _placer.Seed;
            Save();
            return true;
        }
    }
    Log::Error("[DiggingEventMainViewController] Cannot Place Treasures");
    placed.Clear();
    return false;
}

void DiggingEventMainViewController::CreateFoundTreasures() {
    for (const DiggingTreasureOnFieldCount& entry : _field.Treasures) {
        if (_counters.ContainsKey(entry.DiggingTreasure)) {
            // A treasure listed in two entries gets one counter: counts of 2 and 1 make a
            // `MaxCount` of 3.
            _counters[entry.DiggingTreasure]->MaxCount += entry.Count;
            continue;
        }
        const auto counter = _view->AddFoundTreasureView();
        if (const auto treasure = _event->Treasures.GetOr(entry.DiggingTreasure)) {
            counter->SetSprite(treasure->TreasureBackImage ? treasure->TreasureBackImage : treasure->TreasureImage);
        }
        counter->Count = 0;
        counter->MaxCount = entry.Count;
        _counters.Set(entry.DiggingTreasure, counter);
    }
}

// Spreads the counters evenly around the middle of the row and shrinks them when they are crowded.
// With a width of 600, three counters get a step of 200, stand at -200, 0 and 200 and keep full
// scale; five get a step of 120, stand from -240 to 240 and shrink to 120 / 180, about 0.67.
void DiggingEventMainViewController::ArrangeFoundTreasures() {
    const List<Handle<FoundTreasureView>> counters = _counters.Values();
    const float width = _view->FoundTreasuresGroupRt->Width();
    const float step = counters.Count() > 0 ? std::min(200.f, width / static_cast<float>(counters.Count())) : 0;
    for (int i = 0; i < counters.Count(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(counters.Count() - 1) / 2) * step;
        counters[i]
            ->Self()
            .SetAnchor({0.5f, 0.5f})
            .SetAnchoredPosition({x, 0})
            .SetLocalScale(std::min(1.f, step / 180));
        counters[i]->ApplyCountFast();
    }
}

// Creates a view for each placed treasure and sorts it by the saved digs: with a covered cell left
// it stays on the field, otherwise it goes straight to its counter. Must run after `CreateField`,
// which sets `_cellSide` and the size of the field.
void DiggingEventMainViewController::CreateRewards(const List<TreasurePlaceData>& placed) {
    CreateFoundTreasures();
    _tutorialCell = {-1, -1};
    const Vector2 fieldSize = _view->FieldRt->Size();
    for (const TreasurePlaceData& place : placed) {
        const Ref<DiggingTreasureData> data = _event->Treasures.GetOr(place.TreasureId);
        const auto view = _view->AddTreasureView();
        view->Treasure = place.TreasureId;
        view->SetSprite(data->TreasureImage);
        view->AnimationSizeModifier = 1;
        view->Self()
            .SetAnchor({0.5f, 0.5f})
            .SetLocalScale(1)
            .SetSize({_cellSide * static_cast<float>(data->Size.x), _cellSide * static_cast<float>(data->Size.y)});
        _treasures.Add(view);
        // The hand can point only at a treasure that one tap uncovers, and only on the first
        // field. With several such treasures the last one placed is taken.
        if (_fieldIndex == 0 && data->Size == Vector2Int(1, 1)) _tutorialCell = place.Cells[0];

        Vector2 mean{0, 0};
        bool isCovered = false;
        for (const Vector2Int cell : place.Cells) {
            mean += Vector2(cell);
            const int number = GetCellNumberForSave(cell);
            if (_progress->OpenedCells.Contains(number)) continue;
            // Several numbers lead to the same view, one for each covered cell of the treasure;
            // `OnCellClick` relies on this to tell when the last one goes.
            _treasureCells.Set(number, view);
            isCovered = true;
        }
        mean /= static_cast<float>(place.Cells.Count());
        if (isCovered) {
            // Treasures are anchored at the middle of the field, cells at its corner, hence the
            // subtraction of half the field. With a side of 100, an offset of 20 and five columns
            // the field is 520 wide; a treasure on columns 1 and 2 has a mean of 1.5 and lands at
            // 150 + 50 - 260 + 10 = -50.
            view->Self().SetAnchoredPosition({mean.x * _cellSide + _cellSide / 2 - fieldSize.x / 2 + FieldOffset / 2,
                                              mean.y * _cellSide + _cellSide / 2 - fieldSize.y / 2 + FieldOffset / 2});
        } else if (const auto counter = _counters.GetOr(place.TreasureId)) {
            _revealed.Add(view);
            view->SetToTargetFast(counter->TreasureImageRt);
            ++counter->Count;
        }
    }
    // Comes after the loop because it also writes out the counts, which the loop has just raised
    // for treasures found earlier.
    ArrangeFoundTreasures();
    _progress->PickaxesToOpenAll = CoveredTreasureCells();
}

// `_treasures` owns the treasure views; `_treasureCells` and `_revealed` only point to the same
// ones, so they are emptied without recycling, which would hand a view back twice.
void DiggingEventMainViewController::ClearField() {
    for (const auto& cell : _cells.Values()) ObjectPool::Recycle(cell->Self());
    for (const auto& shadow : _shadows.Values()) ObjectPool::Recycle(shadow->Self());
    for (const auto& treasure : _treasures) {
        if (treasure) ObjectPool::Recycle(treasure->Self());
    }
    for (const auto& counter : _counters.Values()) ObjectPool::Recycle(counter->Self());
    _cells.Clear();
    _shadows.Clear();
    _treasures.Clear();
    _treasureCells.Clear();
    _revealed.Clear();
    _counters.Clear();
}

// Shows the field that progress points to, and is called twice between two fields. The first call,
// when the gift is clicked, finds no seed but the old counters still there, and only fades the old
// field out and clears it. The second, when the reward is claimed, finds no counters and builds
// the next field.
Promise<> DiggingEventMainViewController::ShowField(bool isChangingField) {
    // A copy, so the waits below stay tied to the visit that started them even if `Setup` renews
    // `_visit` meanwhile.
    const Owner visit = _visit;
    if (!_showingFinalReward) HideRewards(true);
    // Done with the full list of chests, which `SetChestVisual` needs to tell the last one from
    // the others.
    for (int i = 0; i < _chests.Count(); ++i) SetChestVisual(i);

    const int fields = _data->DiggingFieldsData.Count();
    _fieldIndex = _progress->CurrentFieldIndex;
    // One field has nothing to fill towards until its chest is paid.
    const float fill = fields > 1 ? static_cast<float>(_fieldIndex) / static_cast<float>(fields - 1)
                                  : (_progress->ClaimedRewardsIndexes.Contains(0) ? 1.f : 0.f);
    _view->DiggingEventProgressView->SetProgressAmount(fill);

    // After the last chest the index equals the number of fields: there is nothing to build, only
    // the old field to fade out.
    if (!_data->DiggingFieldsData.HasIndex(_fieldIndex)) {
        co_await _view->FadeField(0, false).While(visit);
        co_return;
    }
    // Must be read before `TryPlaceRewards`, which stores a seed and would make every field look
    // placed.
    const bool wasPlaced = _progress->CurrentFieldSeed != DiggingEventProgress::NoSeed;
    if (!wasPlaced && !_counters.IsEmpty()) {
        co_await _view->FadeField(0, false).While(visit);
        ClearField();
        co_return;
    }

    ClearField();
    _field = _data->DiggingFieldsData[_fieldIndex];
    CreateField();
    List<TreasurePlaceData> placed;
    TryPlaceRewards(placed);
    CreateRewards(placed);
    if (_fieldIndex > 0) SetChestVisual(_fieldIndex - 1);
    SetChestVisual(_fieldIndex);
    Save();

    // Taps are shut out until the field stands still, so that no cell is dug in the middle of the
    // animation.
    _view->SetFieldInteractable(false);
    List<Promise<>> shows;
    if (isChangingField) {
        _pickaxesFlight.OnChangeField();
        _view->SetFieldScaleForAnimation(_data->FieldStartScale);
    } else {
        _view->SetFieldScaleForAnimation(1);
    }
    shows.Add(_view->FadeField(1, wasPlaced));
    if (isChangingField) {
        _view->DiggingEventProgressView->MoveToChest(_fieldIndex, true, false);
        shows.Add(_view->AnimateFieldBubble(_data->FieldAnimationDurationUp, _data->FieldAnimationDurationDown,
                                            _data->FieldUpScale));
    }
    co_await Promises::All(shows).While(visit);
    _view->SetFieldInteractable(true);
    // Catches a field that was dug out but not paid, for example when the game closed while the
    // last treasure was flying: the digs were saved, so no covered cell is left and the chest is
    // paid now.
    co_await CheckWin();
}

// Wins the field without digging: with no covered treasure cells left, `CheckWin` goes through.
// `_treasures` is emptied by the exchange, so a later `ClearField` does not recycle the same views
// again.
Promise<> DiggingEventMainViewController::FastWin() {
    for (const auto& treasure : std::exchange(_treasures, {})) {
        if (treasure) ObjectPool::Recycle(treasure->Self());
    }
    _treasureCells.Clear();
    co_await CheckWin();
}

// Takes off the cover only. `_treasureCells` and the progress keep their state, so the field is
// not won, and the cells are back when the field is next built.
void DiggingEventMainViewController::RevealCurrentField() {
    for (const auto& cell : _cells.Values()) ObjectPool::Recycle(cell->Self());
    for (const auto& shadow : _shadows.Values()) ObjectPool::Recycle(shadow->Self());
    _cells.Clear();
    _shadows.Clear();
}

// Read from the placer because `GiveRewards` resets the seed in the progress, while the placer
// keeps the last one it used.
int DiggingEventMainViewController::GetCurrentSeed() const {
    return _placer.Seed;
}

// Digging.

void DiggingEventMainViewController::OnCellClick(Handle<DiggingEventCellView> cell) {
    if (!_progress || !cell) return;
    int number = -1;
    for (const auto& [key, value] : _cells) {
        if (value == cell) number = key;
    }
    // A cell no longer in `_cells` is already dug or cleared away, so a late tap on it costs
    // nothing.
    if (number < 0) return;
    const Vector2Int position = GetCellPositionFromNumber(number);

    if (_progress->PickaxesCount <= 0) {
        if (const auto floating = _scene.TryGetObject<FloatingTextWindow>()) {
            const Rect view = _view->Self().WorldRect();
            // Height as a fraction of the view, lifted by one cell so that the text stands above
            // the tapped one. In a view from 0 to 1000, a cell at 400 with a lift of 100 gives
            // 0.5. The `max` keeps a view without height from dividing by zero.
            const float y = (cell->Self().Position().y + MaxCellSize * cell->Self().WorldScale().y - view.Min.y) /
                            std::max(1.f, view.Size.y);
            floating->ShowText(0.5f, y, Localization::Translate(_data->NoPickaxesTerm), _data->NoPickaxesTextScale);
        }
        return;
    }

    const Handle<DiggingTreasureView> treasure = _treasureCells.GetOr(number);
    if (treasure) {
        _treasureCells.Remove(number);
        // Asked after the removal: a treasure of two cells still has its other number after the
        // first dig and stays covered, and after the second has none and is revealed.
        const bool isLast = !_treasureCells.Values().Any([&](const auto& other) { return other == treasure; });
        if (isLast) RevealTreasure(treasure);
    }
    const auto particle = _view->AddParticleView();
    particle->Self().SetAnchor({0, 0}).SetAnchoredPosition(CellCentre(position)).SetAsLastSibling();
    particle->ShowParticle().Then(particle, [particle] { ObjectPool::Recycle(particle->Self()); });
    _audio.PlayDiggingCellBreakSound();
    HapticsController::PlayHaptic(HapticType::Medium);
    ObjectPool::Recycle(cell->Self());
    if (const auto shadow = _shadows.GetOr(number)) ObjectPool::Recycle(shadow->Self());
    _cells.Remove(number);
    _shadows.Remove(number);

    // `AddPickaxes` leaves saving to the caller, so the single `Save` below stores the spent
    // pickaxe and the opened cell together; neither is kept without the other.
    _event->AddPickaxes(-1, "");
    _progress->OpenedCells.Add(number);
    _progress->PickaxesToOpenAll = CoveredTreasureCells();
    Save();
    if (_tutorialView) CloseTutorial();

    const Ref<DiggingTreasureData> data = treasure ? _event->Treasures.GetOr(treasure->Treasure) : nullptr;
    // Sent after the progress has changed, so the dig itself is counted. The cell is reported from
    // 1: cell (0, 0) goes out as (1, 1).
    _analytics.SendDiggingEventDig(GetAnalyticsData(), position + Vector2Int(1, 1), static_cast<bool>(treasure),
                                   treasure ? treasure->Treasure : "", data ? data->Size : Vector2Int(0, 0));
}

// Flies a fully uncovered treasure to its counter and then looks for a win. The achievement and
// the event go out at once, but the count rises only when the flight ends, so the number changes
// as the treasure arrives.
Promise<> DiggingEventMainViewController::RevealTreasure(Handle<DiggingTreasureView> treasure) {
    const Owner visit = _visit;
    _view->SetFieldInteractable(false);
    PlatformAchievements::SendAchievement(PlatformAchievementType::CompleteDigging, 1, _playerData);
    OnTreasureRevealed().Raise();
    _revealed.Add(treasure);
    const Handle<FoundTreasureView> counter = _counters.GetOr(treasure->Treasure);
    if (counter) {
        co_await treasure
            ->StartRevealAnimation(
                counter->TreasureImageRt, _view->FieldRt, [this] { _audio.PlayDiggingTreasureSound(); },
                _data->TreasureAnimationUpScale, _data->TreasureAnimationDurationUp,
                _data->TreasureAnimationDurationDown)
            .While(visit);
        HapticsController::PlayHaptic(HapticType::Medium);
        ++counter->Count;
        if (counter->Count >= counter->MaxCount) {
            counter->AnimateApplyCount(_data->CounterAnimationDurationUp, _data->CounterAnimationDurationDown,
                                       _data->CounterAnimationDurationTargetScale, _data->SwitchToDoneCounterTime);
        } else {
            counter->ApplyCountFast();
        }
    }
    _view->SetFieldInteractable(true);
    co_await CheckWin();
}

// Does nothing while a treasure cell is covered. On a win it bursts the cells that are left and
// pays the chest. The field stays locked on the way out; `ShowField` unlocks it once the next one
// stands.
Promise<> DiggingEventMainViewController::CheckWin() {
    if (CoveredTreasureCells() > 0 || !_data->DiggingFieldsData.HasIndex(_fieldIndex)) co_return;
    const Owner visit = _visit;
    // Kept from before the wait, so the chest paid is that of the field which was just cleared.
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
    _cells.Clear();
    co_await Promises::All(bursts).While(visit);
    co_await GiveRewards(index);
}

// Pays first and shows afterwards: the currency, the claimed index and the step to the next field
// are saved before the claim window opens. Closing the game at the window therefore neither loses
// the reward nor pays it twice.
Promise<> DiggingEventMainViewController::GiveRewards(int index) {
    const Owner visit = _visit;
    const DiggingFieldData field = _data->DiggingFieldsData[index];
    for (const Ref<ICurrency>& reward : field.Rewards) {
        reward->SetPlace("digging_event_reward_" + _remoteId);
        _currency.Add(reward);
        _currency.ReserveAdd(reward);
    }
    // Must come before the index moves on: for the first field it reports field 1, and after the
    // increment it would report field 2.
    _analytics.SendDiggingEventClaimReward(GetAnalyticsData(), field.Rewards);
    _progress->ClaimedRewardsIndexes.Add(index);
    _progress->CompletedFields.Add(index);
    ++_progress->CurrentFieldIndex;
    _progress->CurrentFieldSeed = DiggingEventProgress::NoSeed;
    _progress->OpenedCells.Clear();
    _progress->PickaxesToOpenAll = 0;
    Save();
    _isLastReward = _progress->ClaimedRewardsIndexes.Count() >= _data->DiggingFieldsData.Count();

    // Each handler disconnects itself as it runs, because the same claim window serves every
    // chest; one left behind would answer the next chest with the old `index`. They are connected
    // before the window opens, so that the first click is not missed.
    _claimRewardView.OnGiftClicked.Connect(_visit, [this, index] {
        _claimRewardView.OnGiftClicked.Disconnect(_visit);
        SetChestVisual(index);
        ShowField(true);
        _view->DiggingEventProgressView->MoveToChest(_chests.Count(), true, true);
        _claimRewardView.OnClaimClicked.Connect(_visit, [this] {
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
    // The gift starts from its chest on the strip, or from the middle of the screen if there is no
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
        chest->OnClick.Connect(_visit, [this](int index) { ProcessChestClick(index); });
        _chests.Add(chest);
        SetChestVisual(i);
    }
}

// Ignores an index outside either list, so callers may pass a neighbour of the current field
// unchecked. The open or closed picture comes from `ClaimedRewardsIndexes`, so a chest changes
// only after its payment is recorded.
void DiggingEventMainViewController::SetChestVisual(int index) {
    if (!_chests.HasIndex(index) || !_data->DiggingFieldsData.HasIndex(index)) return;
    const DiggingFieldData& field = _data->DiggingFieldsData[index];
    const bool paid = _progress->ClaimedRewardsIndexes.Contains(index);
    const bool isLast = index == _chests.Count() - 1;
    _chests[index]->Setup(paid ? field.ChestOpenedImage : field.ChestClosedImage, paid, isLast);
    _chests[index]->SetFinalPrize(_data->FinalPrizeTerm, isLast && !paid);
}

// Previews the reward of a chest still to be won; paid or passed chests are ignored, and so are
// clicks while the strip moves.
Promise<> DiggingEventMainViewController::ProcessChestClick(int index) {
    DiggingEventProgressView& strip = *_view->DiggingEventProgressView;
    if (_progress->ClaimedRewardsIndexes.Contains(index) || index < _progress->CurrentFieldIndex ||
        strip.ChestIsMoving) {
        co_return;
    }
    if (index != _chests.Count() - 1 && !IsChestVisible(index)) {
        // The bubble takes its place from where the chest stands, so the scroll has to end first.
        co_await strip.MoveToChest(index, false, false).While(_visit);
    }
    ShowRewards(index);
}

// The strip counts as free from its left edge to the final prize, with half a slot off at both
// ends so that a chest must fit whole. With a slot of 100, a left edge at 0 and the prize at 500,
// positions between 50 and 450 are visible.
bool DiggingEventMainViewController::IsChestVisible(int index) const {
    const float slot = DiggingEventProgressView::ChestElementWidth * _chests[index]->Self().WorldScale().x;
    const float x = _chests[index]->Self().Position().x;
    const float left = _view->DiggingEventProgressView->Self().WorldRect().Min.x + slot / 2;
    const float right = _view->DiggingEventProgressView->FinalPrizeRt()->WorldRect().Min.x - slot / 2;
    return left < x && x < right;
}

void DiggingEventMainViewController::ShowRewards(int index) {
    if (!_data->DiggingFieldsData.HasIndex(index) || !_chests.HasIndex(index)) return;
    CalendarGiftInfoView& bubble = *_view->GiftInfoView;
    // Marks the touch that opened the bubble, so that `OnUpdate` does not close it during that
    // same touch.
    _clickedOnGiftSpawn = true;
    const float x = bubble.Self().Parent()->InverseTransformPoint(_chests[index]->Self().Position()).x;
    bubble.Self().SetAnchoredX(x);
    bubble.ShowRewards(_data->DiggingFieldsData[index].Rewards, _currency);
}

void DiggingEventMainViewController::HideRewards(bool instant) {
    _clickedOnGiftSpawn = false;
    if (_view && _view->GiftInfoView->Opened) _view->GiftInfoView->Hide(instant);
}

void DiggingEventMainViewController::SetActiveFinalRewardBubble(bool isActive) {
    // While this flag is set, neither `ShowField` nor a touch hides the bubble; it has to be
    // switched off through this method or by `Dispose`.
    _showingFinalReward = isActive;
    if (isActive) {
        ShowRewards(_chests.Count() - 1);
    } else {
        HideRewards(false);
    }
}

void DiggingEventMainViewController::OnUpdate() {
    if (!_view || !_view->Self().ActiveInHierarchy()) return;
    const bool touching = Input::TouchCount() > 0;
    if (touching) {
        _view->HideLastEnterMessage();
        // Only a new touch closes the hand, not one that was already down when it appeared;
        // `PlayTutorial` sets `_wasTouching` for this.
        if (_tutorialView && !_wasTouching) CloseTutorial();
    }
    if (_view->GiftInfoView->Opened && !_showingFinalReward) {
        // Lifting the finger clears the mark, so the next touch that does not open a bubble hides
        // this one.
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
    if (_tutorialCell.x < 0) {
        Log::Info("[DiggingEventMainViewController] There is no tutorial point to play");
        return;
    }
    const Handle<DiggingEventCellView> cell = _cells.GetOr(GetCellNumberForSave(_tutorialCell));
    const auto tutorial = _scene.TryGetObject<TutorialView>();
    if (!cell || !tutorial) return;
    _tutorialView = tutorial;
    tutorial->Enable();
    _hand.HandPixelPos = tutorial->FromScreen(ScreenSpace::CenterOf(cell->Self()));
    _hand.AnimateHandTap(tutorial->TutorialHandView);
    tutorial->SetActiveRaycaster(false);
    _wasTouching = true;
}

void DiggingEventMainViewController::CloseTutorial() {
    // Emptied before the work, so a repeated call, from a dig and then from `OnUpdate` or
    // `Dispose`, does nothing.
    const Handle<TutorialView> tutorial = std::exchange(_tutorialView, nullptr);
    if (!tutorial) return;
    _hand.ClearHandViews(tutorial->TutorialHandView);
    tutorial->Disable();
}

void DiggingEventMainViewController::ShowExitPanel() {
    if (_view) _view->ShowLastExitPanel();
}

// Without a visit or without fields it returns the default data, so it can be called at any time.
DiggingEventMainAnalyticsData DiggingEventMainViewController::GetAnalyticsData() const {
    DiggingEventMainAnalyticsData data;
    if (!_progress || !_data || _data->DiggingFieldsData.IsEmpty()) return data;
    // After the last chest the index is one past the end: with five fields, 5 becomes 4, and the
    // reports still name field 5.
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
    // Includes treasures found on earlier visits, since `CreateRewards` puts them into `_revealed`
    // as well.
    data.ExcavatedTreasures = _revealed.Count();
    data.TotalTreasures = total;
    data.PickaxesCount = _progress->PickaxesCount;
    data.EnterNumber = _progress->EnterCount;
    data.ReachRewardCount = _progress->ClaimedRewardsIndexes.Count();
    return data;
}

}  // namespace Code
