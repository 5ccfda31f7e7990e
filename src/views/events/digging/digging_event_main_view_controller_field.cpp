// The digging window's field: its cells, the treasures hidden under them and the ones found.
#include "engine/core/random.h"
#include "events/digging/digging_event.h"
#include "events/digging/digging_points_animation_controller.h"
#include "events/digging/digging_treasures_placer.h"
#include "foundation/pools/object_pool.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_main_view_controller.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/digging/digging_field_views.h"

namespace Code {

// Lays a tile and a shadow on each cell not yet opened. _field must be set beforehand, and
// _cellSide is settled before the first CellCentre call, which depends on it.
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
    // FieldOffset is added once to each dimension, leaving half of it on either side: five columns
    // of 148 give 740 + 16 = 756.
    _view->FieldRt->SetSize({static_cast<float>(w) * side + FieldOffset, static_cast<float>(h) * side + FieldOffset});
    _view->LayHoles(_field.FieldSize, side, FieldOffset);

    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int number = GetCellNumberForSave({x, y});
            // Cells dug earlier stay bare, which is how a saved field comes back as it was left.
            // With four rows, cell {2, 1} has number 2 × 4 + 1 = 9, so saved numbers are valid
            // only for the same field height.
            if (_progress->OpenedCells.Contains(number)) continue;
            const Vector2 at = CellCentre({x, y});
            const auto cell = _view->AddDiggingEventCellView();
            if (!_data->CellsSprites.IsEmpty()) {
                // Picked anew each time the field is laid and not saved, so a tile may look
                // different after a reload.
                cell->SetSprite(_data->CellsSprites[Random::Range(0, _data->CellsSprites.Count())]);
            }
            cell->Self().SetAnchor({0, 0}).SetSize({side, side}).SetAnchoredPosition(at);
            cell->OnClick.Connect(_visit, "dig", [this](Handle<DiggingEventCellView> tapped) { OnCellClick(tapped); });
            const auto shadow = _view->AddCellShadowView();
            // Shares the tile's position but is larger, so that it shows around the edges: about
            // 164 for a tile of 148.
            shadow->Self().SetAnchor({0, 0}).SetSize(Vector2(side, side) * ShadowSizeModifier).SetAnchoredPosition(at);
            _cells.Set(number, cell);
            _shadows.Set(number, shadow);
        }
    }
}

// Measured from the field's {0, 0} corner, with half of FieldOffset as margin. For cell {2, 1} and
// a side of 148, x is 296 + 74 + 8 = 378 and y is 148 + 74 + 8 = 230.
Vector2 DiggingEventMainViewController::CellCentre(Vector2Int cell) const {
    return {_cellSide * static_cast<float>(cell.x) + _cellSide / 2 + FieldOffset / 2,
            _cellSide * static_cast<float>(cell.y) + _cellSide / 2 + FieldOffset / 2};
}

