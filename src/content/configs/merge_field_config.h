/*
 * Gathers board layout and camera values with the templates of the views around the board.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "foundation/prelude.h"

namespace Code {

// Forward declarations suffice for naming these types in Template, which spares includers the view
// headers.
class EndAnimationView;
class LevelBgImage;
class ParticleView;

/// The board's margins, camera moves and backdrop templates.
struct MergeFieldConfig {
    float LevelPaddingX = 10;
    float LevelPaddingY = 12;
    float PauseDuration = 0;
    float MoveDuration = 0;
    Ease EaseType{};
    // The member hides the class of the same name inside this struct, hence the qualified type.
    Template<Code::LevelBgImage> LevelBgImage;
    Template<EndAnimationView> EndAnimView;
    Template<ParticleView> GoldSparkTemplate;

    RECORD(LevelPaddingX, LevelPaddingY, PauseDuration, MoveDuration, EaseType, LevelBgImage, EndAnimView,
           GoldSparkTemplate);
};

}  // namespace Code
