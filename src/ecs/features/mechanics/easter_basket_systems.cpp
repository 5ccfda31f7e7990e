/*
 * Runs the containers that gather eggs on the board, which are baskets or Halloween cauldrons. One
 * system gives each waiting container a view and draws the eggs it holds. The touch system turns a
 * tap on its cells into a click mark, and the click system acts on that mark: a container short of
 * eggs shows a text, and a full one opens, a basket with a burst around it and a cauldron with a
 * free magnet. The cell index ties a container to its footprint, its eggs in flight and its saved
 * progress.
 */
#include "ecs/features/mechanics/easter_basket_systems.h"

#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_breaking.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "engine/text/localization.h"
#include "events/book/book_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/grid_mean.h"
#include "levels/data/level_data.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/mechanics/halloween_cauldron_level_view.h"

namespace Code {
namespace {

// Cells are numbered row by row: at a width of 7, index 17 is x = 17 % 7 = 3 and y = 17 / 7 = 2.
Vector2Int PointOf(int cellIndex, const LevelData& data) {
    return {cellIndex % data.Width, cellIndex / data.Width};
}

// Its cells follow its key cell in the level's list.
List<Vector2Int> FootprintOf(const EasterBasketsEntity& basket, const LevelData& data) {
    const int first = data.EasterBasketIndices.IndexOf(static_cast<short>(basket.CellIndex()));
    List<Vector2Int> points;
    // For a size of 2 by 2 and a key cell at place 4 of the list, places 4 to 7 are read. Places
    // past the list's end are skipped.
    for (int i = first; i < first + data.EasterBasketSize.x * data.EasterBasketSize.y; ++i) {
        if (data.EasterBasketIndices.HasIndex(i)) points.Add(PointOf(data.EasterBasketIndices[i], data));
    }
    return points;
}

bool AwaitsEggs(const EasterBasketsEntity& basket, const LevelImageContext& cells) {
    return !cells.GetEntitiesWithAnimatingEggToBasket(basket.CellIndex()).IsEmpty();
}

}  // namespace

REGISTER_SERVICE(CreateEasterBasketViewsSystem);
REGISTER_SERVICE(ProcessEasterBasketTouchSystem);
REGISTER_SERVICE(ProcessEasterBasketClickSystem);

void CreateEasterBasketViewsSystem::Execute() {
    if (!_board.Level.isEasterEggs() || _board.Level.isLevelOver()) return;
    for (const auto basket : _waiting) {
        basket->isNeedRefreshView(false);
        basket->ReplaceEasterBasketView(SpawnView());
        const List<Vector2Int> footprint = FootprintOf(*basket, *_board.Level.LevelData());
        // The view sits at the middle of its cells: for (3, 2), (4, 2), (3, 3) and (4, 3) that is
        // (3.5, 2.5).
        basket->EasterBasketView()->Self().SetLocalPosition(PositionExtensions::Mean(footprint));
        Fill(*basket);
    }
}

void CreateEasterBasketViewsSystem::TearDown() {
    // A container that has opened no longer holds its view, so it is passed over here; the end of
    // the opening animation disposes that one.
    for (const auto basket : _baskets.GetGroup(Basket::EasterBasketView)) basket->EasterBasketView()->Dispose();
}

Handle<EasterBasketLevelView> CreateEasterBasketViewsSystem::SpawnView() const {
    if (EcsExtensions::IsHalloweenCauldron(_board.Level)) return _factory.GetHalloweenCauldronView();
    const BookEventData& book = *_board.Level.BookEvent()->Data;
    const auto view = _factory.GetEasterBasketView();
    view->SetSprite(book.BasketSpriteFront, book.BasketSpriteBack);
    return view;
}

void CreateEasterBasketViewsSystem::Fill(EasterBasketsEntity& basket) const {
    EasterBasketLevelView& view = *basket.EasterBasketView();
    // The view is cleared and all eggs are placed anew, so a refresh does not depend on what was
    // drawn before.
    view.Reset();
    const List<int>& eggs = basket.EasterBasketEggsIndices();
    for (int place = 0; place < eggs.Count(); ++place) {
        const auto slot = view.SlotFor(place, eggs[place], _board.Level.BookEvent()->Data->EggSprites);
        if (slot.Sprite) view.SetEggSprite(slot.Sprite, slot.Index);
    }
    // The loop above only draws; the filled state follows from EggsAmount matching the level's
    // fill count exactly.
    if (basket.EggsAmount() != EcsExtensions::GetContainerFillCount(*_board.Level.LevelData())) return;
    view.SetFilledState();
    basket.isEasterBasketFilled(true);
}

bool ProcessEasterBasketTouchSystem::Filter(Handle<InputEntity>) const {
    const InputContext& input = _board.Input;
    return input.hasTouchEndPosition() && input.hasTouchStartPosition() && input.isValidTouch();
}

void ProcessEasterBasketTouchSystem::React(const List<Handle<InputEntity>>&) {
    if (_board.Input.isDragStarted() || !_board.Level.isEasterEggs()) return;
    const Vector2Int start = _board.CameraView().CellAt(_board.Input.TouchStartPosition());
    const Vector2Int end = _board.CameraView().CellAt(_board.Input.TouchEndPosition());
    for (const auto basket : _baskets.GetGroup(EasterBasketsMatcher::CellIndex)) {
        const List<Vector2Int> footprint = FootprintOf(*basket, *_board.Level.LevelData());
        // Either end of the touch is enough, so a finger that lands on the basket and lifts beside
        // it still counts. The first basket touched ends the search, even when it takes no click.
        if (!footprint.Contains(start) && !footprint.Contains(end)) continue;
        if (!basket->isUnlockedBasket() && !AwaitsEggs(*basket, _board.Cells)) basket->isEasterBasketClick(true);
        return;
    }
}

void ProcessEasterBasketClickSystem::Execute() {
    for (const auto basket : _clicked) {
        // The click mark stays on, so the tap is answered on a later pass. Eggs in flight are
        // tested here as well as at the touch, since one may set out between the two.
        if (MustWait(*basket)) continue;
        basket->isEasterBasketClick(false);
        const int fillCount = EcsExtensions::GetContainerFillCount(*_board.Level.LevelData());
        if (basket->EggsAmount() != fillCount) {
            ShowNotFull(*basket, fillCount);
        } else if (!EcsExtensions::IsHalloweenCauldron(_board.Level)) {
            Explode(*basket);
            Open(*basket);
        } else if (_boosters.TryUseFreeMagnet()) {
            // Reached only when the free magnet was granted. Otherwise the cauldron stays full and
            // closed, and as its click is already spent, it takes another tap to try again.
            Open(*basket);
        }
    }
}

bool ProcessEasterBasketClickSystem::MustWait(const EasterBasketsEntity& basket) const {
    const InputContext& input = _board.Input;
    return AwaitsEggs(basket, _board.Cells) ||
           (input.hasTutorialAllowedArrow() && !input.TutorialAllowedArrow().Contains(basket.GridPosition()));
}

void ProcessEasterBasketClickSystem::ShowNotFull(const EasterBasketsEntity& basket, int fillCount) const {
    const auto window = _scene.TryGetObject<FloatingTextWindow>();
    if (!window) return;
    const BookEventData& book = *_board.Level.BookEvent()->Data;
    const bool isCauldron = EcsExtensions::IsHalloweenCauldron(_board.Level);
    const std::string& term = isCauldron ? book.HalloweenCauldronClickTerm : book.EasterBasketClickTerm;
    const Vector2 above = basket.EasterBasketView()->Self().Position() + Vector2(0, 0.5f);
    const Vector2 point = _board.CameraView().PictureCamera().WorldToViewportPoint(above);
    window->ShowText(point.x, point.y, Localization::TranslateCount(term, fillCount), 1);
}

void ProcessEasterBasketClickSystem::Explode(const EasterBasketsEntity& basket) {
    const LevelData& data = *_board.Level.LevelData();
    const int radius = data.EasterBasketExplodeRadius;
    // Offsets count from the basket's grid position and reach the radius beyond each side. A 2 by
    // 2 basket with radius 1 covers -1 to 2 both ways, 16 cells with its own among them.
    for (int x = -radius; x < data.EasterBasketSize.x + radius; ++x) {
        for (int y = -radius; y < data.EasterBasketSize.y + radius; ++y) {
            const auto hit = _board.Cells.GetEntityWithGridPosition(basket.GridPosition() + Vector2Int(x, y));
            // An egg waits for the player's tap: opened by the burst, it would reach no basket, and its own basket
            // could never fill.
            if (!hit || hit->isUnlockedArrow() || hit->isArrowFlying() || hit->hasEasterEggBasketIndex()) continue;
            EcsExtensions::BurstArrow(_board, hit, false);
            EcsExtensions::InvokeOnCellUnlocked(_board, hit);
        }
    }
    _board.Audio.PlayBombBoosterSound();
    // Asked for once, after all the arrows have burst, rather than for each of them.
    _board.RequestRechecks();
}

void ProcessEasterBasketClickSystem::Open(EasterBasketsEntity& basket) {
    EasterBasketData& saved = _board.Level.LevelProgress()->EasterBaskets[basket.CellIndex()];
    saved.IsUnlocked = true;
    saved.EggsSpriteIndices.Clear();
    // Progress is saved before the animation starts, so the opening is kept even if the level is
    // left while it plays.
    _board.PlayerData.Save();

    // Taken before RemoveEasterBasketView, after which the entity no longer leads to the view.
    // From then on the callback below holds it and disposes it once the opening has played.
    const auto view = basket.EasterBasketView();
    basket.isUnlockedBasket(true);
    basket.isCleanup(true);
    basket.RemoveEasterBasketView();
    view->ResetFilledState();
    view->PlayOpening().Then(view->CurrentUse(), [view] { view->Dispose(); });
}

}  // namespace Code
