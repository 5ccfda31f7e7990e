/*
 * Draws one cell of the board from a square, pooled arrows and a few parts made on demand. Setters
 * gather flags and sprites in `_kind` and the skin's pictures in fields, and nothing of the kind
 * shows until `UpdateView` hides the old parts and `DrawKind` picks one look from the flags.
 * Sorting orders take a path of their own: a row gives the square's order, and `ApplyOrders`
 * spreads it over the parts and arrows. `Dispose` undoes what one use has changed, because the
 * same view serves another cell later.
 */
#include "views/level/board/level_arrow_view.h"

#include "content/data/skin.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/connector_view.h"
#include "views/level/board/level_arrow_and_shadow.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

using enum ArrowCellFlags;

constexpr float ArrowRotationUp = 0;
constexpr float ArrowRotationDown = 180;
constexpr float ArrowRotationLeft = 90;
constexpr float ArrowRotationRight = -90;
// Indexed by `GetRotationIndex`, so the entries have to stay in the order of the values of
// `ArrowDirection`.
constexpr float ArrowRotations[] = {ArrowRotationUp, ArrowRotationDown, ArrowRotationLeft, ArrowRotationRight};

constexpr float DefaultYOffset = -0.08f;
constexpr float PumpBombYOffset = -0.14f;
constexpr float PumpBombScale = 1.34f;
constexpr float IngredientScale = 0.8f;
constexpr float EggScale = 0.845f;
const Vector2 DecorationOffset{0, 0.03f};

// Sorting orders, counted from the square's.
constexpr int DecorationOrder = 1;
constexpr int ArrowOrder = 2;
constexpr int ShadowOrder = 3;
constexpr int QuestionOrder = 4;
constexpr int TopOrder = 5;
/// The parts made on first use, by the places in the frame that the view sets aside for them.
constexpr int DecorationPart = 0;
constexpr int TopPart = 1;
constexpr int QuestionPart = 2;
constexpr int HintGlowPart = 3;
// `Build` sets aside this many places, so it has to grow with any new part, or that part's place
// would fall outside them.
constexpr int LaterParts = 4;
// A row's own parts span from one below the square to `TopOrder`, 5 above it, so ten orders keep
// neighbouring rows from mixing: row 0 takes 999 to 1005 and row 1 takes 989 to 995.
constexpr int OrdersPerRow = 10;
constexpr int RaisedOrder = 500;

// Hidden at first, as asking for a part need not mean showing it: `SetConnectors` wants only the
// top sprite's node, as a parent.
SpriteRenderer& AddHiddenSprite(Node& parent, std::string name) {
    SpriteRenderer& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    renderer.SetEnabled(false);
    return renderer;
}

void Show(SpriteRenderer& renderer, const Sprite& sprite) {
    renderer.SetSprite(sprite);
    renderer.SetEnabled(true);
}

}  // namespace

REGISTER_TEMPLATE(LevelArrowView);

Rect LevelArrowView::FaceAround(Vector2 cell) {
    // The tile's picture holds its face 0.56 of a cell above its middle and 0.405 below, drawn at the square's place.
    constexpr float Above = 0.56f + DefaultYOffset;
    // The offset is negative, so it shortens the reach above to 0.48 and lengthens the one below
    // to 0.485. The face of a cell at height 2 runs from 1.515 to 2.48.
    constexpr float Below = 0.405f - DefaultYOffset;
    constexpr float Half = MetaCameraView::TileFace / 2;
    return Rect::Between(cell - Vector2(Half, Below), cell + Vector2(Half, Above));
}

void LevelArrowView::Build() {
    _cellSprite = Self().AddChild("Square").SetLocalPosition({0, DefaultYOffset}).Add<SpriteRenderer>();
    _arrowContainer = Self().AddChild("Arrows");
    _laterPlaces = Drawable::SetAsidePlaces(LaterParts);
}

