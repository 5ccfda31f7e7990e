#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

class LevelBgImage;
struct FatArrowsConfig;
struct FatArrowsContext;

/// Background-coloured blocks over a won Lines level, which shrink away in a wave to show its picture.
class FatArrowsEndAnimationView : public Behaviour {
public:
    static constexpr int PoolSize = 1024;

    void Build();
    void Setup(Vector2 pos, int width, int height, Color bgColor);
    void StartAnimation(float cellFadeDuration, std::vector<float> delays, std::vector<Handle<Node>> pixelViews,
                        std::vector<bool> haptics, float totalDuration, float pixelsScaleMult);
    void StopAnimating();
    bool IsAnimating() const { return _animating; }
    int BlockCount() const { return _blocks.Count(); }

private:
    void Awake() override;
    void Update() override;

    int _width = 0;
    int _height = 0;
    bool _animating = false;
    float _timeElapsed = 0;
    float _cellFadeDuration = 0;
    std::vector<float> _delays;
    std::vector<Handle<Node>> _pixelViews;
    std::vector<bool> _haptics;
    float _totalDuration = 0;
    float _pixelsScaleMult = 1;
    List<Handle<SpriteRenderer>> _blocks;
};

namespace FatArrowsRevealUtils {

/// Puts the picture under a board of that size in world units, centred on `rectCenter`.
void SetBgSprite(LevelBgImage& levelBgImage, Vector2 rectCenter, const Sprite& sprite, float levelWidth,
                 float levelHeight);
/// Starts the wave from `animStartPosition`; gives the seconds until the picture stands uncovered.
float AnimatePointsAndGetDuration(FatArrowsContext& context, Vector2 animStartPosition, LevelBgImage& levelBgImage,
                                  FatArrowsEndAnimationView& endAnimationView, const FatArrowsConfig& config);

}  // namespace FatArrowsRevealUtils

}  // namespace Code
