#pragma once

#include "ecs/components/bomb_cell_type.h"
#include "ecs/rules/arrow_cell_flags.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"
#include "levels/hint_mark.h"
#include "views/level/board/level_arrow_color_state.h"

namespace Code {

class ConnectorView;
class InputContext;
class LevelArrowAndShadow;
class ParticleView;
struct MergeViewsConfig;
struct Skin;

/// One cell of the board, or one group of cells that fly together. The setters only note what it is;
/// `UpdateView` draws that. Sprites keep their own size, and one world unit is one cell.
class LevelArrowView : public Behaviour {
public:
    static constexpr int TileDefaultOrderInLayer = 1000;
    static constexpr int ConnectorAdditionalOrder = 100;
    static constexpr float DestroyDuration = 0.25f;
    /// The square an arrow stands on, at rest.
    static constexpr Color SquareColor = Color::White();
    /// An arrow stands out from its square by at least this contrast: a pale one is shaded darker, its hue kept.
    static constexpr float LeastArrowContrast = 2.3f;
    /// Where the square's face reaches about its cell's middle, its rim included, in cells: it leaves the gap between
    /// tiles around it, and stands a little low in its cell, over its shadow.
    static Rect FaceAround(Vector2 cell);

    /// The cells that the view covers, across and up.
    Vector2 ViewScale{1, 1};
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Vector2 SpriteSize{1, 1};
    /// The unique ids of the cells that stop flying when the current move ends.
    List<int> CleanupEntities;
    /// The colour its square takes when the current blocked move lands.
    LevelArrowColorState LandingSquare = LevelArrowColorState::Default;

    void Build();
    /// Forgets the cell and returns to the pool.
    void Dispose();

    Node& ArrowContainer() const { return *_arrowContainer; }
    /// The index of the view's direction in a skin's lists.
    int GetRotationIndex() const;
    Vector2 GetTrailsOffset() const { return _trailOffsets.GetOr(GetRotationIndex(), {0, 0}); }

    /// In the colour of the picture's cells under it, shaded darker where that is too pale to read on the square.
    void AddArrowView(Vector2 offset, Color color);
    void SetColor(Color color);
    void SetSkin(const Skin& skin, ArrowDirection direction);
    void SetBigArrowSprites(const List<Sprite>& shadows, const Sprite& arrow);
    void SetDefaultArrowSizeValues();
    void SetDecorationVertical(bool isVertical);
    void SetTimerCell(const Sprite& cell);
    void SetBombCell(const Sprite& cell, BombCellType type);
    void SetHalloweenIngredient(const Sprite& ingredient, Vector2Int size, bool isMainCell);
    void SetEasterEgg(const Sprite& egg);
    void SetGolden(const Template<ParticleView>& goldTrail, const Sprite& cell);
    void SetIsEvent(bool isEvent, const Sprite& cell = {}, const Sprite& decorationVertical = {},
                    const Sprite& decorationHorizontal = {}, const Template<ParticleView>& trail = {});
    void SetLong(const Sprite& sprite, bool isMain);
    void SetHardSecret(const Sprite& cell);
    /// Uncovering also ends a hard secret.
    void SetSecret(bool isSecret);
    void SetCustomParticleUnlock(const Template<ParticleView>& particle) { _kind.UnlockParticle = particle; }
    void SetConnectors(const Sprite& sprite, Vector2 position, float degrees, const Template<ConnectorView>& connector);
    void RemoveConnector();
    void RemoveTopSprite() {
        if (_topSprite) _topSprite->SetEnabled(false);
    }
    void ApplyArrowOffsets();
    void UpdateView();

    /// A lower row draws over the row above it.
    void SetOrderInLayer(int row);
    void SetOrderAbove();
    void SetOrderDefault();

