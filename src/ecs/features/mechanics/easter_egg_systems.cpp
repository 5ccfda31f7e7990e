/*
 * Places eggs on cells, makes those that become available pulse, and carries a collected egg into
 * its basket. The click system books an egg in its basket's ReceivedEggData, then replaces that
 * list once the lift animation ends, which wakes the entry system. That system empties the list
 * and saves an egg before flying it, so the saved amount runs ahead of what the player sees and
 * leaving in mid-flight loses no credited egg. Cell indices tie the two contexts together.
 */
#include "ecs/features/mechanics/easter_egg_systems.h"

#include "ecs/level_context.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "events/book/book_event.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "ui/audio/audio_controller.h"
#include "views/level/board/fly_golden_cell_view.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/mechanics/easter_basket_level_view.h"

namespace Code {
namespace {

/// A curve from an egg to its basket that bulges to one side.
struct EggFlight {
    EggFlight(Vector2 egg, Vector2 basket, float bulge) : Start(egg), End(basket) {
        const Vector2 away = Normalized(egg - basket);
        // Steps sideways from the egg, at right angles to the flight, with the sign picked so that
        // the bend never lies above the egg. From (0, 0) to a basket at (4, 0) with a bulge of 1,
        // away is (-1, 0) and Bend is (0, -1); the mirrored flight also dips below.
        Bend = egg + bulge * (egg.x < basket.x ? Vector2(-away.y, away.x) : Vector2(away.y, -away.x));
    }

    // Bend is both inner control points, so the curve leaves the egg heading straight for it.
    Vector2 At(float t) const { return Bezier::CubicLerp(Start, Bend, Bend, End, t); }

    // Adds up short chords to approximate the curve's length. A path about 5 cells long takes
    // about half a second, so far and near eggs fly at a like pace.
    float Seconds() const {
        constexpr float SecondsPerCell = 0.1f;
        float length = 0;
        for (int i = 0; i < 99; ++i) length += Distance(At(i / 100.0f), At((i + 1) / 100.0f));
        return length * SecondsPerCell;
    }

