#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class FlyGoldenCellView;

/// The special cells that a combo can put on the board.
enum class ModifierType { Gold, Timer, Bomb };

/// The combo bar, with the reward that a full bar pays at its end.
class LevelTapChainBarView : public Behaviour {
public:
    static constexpr float ProgressMaxWidth = 433;
    static constexpr float ProgressFillDuration = 0.5f;

    Template<FlyGoldenCellView> GoldenViewTemplate{"FlyGoldenCellView"};

    void Build();

    /// Resolves when the fill arrives, or when another takes over.
    Promise<> SetProgress(bool isInstant, float fill);
    /// The share of the bar that its fill shows, or is on its way to.
    float Progress() const { return _progress; }
    /// The bar narrows or widens, its fill with it at once, and the reward keeps to its end.
    void SetWidth(float width);
    void SetPremiumState(bool isPremium);
    Color FillColor() const;

    void SetBoosterSprite();
    void SetCellSprite(ModifierType type, const Sprite& goldSprite = {});
    void SetCellSprite(const Sprite& sprite);
    void SetModifierAmount(int amount);
    void SetBarReward(bool isInstant);
    void SetIconVisible(bool isVisible);
    Promise<> HideIcon(bool onlyIcon);
    /// The amount rises and fades.
    Promise<> ShowInstantGoldProgress();
    /// In the world.
    Vector2 RewardIconRectPosition() const;

private:
    Handle<Image> _fill;
    Handle<Node> _goldGlow;
    Handle<CanvasGroup> _rewardIconGroup;
    Handle<Image> _rewardImage;
    Handle<CanvasGroup> _goldTextGroup;
    Handle<Label> _goldText;
    Tween _fillTween;
    Promise<> _filled;
    float _progress = 0;
    Tween _iconTween;
    Tween _textSequence;
};

}  // namespace Code