// A board's views wait in their pool by the hundred, and most cells never show these parts: each is made when its view
// first shows it, at the orders of its row and in the place in the frame that the view set aside for it, and kept for
// the view's next uses.
SpriteRenderer& LevelArrowView::Part(Handle<SpriteRenderer>& part, Node& parent, const char* name, int order,
                                     int place) {
    if (part) return *part;
    part = AddHiddenSprite(parent, name);
    part->TakePlace(_laterPlaces + place);
    // Without a row yet there is no order to count from; the first `ApplyOrders` will reach the
    // part, since it covers the parts that exist by then.
    if (_cellOrder) part->SortingOrder = *_cellOrder + order;
    return *part;
}

SpriteRenderer& LevelArrowView::Decoration() {
    // Read before `Part` fills the handle, since afterwards a new part looks the same as a kept
    // one.
    const bool isNew = !_decorationSprite;
    SpriteRenderer& decoration = Part(_decorationSprite, Self(), "Decoration", DecorationOrder, DecorationPart);
    if (isNew) decoration.Self().SetLocalPosition(DecorationOffset);
    return decoration;
}

SpriteRenderer& LevelArrowView::Top() {
    return Part(_topSprite, Self(), "Top", TopOrder, TopPart);
}

SpriteRenderer& LevelArrowView::Question() {
    const bool isNew = !_questionSprite;
    SpriteRenderer& question = Part(_questionSprite, Self(), "Question", QuestionOrder, QuestionPart);
    if (isNew) {
        question.SetSprite(Sprite("board/question"));
        // `SetSkin` may have run before this part existed, so it left the values in fields for
        // this moment.
        question.Self().SetLocalScale(_questionScale).SetLocalPosition(_questionOffset);
    }
    return question;
}

SpriteRenderer& LevelArrowView::HintGlow() {
    const bool isNew = !_hintGlow;
    // Under the square, which covers all of it but the rim that rings the cell.
    SpriteRenderer& glow = Part(_hintGlow, _cellSprite->Self(), "HintGlow", -1, HintGlowPart);
    if (isNew) glow.SetSprite(Sprite("board/hint_glow"));
    return glow;
}

void LevelArrowView::Dispose() {
    _hintMark.Hide();
    for (const Tween& tween :
         {_hintTween, _freeGlowTween, _destroyTween, _trailTween, _secretTween, _bombTween, _eggSeq})
        tween.Kill();
    _scaleTween.Kill(true);
    _refusalTween.Kill(true);
    // Drops flags and sprites together, so that the next cell does not draw as the last one's bomb
    // or egg. The skin's pictures stay until the next `SetSkin`.
    _kind = {};
    // `UpdateView` resets the square's scale but not its position, so the shift that a pumpkin
    // bomb or an egg gave it is taken back here.
    _cellSprite->Self().SetLocalPosition({0, DefaultYOffset}).SetLocalScale(1);
    SetDefaultArrowSizeValues();
    KillTrail();
    RemoveConnector();
    ObjectPool::RecycleAll(_arrows);
    // Goes last, as the pool may hand the node out again from here on.
    ObjectPool::Recycle(Self());
}

// A direction past the real ones counts as index 0, which keeps the read of `ArrowRotations`
// within its four entries.
int LevelArrowView::GetRotationIndex() const {
    return _arrowDirection < ArrowDirection::Length ? static_cast<int>(_arrowDirection) : 0;
}

// Sets only the main offset and the tint. `SetSkin` and `ApplyOrders` give sprites, rotation and
// orders to the arrows already in the list, so both have to run after the arrows are added.
void LevelArrowView::AddArrowView(Vector2 offset, Color color) {
    const auto arrow = _arrows.Add(ObjectPool::CreatePoolAndSpawn<LevelArrowAndShadow>(_arrowContainer));
    arrow->SetMainOffset(offset);
    arrow->SetColor(DarkenedAgainst(color, SquareColor, LeastArrowContrast));
}

void LevelArrowView::SetColor(Color color) {
    for (const auto& arrow : _arrows) arrow->SetColor(DarkenedAgainst(color, SquareColor, LeastArrowContrast));
}

