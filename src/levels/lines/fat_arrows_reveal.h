#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "ui/kit/wave_covers.h"

namespace Code {

class LevelBgImage;
struct FatArrowsConfig;
struct FatArrowsContext;

/// Background-coloured covers over a won Lines level, which shrink away in a wave to show its picture: the same covers
/// as an arrow level's wave, drawn from one array rather than through a node and a renderer for each.
class FatArrowsEndAnimationView : public Drawable {
public:
    void Build();
    void Setup(Vector2 pos, int width, int height, Color bgColor);
    /// Holds back the picture's renderers until the wave is over: the wave draws the picture in their stead, under its
    /// covers.
    void Uncover(LevelBgImage& picture);
    void StartAnimation(float cellFadeDuration, std::vector<float> delays, std::vector<Handle<Node>> pixelViews,
                        std::vector<bool> haptics, float totalDuration, float pixelsScaleMult);
    void StopAnimating();
    bool IsAnimating() const { return _animating; }
    int BlockCount() const { return _covers.Count(); }

    void Draw(DrawList& list) override;

private:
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
    WaveCovers _covers;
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