    Vector2 Start, Bend, End;
};

}  // namespace

REGISTER_SERVICE(SetupEasterEggsSystem);
REGISTER_SERVICE(AnimateReadyEasterEggsSystem);
REGISTER_SERVICE(ProcessEasterEggsClickSystem);
REGISTER_SERVICE(ProcessEasterBasketEggEntrySystem);

void SetupEasterEggsSystem::Execute() {
    const LevelContext& level = _board.Level;
    // The exchange stands last: short-circuiting leaves _isDone false until the level data are
    // there, so an early run does not use up the one deal.
    if (!level.isEasterEggs() || !level.hasLevelData() || std::exchange(_isDone, true)) return;
    const LevelData& data = *level.LevelData();
    const int fillCount = EcsExtensions::GetContainerFillCount(data);

    if (EcsExtensions::IsHalloweenCauldron(level)) {
        // All ingredients go to the first basket index, and the ingredient's type travels as the
        // sprite index; Receive casts it back to find the field size.
        for (const HalloweenIngredientPlacement& ingredient : data.HalloweenIngredientPlacements) {
            for (const int cell : ingredient.CellIndices) {
                Place(cell, static_cast<int>(ingredient.Type), data.EasterBasketIndices.First());
            }
        }
    } else if (fillCount < 1 || level.BookEvent()->Data->EggSprites.Count() < fillCount) {
        Log::Error(Format("There is no sprites for easter eggs count = {0}", fillCount));
    } else {
        // Consecutive eggs fill one basket, and the basket list is stepped by a whole footprint.
        // With 3 eggs to a basket of 2 by 2 cells, egg 7 takes entry 7 / 3 * 4 = 8 and sprite 7 %
        // 3 = 1. The check above keeps fillCount from being zero in these divisions.
        const int footprint = data.EasterBasketSize.x * data.EasterBasketSize.y;
        for (int egg = 0; egg < data.EasterEggsIndices.Count(); ++egg) {
            const int basketKey = data.EasterBasketIndices.GetOr(egg / fillCount * footprint, -1);
            Place(data.EasterEggsIndices[egg], egg % fillCount, basketKey);
        }
    }
}

void SetupEasterEggsSystem::Place(int cellIndex, int spriteIndex, int basketKey) {
    const auto cell = _board.Cells.GetEntityWithCellIndex(cellIndex);
    if (cell && !cell->isUnlockedArrow())
        cell->ReplaceEasterEggSpriteIndex(spriteIndex)->ReplaceEasterEggBasketIndex(basketKey);
}

void AnimateReadyEasterEggsSystem::Execute() {
    LevelContext& level = _board.Level;
    if (!level.hasCheckEasterEggs() || !level.CheckEasterEggs() || !level.LevelData()->UseEasterBaskets) return;
    // Consumes the request, so the scan below runs once for each time it is raised.
    level.ReplaceCheckEasterEggs(false);
    for (const int index : level.LevelData()->EasterEggsIndices) {
        const auto egg = _board.Cells.GetEntityWithCellIndex(index);
        if (!egg || !egg->hasLevelArrowView() || egg->isUnlockedArrow() || egg->isArrowFlying()) continue;
        // Add comes after the availability test: a blocked egg stays out of _ready and can pulse
        // at a later check, while one already in the set does not pulse again before TearDown.
        if (!EcsExtensions::IsEggAvailable(*egg, level, _board.Cells) || !_ready.Add(index)) continue;
        egg->LevelArrowView()->AnimateEggReady();
        OnEggOpened.Raise(egg);
    }
}

ProcessEasterEggsClickSystem::ProcessEasterEggsClickSystem() {
    // One egg can set off both triggers; _collected keeps it from being booked twice.
    Watch(_board.Cells, LevelImageMatcher::ArrowFlying.Added());
    Watch(_board.Cells, LevelImageMatcher::ArrowToExplode.Removed());
}

void ProcessEasterEggsClickSystem::React(const List<Handle<LevelImageEntity>>& eggs) {
    for (const auto egg : eggs) {
        const auto basket = _baskets.GetEntityWithCellIndex(egg->EasterEggBasketIndex());
        if (!basket || !_collected.Add(egg->CellIndex())) continue;
        // Adding to the list in place raises no event, so the entry system sleeps until the copy
        // is put in after the animation. If another egg of this basket finishes first, its
        // replacement hands over this one too, and the later replacement may carry an empty list.
        basket->ReceivedEggData().Add({egg->EasterEggSpriteIndex(), egg->CellIndex()});
        egg->LevelArrowView()->AnimateEggClick().Then(egg, [this, egg, basket] {
            basket->ReplaceReceivedEggData(List(basket->ReceivedEggData()));
            egg->isArrowFlying(false);
            _board.RequestRechecks();
        });
    }
}

// Eggs booked on a basket that fails this test stay in its list, for a later replacement or for
// TearDown to credit.
bool ProcessEasterBasketEggEntrySystem::Filter(Basket basket) const {
    return basket->hasEasterBasketView() && basket->hasEasterBasketEggsIndices();
}

void ProcessEasterBasketEggEntrySystem::React(const List<Basket>& baskets) {
    for (const Basket basket : baskets) {
        while (!basket->ReceivedEggData().IsEmpty()) Receive(basket, Credit(*basket));
    }
}

void ProcessEasterBasketEggEntrySystem::TearDown() {
    ObjectPool::RecycleAll(_inFlight);
    // Their cells are saved as open already.
    for (const auto basket : _baskets.GetGroup(EasterBasketsMatcher::ReceivedEggData)) {
        while (!basket->ReceivedEggData().IsEmpty()) Credit(*basket);
    }
}

ReceivedEggData ProcessEasterBasketEggEntrySystem::Credit(EasterBasketsEntity& basket) {
    const ReceivedEggData egg = basket.ReceivedEggData().RemoveLast();
    EasterBasketData& saved = _board.Level.LevelProgress()->EasterBaskets[basket.CellIndex()];
    // The increment comes first, so the entity and the save get the same number: a saved 2 becomes
    // 3 in both.
    basket.ReplaceEggsAmount(++saved.CurrentAmount);
    saved.EggsSpriteIndices.Add(egg.SpriteIndex);
    basket.EasterBasketEggsIndices().Add(egg.SpriteIndex);
    _board.PlayerData.Save();
    return egg;
}

Promise<> ProcessEasterBasketEggEntrySystem::Receive(Basket basket, ReceivedEggData data) {
    const auto egg = _board.Cells.GetEntityWithCellIndex(data.EggCellIndex);
    const auto view = basket->EasterBasketView();
    // Taken once at the start, so that both waits hang on the use of the view in which the egg set
    // out.
    const Owner use = view->CurrentUse();
    // Credit has counted this egg already, so at an amount of 3 it gets place 2. Read before the
    // first wait, because other eggs may raise the amount during the flight.
    const int place = basket->EggsAmount() - 1;
    Vector2 start = egg->GridPosition();
    if (EcsExtensions::IsHalloweenCauldron(_board.Level)) {
        // Moves from the egg's cell to the middle of the ingredient: a field of 2 by 2 cells adds
        // (0.5, 0.5).
        start += Vector2(GetFieldSize(static_cast<HalloweenIngredientType>(data.SpriteIndex)) - 1) / 2.0f;
    }
    egg->ReplaceAnimatingEggToBasket(basket->CellIndex());
    co_await AnimateEggToBasket(start, *basket).While(use);

    _board.Audio.PlayFieldComboSound(true, false, false);
    const auto slot = view->SlotFor(place, data.SpriteIndex, _board.Level.BookEvent()->Data->EggSprites);
    co_await view->SetEggSpriteWithAnimation(slot.Sprite, slot.Index).While(use);

    // The mark must go before the query below, or this egg would find itself still on its way.
    egg->RemoveAnimatingEggToBasket();
    // The amount is full as soon as the last egg is credited, perhaps with several in the air. If
    // eggs 2 and 3 of 3 fly together, the first to land sees the other's mark and stops; the
    // second fills the basket.
    const bool isFull = basket->EggsAmount() == EcsExtensions::GetContainerFillCount(*_board.Level.LevelData());
    if (!isFull || !_board.Cells.GetEntitiesWithAnimatingEggToBasket(basket->CellIndex()).IsEmpty()) co_return;
    view->SetFilledState();
    basket->isEasterBasketFilled(true);
}

Promise<> ProcessEasterBasketEggEntrySystem::AnimateEggToBasket(Vector2 start, const EasterBasketsEntity& basket) {
    // The bulge is a tenth of the camera size, so the curve keeps its look at different zooms.
    const EggFlight path(start, basket.EasterBasketView()->Self().Position(), 0.1f * _board.CameraView().CameraSize());
    const auto fly =
        _inFlight.Add(ObjectPool::CreatePoolAndSpawn(Template<FlyGoldenCellView>::Default(), nullptr, start));
    fly->SetSprite({});
    fly->SetOrder(basket.EggsAmount() + 1);
    fly->Self().SetLocalScale(0);
    // Takes path by value, since the tween calls this after the function has returned.
    const auto place = [fly, path](float t) { fly->Self().SetPosition(path.At(t)); };
    return Tweens::Sequence(fly->CurrentUse())
        .Append(Tweens::Value(fly, 0.0f, 1.0f, path.Seconds(), place).SetEase(Ease::Linear))
        .Join(Tweens::Scale(fly->Self(), 1, 0.5f).SetEase(Ease::OutBack))
        .OnComplete(this, [this, fly] {
            fly->ClearTrail();
            // A view left in the list after its return to the pool would be recycled again by
            // TearDown.
            _inFlight.Remove(fly);
            ObjectPool::Recycle(fly);
        });
}

}  // namespace Code