void LevelArrowView::SetSkin(const Skin& skin, ArrowDirection direction) {
    _arrowDirection = direction;
    _cellSecret = skin.Secret;
    _trailOffsets = skin.TrailOffsets;
    _trailLifetime = skin.TrailLifetime;
    _widthScale = skin.TrailWidthScale;

    const int index = GetRotationIndex();
    float rotation = 0;
    // A default skin has one arrow picture, which is turned to the direction. A directional skin
    // has a picture for each direction, so its rotation stays 0.
    if (const auto single = skin.SkinBase.As<DefaultSkinBase>()) {
        _cellDefault = single->Default;
        _cellGolden = single->Golden;
        _arrow = single->Arrow;
        rotation = ArrowRotations[index];
    } else if (const auto directional = skin.SkinBase.As<DirectionalSkinBase>()) {
        _cellDefault = directional->Default.GetOr(index);
        _cellGolden = directional->Golden.GetOr(index);
        _arrow = directional->Arrow.GetOr(index);
    }

    for (const auto& arrow : _arrows) {
        arrow->SetRotation(rotation);
        // The shadow is chosen by direction under either kind of skin, because `SetRotation` turns
        // the arrow and not the shadow.
        arrow->SetSprites(_arrow, skin.ArrowShadows.GetOr(index));
        arrow->SetSkinOffset(skin.ArrowOffsets.GetOr(index, {0, 0}));
    }
    _questionScale = skin.QuestionMarkScale;
    _questionOffset = skin.QuestionMarkOffsets.GetOr(index, {0, 0});
    if (_questionSprite) _questionSprite->Self().SetLocalScale(_questionScale).SetLocalPosition(_questionOffset);
}

// Replaces the pictures that `SetSkin` gave the arrows but keeps their rotation, so it has to come
// after `SetSkin`.
void LevelArrowView::SetBigArrowSprites(const List<Sprite>& shadows, const Sprite& arrow) {
    for (const auto& child : _arrows) child->SetSprites(arrow, shadows.GetOr(GetRotationIndex()));
}

// The scales change at once, while the draw mode and sprite size reach the square only at the next
// `UpdateView`.
void LevelArrowView::SetDefaultArrowSizeValues() {
    _arrowContainer->SetLocalScale(1);
    Self().SetLocalScale(1);
    DrawMode = SpriteDrawMode::Simple;
    SpriteSize = ViewScale = {1, 1};
}

void LevelArrowView::SetDecorationVertical(bool isVertical) {
    _kind.IsDecorationVertical = isVertical;
}

void LevelArrowView::SetTimerCell(const Sprite& cell) {
    _kind.Timer = cell;
    SetFlags(Timer);
}

void LevelArrowView::SetBombCell(const Sprite& cell, BombCellType type) {
    _kind.Bomb = cell;
    // A pumpkin keeps `Bomb` as well, because `DrawKind` branches on that flag and `BombEvent`
    // only adds the larger, pulsing look.
    SetFlags(type == BombCellType::Pumpkin ? Bomb | BombEvent : Bomb);
}

void LevelArrowView::SetHalloweenIngredient(const Sprite& ingredient, Vector2Int size, bool isMainCell) {
    _kind.Egg = ingredient;
    _kind.IngredientSize = size;
    // The main cell also counts as an egg, which leads `DrawKind` to `DrawEgg`; the group's other
    // cells draw no square at all.
    SetFlags(isMainCell ? HalloweenIngredient | EasterEgg : HalloweenIngredient);
}

void LevelArrowView::SetEasterEgg(const Sprite& egg) {
    _kind.Egg = egg;
    SetFlags(EasterEgg);
}

void LevelArrowView::SetGolden(const Template<ParticleView>& goldTrail, const Sprite& cell) {
    _kind.GoldTrail = goldTrail;
    _kind.Golden = cell;
    SetFlags(Golden);
}