    /// A golden square is never tinted. Whatever colours the square once play has moved on takes the hint's mark off.
    /// The plain colour leaves a free glow to fade out on its own.
    void SetSquareColor(LevelArrowColorState state);
    /// The square of a blocked tap that costs nothing: a pale glow held for `holdSeconds` that fades back to plain.
    void GlowFree(float holdSeconds);
    /// Blinks the square twice, and leaves the hint's mark on the cell from the first blink on.
    Tween AnimateHint();
    bool IsHintMarked() const { return _hintMark.IsShown(); }
    /// For a hint at another arrow: one mark shows at a time.
    void HideHintMark() { _hintMark.Hide(); }
    void AnimateChangeToHintColor(bool active);
    void AnimateDestroy();
    void PunchView();
    /// A short shake of the arrow from side to side on its square: the tap on it was not taken.
    void AnimateRefusal();
    /// The arrows knock against what stands right in front of them: a blocked tap that has no room to bounce still
    /// answers. A charged one flashes the square red, even a square that is red already.
    void AnimateBlockedKnock(bool isCharged);
    /// A timer cell gives up its seconds, and with `animateText` asks for the text that says so.
    Promise<> PunchViewToZero(InputContext& input, bool animateText);
    void AnimateSecretDisable(const MergeViewsConfig& config, float additionalDelay, bool playParticle);
    /// Ends an uncovering at once, so that the view stands on its cell when a move takes it over.
    void FinishSecretDisable() { _secretTween.Complete(true); }
    void PlaySecretUnlockParticle();
    void AnimateEggReady();
    Promise<> AnimateEggClick();

    void SpawnTrail();
    Tween AnimateTrailAlpha();
    void KillTrail();

private:
    void StopSquareTints();

    /// What the cell is, which lasts for one use of the view.
    struct Kind {
        ArrowCellFlags Flags = ArrowCellFlags::None;
        Sprite Golden, Bomb, Timer, HardSecret, Egg;
        Sprite Event;  // or a long arrow's
        Sprite DecorationVertical, DecorationHorizontal;
        Template<ParticleView> EventTrail, GoldTrail, UnlockParticle;
        Vector2Int IngredientSize{1, 1};
        bool IsDecorationVertical = false;
        bool IsLongMain = false;
    };

    bool Is(ArrowCellFlags flags) const { return ArrowClasses::HasFlags(_kind.Flags, flags); }
    void SetFlags(ArrowCellFlags flags, bool isSet = true);
    /// At the row's orders, or above the other rows while the view is raised or marked.
    void ApplyCurrentOrders();
    void ApplyOrders(int cellOrder);
    void ShowHintMark();
    void DrawKind();
    void DrawCell(const Sprite& square, bool withArrows);
    void DrawBomb();
    void DrawEgg();
    void DrawEventDecoration();
    void PlaceTrail();
    SpriteRenderer& Part(Handle<SpriteRenderer>& part, Node& parent, const char* name, int order, int place);
    SpriteRenderer& Decoration();
    SpriteRenderer& Top();
    SpriteRenderer& Question();
    SpriteRenderer& HintGlow();

    Handle<Node> _arrowContainer;
    Handle<SpriteRenderer> _cellSprite;
    Handle<SpriteRenderer> _decorationSprite;
    Handle<SpriteRenderer> _topSprite;
    Handle<SpriteRenderer> _questionSprite;
    Handle<SpriteRenderer> _hintGlow;
    float _questionScale = 1;
    Vector2 _questionOffset;
    List<Handle<LevelArrowAndShadow>> _arrows;
    Handle<ConnectorView> _connector;
    Handle<ParticleView> _trail;

    ArrowDirection _arrowDirection = ArrowDirection::Up;
    Sprite _cellDefault, _cellGolden, _cellSecret, _arrow;
    List<Vector2> _trailOffsets;
    float _trailLifetime = 0;
    float _widthScale = 1;

    Kind _kind;
    int _defaultCellOrder = TileDefaultOrderInLayer;
    int _currentOrder = 0;  // of the arrows
    /// Of the square, once the view has been given its row.
    std::optional<int> _cellOrder;
    std::uint64_t _laterPlaces = 0;
    bool _isRaised = false;
    HintMark _hintMark;

    Tween _hintTween, _changeColorTween, _completeTween, _freeGlowTween;
    Tween _trailTween, _destroyTween, _scaleTween, _secretTween, _bombTween, _eggSeq, _refusalTween;
};

}  // namespace Code