// All or nothing: a single treasure that finds no place, or whose id the event does not know,
// discards the whole layout. It reads the size and the treasures from _field, so that must be set
// first.
List<DiggingEventMainViewController::TreasurePlaceData> DiggingEventMainViewController::PlaceTreasures(int seed) {
    List<TreasurePlaceData> placed;
    _placer.SetField(_field.FieldSize, seed);
    List<DiggingTreasureOnFieldCount> entries = _field.Treasures;
    const auto areaOf = [this](const DiggingTreasureOnFieldCount& entry) {
        const auto treasure = _event->Treasures.GetOr(entry.DiggingTreasure);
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

// Success is judged by number: entries of 2 and 1 expect 3 placed treasures, and a failed try
// returns none. Each try starts from the seed in progress.
bool DiggingEventMainViewController::TryPlaceRewards(List<TreasurePlaceData>& placed) {
    int expected = 0;
    for (const auto& entry : _field.Treasures) expected += entry.Count;
    for (int attempt = 0; attempt < MaxAttemptsForPlacing; ++attempt) {
        placed = PlaceTreasures(_progress->CurrentFieldSeed);
        if (placed.Count() == expected) {
            // Saving the seed that worked lets a later visit rebuild the same layout, and tells
            // ShowField that this field is already placed. After a failure the saved seed is left
            // as it was.
            _progress->CurrentFieldSeed = _placer.Seed;
            Save();
            return true;
        }
    }
    Log::Error("[DiggingEventMainViewController] Cannot Place Treasures");
    placed.Clear();
    return false;
}

// Makes one counter per treasure id, so entries that repeat an id add up: 2 and 1 become a single
// counter with a maximum of 3. It adds to counters that already exist, so _counters must be empty
// when a new field begins.
void DiggingEventMainViewController::CreateFoundTreasures() {
    for (const DiggingTreasureOnFieldCount& entry : _field.Treasures) {
        if (_counters.ContainsKey(entry.DiggingTreasure)) {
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

// Spreads the counters evenly around the middle, at most 200 apart, and shrinks them when the row
// is tight. With a width of 600 and four counters, the step is 150, the positions are -225, -75,
// 75 and 225, and the scale is 150 / 180, about 0.83. It also displays the counts, so it runs
// after they are final.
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

// Turns a layout into views and sorts the treasures by what saved progress has uncovered. The
// counters are made first, because treasures found earlier are added to them in the loop.
void DiggingEventMainViewController::CreateRewards(const List<TreasurePlaceData>& placed) {
    CreateFoundTreasures();
    _tutorialCell = {-1, -1};
    const Vector2 fieldSize = _view->FieldRt->Size();
    for (const TreasurePlaceData& place : placed) {
        // Not checked for null, because PlaceTreasures gives no layout that contains an unknown
        // treasure.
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
        // A treasure of one cell is found with a single tap, which suits the lesson. If the first
        // field has several, the last one placed is used.
        if (_fieldIndex == 0 && data->Size == Vector2Int(1, 1)) _tutorialCell = place.Cells[0];

        Vector2 mean{0, 0};
        bool isCovered = false;
        for (const Vector2Int cell : place.Cells) {
            mean += Vector2(cell);
            const int number = GetCellNumberForSave(cell);
            // Only covered cells are tracked. One of them is enough to keep the treasure hidden
            // and the field unfinished.
            if (_progress->OpenedCells.Contains(number)) continue;
            _treasureCells.Set(number, view);
            isCovered = true;
        }
        mean /= static_cast<float>(place.Cells.Count());
        // The treasure is anchored at the field's middle, so half the field's size is taken off.
        // For cells {1, 0} and {2, 0} in a field 756 wide with a side of 148, the mean x is 1.5
        // and the result is 222 + 74 - 378 + 8 = -74.
        const Vector2 centre{mean.x * _cellSide + _cellSide / 2 - fieldSize.x / 2 + FieldOffset / 2,
                             mean.y * _cellSide + _cellSide / 2 - fieldSize.y / 2 + FieldOffset / 2};
        if (isCovered) {
            view->Self().SetAnchoredPosition(centre);
        } else if (const auto counter = _counters.GetOr(place.TreasureId)) {
            // Every cell was dug before this field was laid, so the find goes straight to its
            // counter without the flight, sound or achievement of RevealTreasure.
            _view->MarkFound(data->TreasureImage, centre, view->Self().Size());
            _revealed.Add(view);
            view->SetToTargetFast(counter->TreasureImageRt);
            ++counter->Count;
        }
    }
    ArrangeFoundTreasures();
    _progress->PickaxesToOpenAll = CoveredTreasureCells();
}

// Returns the field's views to the pool and forgets them, leaving saved progress alone. The
// emptied _counters matter beyond that: ShowField reads them to tell whether an old field is still
// standing.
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

// Brings the window in line with saved progress: chests, strip, then the current field. It is used
// both for opening the window and for changing fields; isChangingField selects the animation.
Promise<> DiggingEventMainViewController::ShowField(bool isChangingField) {
    const Owner visit = _visit;
    if (!_showingFinalReward) HideRewards(true);
    for (int i = 0; i < _chests.Count(); ++i) SetChestVisual(i);

    const int fields = _data->DiggingFieldsData.Count();
    _fieldIndex = _progress->CurrentFieldIndex;
    // One field has nothing to fill towards until its chest is paid.
    const float fill = fields > 1 ? static_cast<float>(_fieldIndex) / static_cast<float>(fields - 1)
                                  : (_progress->ClaimedRewardsIndexes.Contains(0) ? 1.f : 0.f);
    // The strip fills over the gaps between chests: with five fields and index 2, it stands at 2 /
    // 4 = 0.5.
    _view->DiggingEventProgressView->SetProgressAmount(fill);

    // Once every chest is paid, the index is past the last field, so the old field just fades out.
    if (!_data->DiggingFieldsData.HasIndex(_fieldIndex)) {
        co_await _view->FadeField(0, false).While(visit);
        co_return;
    }
    // Read before TryPlaceRewards stores a seed, because the fade further down still needs to know
    // whether the field is new.
    const bool wasPlaced = _progress->CurrentFieldSeed != DiggingEventProgress::NoSeed;
    // A new field is due while the old one's counters still stand, so this call only takes the old
    // one away. The next call finds no counters and lays the new field.
    if (!wasPlaced && !_counters.IsEmpty()) {
        co_await _view->FadeField(0, false).While(visit);
        ClearField();
        co_return;
    }

    // Needed before building, as counters left over would have the new field's numbers added to
    // their maximum.
    ClearField();
    _field = _data->DiggingFieldsData[_fieldIndex];
    CreateField();
    // A field whose treasures fit nowhere keeps its tiles alone, with nothing to find; its chest is paid as it shows.
    if (List<TreasurePlaceData> placed; TryPlaceRewards(placed)) CreateRewards(placed);
    if (_fieldIndex > 0) SetChestVisual(_fieldIndex - 1);
    SetChestVisual(_fieldIndex);
    Save();

    // No digging until the animations are over.
    _view->SetFieldInteractable(false);
    List<Promise<>> shows;
    if (isChangingField) {
        _pickaxesFlight.OnChangeField();
        _view->SetFieldScaleForAnimation(_data->FieldStartScale);
    } else {
        _view->SetFieldScaleForAnimation(1);
        // A window opened on a chest beyond the strip's first ones shows it at once.
        if (!IsChestVisible(_fieldIndex)) _view->DiggingEventProgressView->MoveToChest(_fieldIndex, true, true);
    }
    shows.Add(_view->FadeField(1, wasPlaced));
    if (isChangingField) {
        // The strip went to its end when the chest was opened; it moves again only for a chest that is not in view,
        // so that it does not glide back and forth at every chest.
        if (!IsChestVisible(_fieldIndex)) _view->DiggingEventProgressView->MoveToChest(_fieldIndex, true, false);
        shows.Add(_view->AnimateFieldBubble(_data->FieldAnimationDurationUp, _data->FieldAnimationDurationDown,
                                            _data->FieldUpScale));
    }
    co_await Promises::All(shows).While(visit);
    _view->SetFieldInteractable(true);
    // Pays at once when nothing covered is left to find. That also serves a game closed between
    // the last dig, which OnCellClick saves, and the payment, which GiveRewards saves.
    co_await CheckWin();
}

// Emptying _treasureCells is what makes CheckWin see a cleared field; the win then runs its normal
// course, with bursts, payment and saving.
Promise<> DiggingEventMainViewController::FastWin() {
    for (const auto& treasure : std::exchange(_treasures, {})) {
        if (treasure) ObjectPool::Recycle(treasure->Self());
    }
    _treasureCells.Clear();
    co_await CheckWin();
}

// Only the views go. _treasureCells and the opened cells in progress stay as they were, so no win
// follows and the covers return when the field is next laid.
void DiggingEventMainViewController::RevealCurrentField() {
    for (const auto& cell : _cells.Values()) ObjectPool::Recycle(cell->Self());
    for (const auto& shadow : _shadows.Values()) ObjectPool::Recycle(shadow->Self());
    _cells.Clear();
    _shadows.Clear();
}

// The seed held by the placer, which is not necessarily the one saved in progress.
int DiggingEventMainViewController::GetCurrentSeed() const {
    return _placer.Seed;
}

}  // namespace Code