void LevelArrowView::SetIsEvent(bool isEvent, const Sprite& cell, const Sprite& decorationVertical,
                                const Sprite& decorationHorizontal, const Template<ParticleView>& trail) {
    _kind.Event = cell;
    _kind.DecorationVertical = decorationVertical;
    _kind.DecorationHorizontal = decorationHorizontal;
    _kind.EventTrail = trail;
    SetFlags(ArrowCellFlags::Event, isEvent);
}

void LevelArrowView::SetLong(const Sprite& sprite, bool isMain) {
    // Shares its field with `SetIsEvent`, so of the two calls on one cell the later one decides
    // the sprite.
    _kind.Event = sprite;
    _kind.IsLongMain = isMain;
    SetFlags(Long);
}

void LevelArrowView::SetHardSecret(const Sprite& cell) {
    _kind.HardSecret = cell;
    SetFlags(HardSecret);
}

void LevelArrowView::SetSecret(bool isSecret) {
    SetFlags(isSecret ? Hidden : Hidden | HardSecret, isSecret);
}

void LevelArrowView::SetFlags(ArrowCellFlags flags, bool isSet) {
    _kind.Flags = isSet ? ArrowClasses::AddFlags(_kind.Flags, flags) : ArrowClasses::ClearFlags(_kind.Flags, flags);
}

void LevelArrowView::SetConnectors(const Sprite& sprite, Vector2 position, float degrees,
                                   const Template<ConnectorView>& connector) {
    if (!sprite) return;
    _connector = ObjectPool::CreatePoolAndSpawn(connector, Top().Self(), position, degrees);
    _connector->Renderer->SetSprite(sprite);
    // Counted from the row's resting order, so the row has to be set first: in row 0 this is 1000
    // + 5 + 100 = 1105. Raising the cell later does not move the connector.
    _connector->Renderer->SortingOrder = _defaultCellOrder + TopOrder + ConnectorAdditionalOrder;
}

void LevelArrowView::RemoveConnector() {
    // The handle is cleared along the way, so that the view does not hold on to a connector that
    // the pool may give to another cell.
    ObjectPool::Recycle(std::exchange(_connector, nullptr));
}

void LevelArrowView::ApplyArrowOffsets() {
    for (const auto& arrow : _arrows) arrow->ApplyOffsets();
}

void LevelArrowView::UpdateView() {
    // Hidden first, so that a part of the former look does not linger; the branch taken in
    // `DrawKind` shows again what it needs. The hint's glow is not touched.
    for (const auto& extra : {_questionSprite, _decorationSprite, _topSprite}) {
        if (extra) extra->SetEnabled(false);
    }
    _cellSprite->Self().SetLocalScale(1);
    _cellSprite->SetDrawMode(DrawMode);
    _cellSprite->SetSize(SpriteSize);
    DrawKind();
}

// A cell can carry several flags, and the first branch that matches wins, so their order is a
// ranking. A golden cell that is hidden shows its golden square with a question mark and no
// arrows; once uncovered, the next draw reaches the golden branch and the arrows appear.
void LevelArrowView::DrawKind() {
    const Sprite& golden = _kind.Golden ? _kind.Golden : _cellGolden;
    if (Is(HalloweenIngredient) && !Is(EasterEgg)) {
        DrawCell(nullptr, false);
    } else if (Is(Bomb)) {
        DrawBomb();
    } else if (Is(Timer)) {
        DrawCell(_kind.Timer, false);
    } else if (Is(Hidden)) {
        DrawCell(Is(HardSecret) ? _kind.HardSecret : Is(Golden) ? golden : _cellSecret, false);
        Question().SetEnabled(true);
    } else if (Is(HardSecret)) {
        DrawCell(_kind.HardSecret, false);
    } else if (Is(Golden)) {
        DrawCell(golden, true);
        if (Is(ArrowCellFlags::Event)) DrawEventDecoration();
    } else if (Is(ArrowCellFlags::Event)) {
        DrawCell(_kind.Event ? _kind.Event : _cellDefault, true);
        DrawEventDecoration();
    } else if (Is(Long)) {
        // The main cell keeps the plain square and its arrows and lays the long sprite on top,
        // while the other cells use that sprite as their square, without arrows.
        DrawCell(_kind.IsLongMain ? _cellDefault : _kind.Event, _kind.IsLongMain);
        if (_kind.IsLongMain) Show(Top(), _kind.Event);
    } else if (Is(EasterEgg)) {
        DrawEgg();
    } else {
        DrawCell(_cellDefault, true);
    }
}

