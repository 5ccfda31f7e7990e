/*
 * Collects what board views are built from and animated with: templates, cell sprites, tween
 * constants and gradient colours. The numeric fields fall into three groups, two alternative dot
 * animations and the secret arrow's reveal, so a value tuned in one group has its counterpart
 * elsewhere under another name.
 */
#pragma once

#include "content/configs/bomb_booster_config_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "foundation/prelude.h"
#include "levels/level_type.h"

namespace Code {

// Names alone are enough for the Template members, so this header does not depend on the views.
class BlockedAreaZoneView;
class EasterBasketLevelView;
class FloatingTextFieldView;
class HalloweenCauldronLevelView;
class LevelArrowView;
class LevelPixelView;
class ParticleView;

struct LevelGradientData {
    // Qualified because the member takes over the enum's name within the struct.
    Code::LevelType LevelType{};
    Color GradientColor;

    RECORD(LevelType, GradientColor);
};

/// The templates that board views are made from, and the constants of their animations.
struct MergeViewsConfig {
    Template<ParticleView> HammerBoosterParticle;
    Template<ParticleView> BombBoosterParticle;
    Template<ParticleView> PumpkinBombBoosterParticle;
    Template<ParticleView> ArrowExplosionParticle;
    // From here on members share their view's name, so the type needs `Code::` to still mean the
    // class.
    Template<Code::LevelPixelView> LevelPixelView;
    Template<Code::LevelArrowView> LevelArrowView;
    Template<Code::EasterBasketLevelView> EasterBasketLevelView;
    Template<Code::HalloweenCauldronLevelView> HalloweenCauldronLevelView;
    Template<Code::BlockedAreaZoneView> BlockedAreaZoneView;
    Template<Code::FloatingTextFieldView> FloatingTextFieldView;

    Sprite BombCellSprite;
    Sprite PumpkinBombCellSprite;
    BombBoosterConfigData BombCellData;

    // A revealed dot is squashed, springs back and is punched...
    float VerticalScale = 0.4f;
    // With the defaults a squashed dot is 1.5 wide and 0.4 high relative to its normal size.
    float HorizontalScale = 1.5f;
    float ScaleDuration = 0.4f;
    Ease ScaleEase = Ease::OutQuad;
    float ScaleBackDuration = 0.3f;
    Ease ScaleBackEase = Ease::OutQuad;
    float PunchScaleFactor = 0.2f;
    // Run one after another, the three default phases last 0.4 + 0.3 + 0.3 = 1 second.
    float PunchScaleDuration = 0.3f;

    // ...or only punched, when dots are not stretched.
    float PunchScale = 0.4f;
    // Belongs to the punch-only variant, as do Vibratio and Delay, despite the general names.
    float Duration = 0.3f;
    int Vibratio = 2;
    float Delay = 0.1f;

    // A secret arrow shows its direction.
    float SecretSpriteSwapDelay = 0.15f;
    float SecretSpritePerArrowDelay = 0.25f;
    float SecretScaleAmount = 1.3f;
    float SecretMoveAmount = 0.3f;
    float SecretScaleDuration = 0.3f;
    float SecretScaleBackDuration = 0.3f;
    float SecretMoveDuration = 0.3f;
    // By default growing and moving both take 0.3 out and 0.3 back; changing one pair alone makes
    // them end at different times.
    float SecretMoveBackDuration = 0.3f;

    // A list, not a dictionary, so nothing here stops a level type from appearing twice.
    List<LevelGradientData> EventLevelsGradientData;
    Color LavaEventGradientColor;

    RECORD(HammerBoosterParticle, BombBoosterParticle, PumpkinBombBoosterParticle, ArrowExplosionParticle,
           LevelPixelView, LevelArrowView, EasterBasketLevelView, HalloweenCauldronLevelView, BlockedAreaZoneView,
           FloatingTextFieldView, BombCellSprite, PumpkinBombCellSprite, BombCellData, VerticalScale, HorizontalScale,
           ScaleDuration, ScaleEase, ScaleBackDuration, ScaleBackEase, PunchScaleFactor, PunchScaleDuration, PunchScale,
           Duration, Vibratio, Delay, SecretSpriteSwapDelay, SecretSpritePerArrowDelay, SecretScaleAmount,
           SecretMoveAmount, SecretScaleDuration, SecretScaleBackDuration, SecretMoveDuration, SecretMoveBackDuration,
           EventLevelsGradientData, LavaEventGradientColor);
};

}  // namespace Code
