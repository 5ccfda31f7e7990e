#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "foundation/prelude.h"
#include "foundation/utils/easing.h"

namespace Code {

class FatArrowsEndAnimationView;

NAMED_ENUM(FatArrowTileMode, Default, Colored);
NAMED_ENUM(ArrowColorMode, FromConfig, AverageColor, BrightestColor, FromColorList, COUNT);

struct ColorToggleAnimationData {
    float IconFlipDuration = 0.68f;
    float WipeDelay = 0.11f;
    float WipeDuration = 0.64f;
    float WipeBand = 0.045f;
    float FieldSquashDuration = 0.76f;
    float BoostersDelay = 0.3f;
    float BoostersStagger = 0.07f;
    float BoosterPopDuration = 0.44f;
    float UnlockDelay = 0.34f;

    RECORD(IconFlipDuration, WipeDelay, WipeDuration, WipeBand, FieldSquashDuration, BoostersDelay, BoostersStagger,
           BoosterPopDuration, UnlockDelay);
};

struct BgAndColorsList {
    Color BgColor;
    List<Color> ArrowColors;
    Color GuideLinesColor;

    RECORD(BgColor, ArrowColors, GuideLinesColor);
};

/// A rule that picks sprites for the arrow segments whose shape mask it matches.
struct FatArrowRuleBaseData {
    int RequiredMask = 0;
    int ForbiddenMask = 0;

    RECORD(RequiredMask, ForbiddenMask);

    bool Matches(int mask) const { return (mask & RequiredMask) == RequiredMask && (mask & ForbiddenMask) == 0; }
};

struct FatArrowRuleTileData : FatArrowRuleBaseData {
    Sprite DefaultSprite;
    Sprite ColoredSprite;
    Sprite ColoredShadowSprite;
    /// In place of the coloured shadow on an arrow that has failed: the same edge, carried all round the tile and
    /// thicker, so that the arrow reads among arrows of the error colour's own reds.
    Sprite FailedShadowSprite;
    /// In place of the coloured sprite on an arrow that has failed: the same tile hatched across, so that its fill
    /// reads as failed on a picture of reds as well.
    Sprite FailedSprite;
    Sprite MonochromeSprite;

    DERIVED_RECORD(FatArrowRuleBaseData, DefaultSprite, ColoredSprite, ColoredShadowSprite, FailedShadowSprite,
                   FailedSprite, MonochromeSprite);
};

struct FatArrowRuleArrowData : FatArrowRuleBaseData {
    bool IsHead = false;
    Sprite DefaultSprite;
    Sprite ColoredSprite;
    Sprite ShadowSprite;

    DERIVED_RECORD(FatArrowRuleBaseData, IsHead, DefaultSprite, ColoredSprite, ShadowSprite);
};

/// The look and feel of the Lines mode, which loads this config itself.
struct FatArrowsConfig {
    FatArrowTileMode TileMode{};
    ArrowColorMode ColorMode{};
    Color ErrorColor;
    Color CorrectColor;
    Color MonochromeArrowColor = Color::Bytes(54, 54, 59);
    /// Brightens the arrows whose colour is too close to `ColorToCompareBrighten`.
    bool Brighten = false;
    Color ColorToCompareBrighten;
    List<BgAndColorsList> ColorList;
    Color DefaultArrowColor = Color::Bytes(51, 53, 66);
    Color DefaultBgColor = Color::Bytes(246, 246, 243);
    List<FatArrowRuleTileData> TileRules;
    List<FatArrowRuleArrowData> ArrowRules;

    float AccelerationDuration = 0;
    float StartSpeed = 0;
    float MaxSpeed = 0;
    Easing::Type EasingType{};
    float FailSpeed = 38.5f;
    float FailSpeedMultiplierSmallDistance = 0.3f;  ///< for an obstacle less than three cells away
    float CorrectColorAnimDuration = 0.15f;
    float CursorSize = 0.1f;

    float MinCamScale = 15;
    float MaxCamScale = 30;
    float InertiaMaxSpeed = 40;
    float InertiaMinSpeed = 0.5f;
    float InertiaDamping = 0.9f;
    float StartMoveInTime = 2;
    Ease StartMoveInEase = Ease::OutCubic;
    float StartMoveDelay = 0.7f;

    float WinZoomOutDuration = 0.9f;
    float WinZoomOutScale = 1.3f;
    float WinCameraScaleIncrease = 1.25f;
    float WinPosYModifier = 0.33f;
    float RevealCellFadeDuration = 0.2f;
    float RevealSpeed = 3;
    float RevealFixedDuration = 3;
    Template<FatArrowsEndAnimationView> EndAnimationView;

    // Accepted from files and patches, but not read by the game.
    ColorToggleAnimationData ColorToggleAnimation;
    List<BgAndColorsList> SecretColors;
    float CameraTopOffset = 295;
    float CameraBottomOffset = 250;

    RECORD(TileMode, ColorMode, ErrorColor, CorrectColor, MonochromeArrowColor, Brighten, ColorToCompareBrighten,
           ColorList, DefaultArrowColor, DefaultBgColor, TileRules, ArrowRules, AccelerationDuration, StartSpeed,
           MaxSpeed, EasingType, FailSpeed, FailSpeedMultiplierSmallDistance, CorrectColorAnimDuration, CursorSize,
           MinCamScale, MaxCamScale, InertiaMaxSpeed, InertiaMinSpeed, InertiaDamping, StartMoveInTime, StartMoveInEase,
           StartMoveDelay, WinZoomOutDuration, WinZoomOutScale, WinCameraScaleIncrease, WinPosYModifier,
           RevealCellFadeDuration, RevealSpeed, RevealFixedDuration, EndAnimationView, ColorToggleAnimation,
           SecretColors, CameraTopOffset, CameraBottomOffset);

    /// The last rule that matches. When none does, that is logged.
    std::optional<FatArrowRuleTileData> GetTileDataFromMask(int mask) const;
    std::optional<FatArrowRuleArrowData> GetArrowDataFromMask(int mask, bool isHead) const;
};

}  // namespace Code
