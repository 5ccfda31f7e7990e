#include "content/configs/merge_views_config.h"
#include "ecs/input_context.h"
#include "ecs/rules/arrow_paths.h"
#include "engine/world/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/particle_view.h"

namespace Code {
namespace {

constexpr Color SquareDefaultColor = LevelArrowView::SquareColor;
constexpr Color SquareErrorColor = Color::Hex(0xFF8490);
constexpr Color SquareSuccessColor = Color::Hex(0x74E8A4);
constexpr float HintDuration = 0.25f;
// The hint's blink has to be seen at a glance on a board of any colour: a full green, slow enough to catch. The other
// boosters wait for it, so it does not linger on the green.
constexpr Color SquareHintColor = Color::Hex(0x2FBF68);
constexpr float HintBlinkDuration = 0.3f;
// How far the hint's glow reaches beyond the square's sprite on each side.
const Vector2 HintGlowRim{0.25f, 0.25f};
constexpr float TrailFadeDuration = 0.18f;
constexpr float TrailDuration = 10;
constexpr int TrailOrderBelowArrows = 10;
constexpr int CloudOrderAboveSquare = 100;
// A refusal is a head shake: a few wide swings that read as a no at a glance, not a tremble.
constexpr float RefusalShake = 0.24f;
constexpr float RefusalDuration = 0.5f;
constexpr int RefusalJolts = 4;
// A knock is a bounce with no room for one: the arrows jump at their neighbour, hit it and spring back a little past
// their place. A charged one's square flashes red meanwhile and is reset with a bounce of no length.
constexpr float KnockReach = 0.3f;
constexpr float KnockRebound = 0.06f;
constexpr float KnockHitSeconds = 0.07f;
constexpr float KnockReboundSeconds = 0.12f;
constexpr float KnockSettleSeconds = 0.14f;
constexpr float KnockFlashDuration = 0.15f;
constexpr Color SquareKnockColor = Color::Hex(0xFF5A6A);
// A blocked tap that costs nothing glows a pale blue, the look's neutral, and fades back to white on its own: nothing
// about it may read as the red of a mistake.
constexpr Color SquareFreeColor = Color::Hex(0xC9D3FF);
constexpr float FreeGlowInSeconds = 0.06f;
constexpr float FreeGlowOutSeconds = 0.3f;

Template<ParticleView> OrDefault(const Template<ParticleView>& custom, const char* key) {
    return custom ? custom : Template<ParticleView>(key);
}

}  // namespace

void LevelArrowView::SetSquareColor(LevelArrowColorState state) {
    if (state == LevelArrowColorState::Default && _freeGlowTween.IsActive()) return;
    StopSquareTints();
    if (Is(ArrowCellFlags::Golden)) state = LevelArrowColorState::Default;
    if (state == LevelArrowColorState::Success) {
        _completeTween = Tweens::Sequence(this)
                             .Append(Tweens::Tint(_cellSprite, SquareSuccessColor, 0.15f).SetEase(Ease::Linear))
                             .Append(Tweens::Tint(_cellSprite, SquareDefaultColor, 0.25f).SetEase(Ease::Linear));
    } else {
        _cellSprite->Color = state == LevelArrowColorState::Error ? SquareErrorColor : SquareDefaultColor;
    }
}

void LevelArrowView::StopSquareTints() {
    _completeTween.Kill();
    _freeGlowTween.Kill();
    _hintTween.Kill();
    _hintMark.Hide();
}

void LevelArrowView::GlowFree(float holdSeconds) {
    StopSquareTints();
    if (Is(ArrowCellFlags::Golden)) return;
    _cellSprite->Color = SquareDefaultColor;
    _freeGlowTween =
        Tweens::Sequence(this)
            .Append(Tweens::Tint(_cellSprite, SquareFreeColor, FreeGlowInSeconds).SetEase(Ease::OutQuad))
            .AppendInterval(holdSeconds)
            .Append(Tweens::Tint(_cellSprite, SquareDefaultColor, FreeGlowOutSeconds).SetEase(Ease::InQuad));
}

Tween LevelArrowView::AnimateHint() {
    _hintTween.Kill();
    _freeGlowTween.Kill();
    const Tween blink =
        Tweens::Sequence(this)
            .Append(Tweens::Tint(_cellSprite, SquareHintColor, HintBlinkDuration).SetEase(Ease::OutCubic))
            .Append(Tweens::Tint(_cellSprite, SquareDefaultColor, HintBlinkDuration).SetEase(Ease::InCubic))
            .SetLoops(2);
    // The blink may start after a glide, by when the view may be serving another cell.
    const Owner use = CurrentUse();
    return _hintTween = Tweens::Sequence(this)
                            .AppendCallback([this, use] {
                                if (use.IsAlive()) ShowHintMark();
                            })
                            .Append(blink);
}

void LevelArrowView::ShowHintMark() {
    // The glow is the square grown by a rim: drawn by the square's own measures, it rings a tile of any size.
    HintGlow().SetDrawMode(_cellSprite->DrawMode() == SpriteDrawMode::Simple ? SpriteDrawMode::Simple
                                                                             : SpriteDrawMode::Sliced);
    _hintGlow->SetSize(_cellSprite->Size() + HintGlowRim * 2.0f);
    _hintMark.Show(*this, {_hintGlow}, [this] { ApplyCurrentOrders(); });
    ApplyCurrentOrders();
}

void LevelArrowView::AnimateChangeToHintColor(bool active) {
    _changeColorTween.Kill();
    _freeGlowTween.Kill();
    _changeColorTween =
        Tweens::Tint(_cellSprite, active ? SquareSuccessColor : SquareDefaultColor, HintDuration).SetLink(CurrentUse());
}

void LevelArrowView::AnimateDestroy() {
    _hintMark.Hide();
    _destroyTween.Kill();
    _destroyTween = Tweens::Scale(Self(), 0, DestroyDuration);
}

void LevelArrowView::PunchView() {
    _scaleTween.Kill(true);
    SetOrderAbove();
    _scaleTween = Tweens::Sequence(this)
                      .Append(Tweens::Scale(Self(), 1.3f, 0.15f))
                      .Append(Tweens::Scale(Self(), 1, 0.15f))
                      .OnComplete(this, &LevelArrowView::SetOrderDefault);
}

void LevelArrowView::AnimateRefusal() {
    _refusalTween.Kill(true);
    // The arrows shake on their square, which stays, so that a flight that starts meanwhile moves the whole view alone.
    _refusalTween = Tweens::PunchPosition(_arrowContainer, {RefusalShake, 0}, RefusalDuration, RefusalJolts, 0.8f);
}

void LevelArrowView::AnimateBlockedKnock(bool isCharged) {
    _refusalTween.Kill(true);
    const Vector2 home = _arrowContainer->LocalPosition();
    const Vector2 forward = PositionExtensions::GetArrowDelta(_arrowDirection);
    _refusalTween =
        Tweens::Sequence(this)
            .Append(
                Tweens::LocalMove(_arrowContainer, home + forward * KnockReach, KnockHitSeconds).SetEase(Ease::InQuad))
            .Append(Tweens::LocalMove(_arrowContainer, home - forward * KnockRebound, KnockReboundSeconds)
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::LocalMove(_arrowContainer, home, KnockSettleSeconds).SetEase(Ease::InOutQuad));
    if (!isCharged || Is(ArrowCellFlags::Golden)) return;
    _completeTween.Kill();
    _cellSprite->Color = SquareKnockColor;
    _completeTween = Tweens::Tint(_cellSprite, SquareErrorColor, KnockFlashDuration).SetEase(Ease::Linear);
}

Promise<> LevelArrowView::PunchViewToZero(InputContext& input, bool animateText) {
    _scaleTween.Kill(true);
    SetOrderAbove();
    const auto askForText = [this, input = Handle(input)] {
        input->CreateEntity()->ReplaceShowTimerModeTimeAdded(Self().Position());
    };
    _scaleTween = Tweens::Sequence(this)
                      .Append(Tweens::Scale(Self(), 1.2f, 0.3f))
                      .Join(Tweens::MoveY(Self(), Self().Position().y + 0.5f, 0.3f))
                      .Append(Tweens::Scale(Self(), 0, 0.2f))
                      .OnComplete(this, &LevelArrowView::SetOrderDefault);
    if (animateText) _scaleTween.InsertCallback(0.15f, askForText);
    return _scaleTween;
}

void LevelArrowView::AnimateSecretDisable(const MergeViewsConfig& config, float additionalDelay, bool playParticle) {
    FinishSecretDisable();
    SetOrderAbove();
    const Vector2 home = Self().Position();
    const float swapTime = config.SecretSpriteSwapDelay + additionalDelay;
    const auto uncover = [this, playParticle] {
        SetSecret(false);
        UpdateView();
        if (playParticle) PlaySecretUnlockParticle();
    };
    _secretTween =
        Tweens::Sequence(this)
            .Append(Tweens::Scale(Self(), config.SecretScaleAmount, config.SecretScaleDuration))
            .Join(Tweens::Move(Self(), home + Vector2(0, config.SecretMoveAmount), config.SecretMoveDuration))
            .Join(Tweens::Sequence(this).AppendInterval(swapTime).AppendCallback(uncover))
            .Append(Tweens::Scale(Self(), 1, config.SecretScaleBackDuration))
            .Join(Tweens::Move(Self(), home, config.SecretMoveBackDuration))
            .OnComplete(this, &LevelArrowView::SetOrderDefault);
}

void LevelArrowView::PlaySecretUnlockParticle() {
    const auto cloud = ObjectPool::CreatePoolAndSpawn(OrDefault(_kind.UnlockParticle, "SecretUnlockParticle"), nullptr,
                                                      Self().Position());
    cloud->SetSortingOrder(_cellSprite->SortingOrder + CloudOrderAboveSquare);
    cloud->PlayAndRecycle();
}

void LevelArrowView::AnimateEggReady() {
    _eggSeq.Kill();
    Self().SetLocalScale(1);
    _eggSeq = Tweens::Sequence(this)
                  .Append(Tweens::PunchScale(Self(), 0.2f, 0.5f, 0, 1))
                  .AppendInterval(1.5f)
                  .SetLoops(Tween::Endless);
}

Promise<> LevelArrowView::AnimateEggClick() {
    _eggSeq.Kill();
    return _eggSeq = Tweens::Scale(Self(), 0, 0.25f);
}

void LevelArrowView::SpawnTrail() {
    _hintMark.Hide();
    KillTrail();
    const Template<ParticleView> custom = Is(ArrowCellFlags::Event) ? _kind.EventTrail : _kind.GoldTrail;
    _trail = ObjectPool::CreatePoolAndSpawn(OrDefault(custom, "ArrowTrail"), Self());
    _trail->SetSortingOrder(_currentOrder - TrailOrderBelowArrows);
    PlaceTrail();

    ParticleSettings& settings = _trail->MainSystem().Settings;
    settings.StartLifetime = _trailLifetime;
    settings.Duration = TrailDuration;
    settings.StartRotation = IsHorizontal(_arrowDirection) ? 90.0f : 0.0f;
    settings.StartColor = Color::White();
    _trail->PlayParticle();
}

// The trail starts at the group's tail, and is as wide as the group.
void LevelArrowView::PlaceTrail() {
    Vector2 position = GetTrailsOffset();
    Vector2 scale{1, 1};
    const Vector2 step = PositionExtensions::GetArrowDelta(_arrowDirection);
    if (step != Vector2(0, 0)) {
        const int along = IsHorizontal(_arrowDirection) ? 0 : 1;
        const int across = 1 - along;
        position[along] = step[along] * (0.5f - ViewScale[along] / 2);
        scale[across] = _widthScale * ViewScale[across];
    }
    _trail->Self().SetLocalPosition(position).SetLocalScale(scale);
}

Tween LevelArrowView::AnimateTrailAlpha() {
    _trailTween.Kill(true);
    return _trailTween = Tweens::Sequence(this).AppendInterval(TrailFadeDuration);
}

void LevelArrowView::KillTrail() {
    if (const auto trail = std::exchange(_trail, nullptr)) trail->RecycleView();
}

}  // namespace Code
