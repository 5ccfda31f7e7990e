#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The golden tiles of a win, which turn into their multiplied amount.
class GoldenTileSeparateWinView : public Behaviour {
public:
    void Build();
    void SetupInitialView(int baseAmount, int multAmount, bool isMult, const Sprite& baseGoldSprite,
                          const Sprite& multGoldSprite);
    Promise<> AnimateView();

private:
    void ShowAmount(int amount);

    Handle<Image> _rewardIcon;
    Handle<Node> _glow;
    Handle<Label> _amountText;
    Sprite _multGoldSprite;
    int _tilesBase = 0;
    int _tilesMultiplied = 0;
    bool _isMult = false;
};

/// A button that shows a running multiplier of golden tiles, and the time that it has left.
class GoldenTilesRewardView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetIconScale(float scale);
    void SetTimer(std::string_view text);
    void SetupMultiplierTile(const Sprite& icon, int multiplier);
    Tween ToggleTimerAndMultiplierText(bool isActive, bool instant);
    Tween AnimateDeactivate();

private:
    Handle<Image> _goldenTileImage;
    Handle<CanvasGroup> _timerCanvasGroup;
    Handle<Label> _timerText;
    Handle<Label> _multiplierText;
    Tween _toggle;
    Tween _hide;
};

}  // namespace Code
