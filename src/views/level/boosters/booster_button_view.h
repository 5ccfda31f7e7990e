#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/kit/theme.h"
#include "ui/view.h"

namespace Code {

enum class BoosterType;

/// One button of the booster bar: how many the player owns or what one costs, a lock, and the time that it has left.
class BoosterButtonView : public Behaviour {
public:
    static constexpr float Side = 176;
    static constexpr float IconSide = Theme::BoosterIconSide;

    Event<Code::BoosterType> OnClick;
    /// The button offers an ad that no ticket would skip.
    bool RewardedNoTickets = false;
    Handle<Kit::PushButton> Button;

    void Build();

    Code::BoosterType BoosterType() const { return _boosterType; }
    void SetBoosterType(Code::BoosterType type);
    void SetAutoPlate(bool hasPlate) { _hasAutoPlate = hasPlate; }
    void SetNotEnoughState(bool ownsNone) { _isNotEnoughState = ownsNone; }
    void SetIcon(const Sprite& sprite);
    void SetAmount(int amount);
    void SetCurrency(int amount, const Sprite& sprite);
    /// A coin price that the coins on the counter do not cover stands in grey, as every unpayable price does; a tap on
    /// it still opens the bank.
    void SetPayable(bool isPayable);
    bool IsPayable() const { return _isPayable; }
    void SetTimer(int seconds);
    void SetRemainingFill(float fill);

    void ToggleLocked(bool isLocked);
    bool IsLocked() const { return _isLockedState; }
    /// The look of an open button without its own picture: a gift's picture that lands on a button still locked stands
    /// in for it there until the button opens. The count belongs to that open look, so it comes in, quickly, where the
    /// gift's own has gone after `countAfter` seconds, though the button is still locked underneath: the two, of other
    /// colours, never show over each other.
    void ShowOpenUnderGift(float countAfter);
    bool LooksLocked() const { return _lockedIcon->ActiveSelf(); }
    bool PictureShows() const;
    void ToggleActiveGo(bool isActive) { Self().SetActive(isActive); }
    void ToggleTimer(bool isActive) { _timerGo->SetActive(isActive); }
    void ToggleButtonInteractivity(bool isActive);
    Tween ToggleButton(bool isActive, bool isInstant);
    void ToggleAdColor(bool isReady);
    bool IsAdReady() const { return _isAdReady; }
    void PunchAmount();
    /// A tap that cannot be answered now, while another booster works: the button shakes its head.
    void AnimateRefusal();
    /// While the booster's last use still works, as a magnet's arrows still fly, its picture stands faint and breathes;
    /// it comes back whole with a small pop once the booster can be used again. Its count and price stay, the price in
    /// grey.
    void ToggleWaiting(bool isWaiting, bool isInstant = false);
    bool IsWaiting() const { return _isWaiting; }
    /// While the hint glides and blinks, or a global hint is under way, no booster can be used: the button looks it,
    /// faint as a waiting one but still, and comes back with the same pop.
    void ToggleHeld(bool isHeld, bool isInstant = false);
    bool IsHeld() const { return _isHeld; }

    /// A locked button shows none of these three. The price shows only while the player owns none, the others only
    /// while they own some.
    void ToggleAmount(bool isActive, bool isInstant);
    /// Where the count's badge lies on the screen, and whether it shows there now.
    Rect CountOnScreen() const;
    const Node& CountBadge() const;
    /// Where the booster's picture lies on the screen, and how see-through it stands there.
    Rect PictureOnScreen() const;
    float PictureAlpha() const;
    bool CountShows() const;
    void TogglePrice(bool isActive, bool isRewardedAd, bool hasTickets, bool isInstant);
    void ToggleAutoPlate(bool isActive, bool isInstant);

private:
    static constexpr float AmountFadeTime = 0.5f;

    /// A part that fades by itself.
    struct Fader {
        Handle<CanvasGroup> Group;
        Tween Fade;

        Tween Show(bool isShown, bool isInstant, float duration = AmountFadeTime);
    };

    void Awake() override;
    void BuildPrice(Kit::Box parent);
    void ShowLock(bool isLocked);
    void ShowPriceTone();
    bool IsFaint() const { return _isWaiting || _isHeld; }
    void ShowFaint(bool wasFaint, bool isInstant);

    Fader _whole, _amount, _price, _auto;
    Handle<Image> _icon, _lockedPicture, _pricePlate, _currency, _adPlate, _remainingBooster;
    Handle<Label> _amountText, _energyAmountText, _adAmountText, _timerText;
    Handle<Node> _lockedIcon, _priceGo, _rewardedAdGo, _adGo, _ticketGo, _timerGo;
    Tween _punch;
    Tween _refusal;
    Tween _ready;
    Tween _breath;

    Code::BoosterType _boosterType{};
    bool _isNotEnoughState = false;
    bool _isLockedState = false;
    bool _hasAutoPlate = false;
    bool _isWaiting = false;
    bool _isHeld = false;
    bool _isPayable = true;
    bool _isAdReady = true;
    int _currentTimer = -1;
};

}  // namespace Code
