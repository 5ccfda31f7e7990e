#pragma once

#include "content/configs/wheel_config.h"
#include "ui/windows/popup_window.h"

namespace Code {

struct CurrencyViewData;

/// One sector's reward on the wheel.
class WheelRewardItem : public Behaviour {
public:
    static constexpr const char* CoinsSprite = "emoji/coin";
    static constexpr const char* TicketsSprite = "emoji/admission-tickets";

    /// The reward it shows.
    ChanceReward Reward;

    /// The picture a sector shows for coins or tickets, which the prize's window shows too; none for other kinds.
    static Sprite CurrencyIcon(RewardType type, const Sprite& overrideIcon);

    void Build();
    /// Keeps the reward upright while the wheel turns.
    void LateUpdate() override;
    /// Throws for a kind of reward that a sector cannot show.
    void Setup(const ChanceReward& reward, const CurrencyViewData& viewData, const Sprite& overrideIcon);

private:
    Handle<Node> _boosterGroup;
    Handle<Image> _boosterImage;
    Handle<Label> _boosterAmount;
    Handle<Node> _currencyGroup;
    Handle<Image> _currencyImage;
    Handle<Label> _currencyAmount;
};

/// The fortune wheel's popup: eight sectors, how full the wheel is, and the spin button.
class WheelView : public PopupWindow {
public:
    static constexpr float SlowHideDuration = 0.3f;

    Event<> OnSpinClick;
    Event<> OnHomeClick;

    /// One for each sector, in the wheel's order.
    List<Handle<WheelRewardItem>> RewardItems;
    /// The part that turns.
    Handle<Node> WheelRect;

    void Build();
    void Awake() override;

    Promise<> SlowHide() { return Hide(SlowHideDuration); }
    void SetProgress(int current, int total);
    void DisableButton();
    /// The close button, in the grey of a button that cannot be pressed while it does not close the wheel.
    void SetClosable(bool closable);

private:
    void BuildWheel(Kit::Box popup);

    Handle<Image> _progress;
    Handle<Label> _amountText;
    Handle<Node> _glow;
    Handle<Kit::PushButton> _spinButton;
    Handle<Kit::PushButton> _homeButton;
};

}  // namespace Code