void LevelArrowView::DrawCell(const Sprite& square, bool withArrows) {
    _cellSprite->SetSprite(square);
    for (const auto& arrow : _arrows) arrow->EnableObjects(withArrows, withArrows);
}

void LevelArrowView::DrawBomb() {
    DrawCell(_kind.Bomb, false);
    ++_cellSprite->SortingOrder;
    if (!Is(BombEvent)) return;
    Node& square = _cellSprite->Self().SetLocalPosition({0, PumpBombYOffset}).SetLocalScale(PumpBombScale);
    // Without this a redraw would leave two endless pulses working on one square.
    _bombTween.Kill();
    // The strength follows the square's scale, 0.05 * 1.34 = 0.067, so the pulse stays at 5% of
    // the enlarged size.
    _bombTween = Tweens::PunchScale(square, 0.05f * PumpBombScale, 2, 0, 0).SetLoops(Tween::Endless);
}

void LevelArrowView::DrawEgg() {
    DrawCell(_kind.Egg ? _kind.Egg : _cellDefault, false);
    // The picture is centred on its whole group, counted from this cell as the lower left one. A
    // size of 2 by 3 gives (0.5, 1), and the usual offset then makes it (0.5, 0.92); a single cell
    // gives (0, 0).
    const Vector2 middle = (Vector2(_kind.IngredientSize) - 1.0f) / 2.0f;
    _cellSprite->Self()
        .SetLocalPosition(middle + Vector2(0, DefaultYOffset))
        .SetLocalScale(Is(HalloweenIngredient) ? IngredientScale : EggScale);
    DrawEventDecoration();
}

void LevelArrowView::DrawEventDecoration() {
    Show(Decoration(), _kind.IsDecorationVertical ? _kind.DecorationVertical : _kind.DecorationHorizontal);
}

// Rows count upwards, each ten orders further back: row 3 puts its square at 1000 - 30 = 970 and
// its arrows at 972. This also ends a raise.
void LevelArrowView::SetOrderInLayer(int row) {
    _defaultCellOrder = TileDefaultOrderInLayer - OrdersPerRow * row;
    SetOrderDefault();
}

void LevelArrowView::SetOrderAbove() {
    _isRaised = true;
    ApplyCurrentOrders();
}

void LevelArrowView::SetOrderDefault() {
    _isRaised = false;
    ApplyCurrentOrders();
}

void LevelArrowView::ApplyCurrentOrders() {
    // A cell that is no longer raised stays up while its hint is marked: in row 3 that is 970 +
    // 500 = 1470.
    ApplyOrders(_defaultCellOrder + (_isRaised || _hintMark.IsShown() ? RaisedOrder : 0));
}

void LevelArrowView::ApplyOrders(int cellOrder) {
    // Kept for the parts that do not exist yet, which `Part` places by it when it makes them.
    _cellOrder = cellOrder;
    _currentOrder = cellOrder + ArrowOrder;
    _cellSprite->SortingOrder = cellOrder;
    if (_decorationSprite) _decorationSprite->SortingOrder = cellOrder + DecorationOrder;
    if (_questionSprite) _questionSprite->SortingOrder = cellOrder + QuestionOrder;
    if (_topSprite) _topSprite->SortingOrder = cellOrder + TopOrder;
    if (_hintGlow) _hintGlow->SortingOrder = cellOrder - 1;
    for (const auto& arrow : _arrows) arrow->SetSortingOrder(_currentOrder, cellOrder + ShadowOrder);
}

}  // namespace Code
