#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

NAMED_ENUM(LevelNumber, Level1, Level2, Level3);
NAMED_ENUM(LevelSortOrder, Top = 0, Middle = -1, Bottom = -2);
NAMED_ENUM(AppearDirection, None, FromLeft, FromRight, FromBottom, FromTop);

namespace StoryAppear {
/// Where an appearing layer starts, by `AppearDirection`, in world units.
extern const List<Vector2> Deltas;
}  // namespace StoryAppear

/// The colours of layers that are not completed yet.
struct StoryHiddenColors {
    Color Level1HiddenColor{0.5f, 0.5f, 0.5f, 1};
    Color Level2HiddenColor{0.65f, 0.65f, 0.65f, 1};
    Color Level3HiddenColor{0.4f, 0.4f, 0.4f, 1};

    RECORD(Level1HiddenColor, Level2HiddenColor, Level3HiddenColor);

    Color Of(LevelNumber level) const {
        switch (level) {
            case LevelNumber::Level1: return Level1HiddenColor;
            case LevelNumber::Level2: return Level2HiddenColor;
            default: return Level3HiddenColor;
        }
    }
};

struct StoryAnimParams {
    float Duration = 12;
    float BackScale = 1.05f;
    float Level1Scale = 1.1f;
    float Level2Scale = 1.15f;
    float Level3Scale = 1.2f;
    float Level1Rotate = 0;
    float Level2Rotate = 0;
    float Level3Rotate = 0;
    float FadeDuration = 0.3f;
    Ease BackEase = Ease::OutQuad;
    Ease Level1Ease = Ease::OutQuad;
    Ease Level2Ease = Ease::OutQuad;
    Ease Level3Ease = Ease::OutQuad;

    RECORD(Duration, BackScale, Level1Scale, Level2Scale, Level3Scale, Level1Rotate, Level2Rotate, Level3Rotate,
           FadeDuration, BackEase, Level1Ease, Level2Ease, Level3Ease);
};

struct StoryAppearData {
    AppearDirection Direction{};
    Engine::Ease Ease = Engine::Ease::OutQuad;
    float Delay = 0;
    float Duration = 0;

    RECORD(Direction, Ease, Delay, Duration);
};

/// A scene of three levels layered over a background, which comes alive when all are completed.
struct Story : DataModel, IRenderable {
    static constexpr int LayerCount = 3;

    Ref<ICurrency> Price;
    Ref<IConditionData> Condition;
    List<std::string> Levels{"", "", ""};  ///< the third is the front picture
    StoryHiddenColors HiddenColors;
    Sprite Background;
    StoryAnimParams AnimParams;
    Dictionary<LevelNumber, LevelSortOrder> LevelsOrder{{LevelNumber::Level1, LevelSortOrder::Bottom},
                                                        {LevelNumber::Level2, LevelSortOrder::Middle},
                                                        {LevelNumber::Level3, LevelSortOrder::Top}};
    List<StoryAppearData> AppearData = DefaultAppearData();  ///< of the first two layers

    DERIVED_RECORD(DataModel, Price, Condition, Levels, HiddenColors, Background, AnimParams, LevelsOrder, AppearData);

    Sprite Icon() const override { return Background; }

    /// Authoring: puts the default pair back unless there are exactly two entries.
    void ValidateAppearData();
    /// Authoring: false, with a message, when two layers share a sort order.
    bool SetOrder(std::string& message) const;

private:
    static List<StoryAppearData> DefaultAppearData();
};

}  // namespace Code
