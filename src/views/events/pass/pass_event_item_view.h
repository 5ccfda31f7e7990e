#pragma once

#include "content/configs/gift.h"
#include "engine/tween/tween.h"
#include "ui/rewards/reward_view.h"

namespace Code {

class CalendarGiftInfoView;
struct CurrencyViewData;

/// A stage's reward as the track shows it: a gift box of a size, or a single good with its amount. A copy of it
/// flies to the good's counter when it is claimed.
class PassEventRewardItemView : public FlyingRewardView {
public:
    static constexpr float Size = 200;

    Handle<Node> ScaleRect;
    Handle<Node> GiftRect;
    Handle<Kit::PushButton> Button;
    /// What the reward holds, above it.
    Handle<CalendarGiftInfoView> GiftInfo;

    void Build();

    void Setup(GiftSize size, const Sprite& picture);
    void Setup(const CurrencyViewData& viewData);
    /// A copy flies to its counter and goes back to its pool there; the row keeps its own picture.
    Promise<> FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                        Handle<Node> initParent, FlightCourse course = {}) override;

private:
    Handle<Image> _giftImage;
    Handle<Image> _currencyImage;
    Handle<Label> _amountText;
};

/// One stage of the pass event's track: its mark on the line, its reward, and a claim button, a check mark or the
/// advert's extra reward.
class PassEventItemView : public Behaviour {
public:
    static constexpr float Height = 270;
    /// The card within the row's height, with an even margin above and below it.
    static constexpr float CardHeight = Height - 40;
    static constexpr float LeastCardMargins = 20;
    static constexpr float PunchInterval = 2;
    static constexpr float PunchDuration = 0.4f;

    Event<int> OnClaim;
    Event<int, bool> OnRewardClick;
    Event<int> OnAdClick;
    Handle<Kit::PushButton> AdButton;

    void Build();

    Handle<PassEventRewardItemView> FreeRewardView() const { return _freeRewardView; }
    bool HasAdButton() const { return _hasAd && !_isAdClaimed; }
    /// Reached, and its gift not claimed yet.
    bool WaitsForClaim() const { return _isOpened && !_isFreeClaimed; }

    void Setup(int index, bool isOpened, bool isFreeClaimed, bool isLast, float contentWidth);
    /// A track fitted to its room makes its rows shorter or taller than `Height`: the card keeps its height in a
    /// taller row, and gives up some of its margins in a shorter one.
    void SetHeight(float height);
    static float CardHeightIn(float rowHeight) { return std::min(CardHeight, rowHeight - LeastCardMargins); }
    /// How far the bonus tag rises above the card's top: half its height, but never out of its own row, so that it
    /// keeps clear of the card above however close the rows stand.
    static float BonusTagOverhang(float rowHeight);
    /// How far below the card's top the claim begins so as to stand clear under the bonus tag.
    static float ClaimFreeTop(float rowHeight);
    /// What a stage not reached yet still asks for.
    void SetPointsToOpen(int points);
    /// A stage whose gift comes with a bonus for a video or a ticket says so before its gift is claimed, when the
    /// bonus's own button takes the claim's place.
    void ShowBonusTag(bool isShown);
    void StartFreeRewardSequence();
    void SetClaimed();
    void SetAdRewardState(bool isClaimed);
    void SetAdButtonState(bool hasTickets);
    void SetAdButtonInteractable(bool isInteractable);
    void SetBottomLineActiveState(bool isActive);
    void SetGreenMaskFill(float fill);

private:
    void OnDisable() override { FreeSequenceReset(); }
    void FreeSequenceReset();

    Handle<Kit::Plate> _plate;
    Handle<Kit::PushButton> _freeClaimButton;
    Handle<Node> _freeCheckGo;
    /// Where the claim button will be, until the stage is reached.
    void ShowActions(bool isShown);
    void PlaceClaim();

    Handle<Node> _lockGo;
    Handle<Node> _bonusTag;
    Handle<Label> _pointsText;
    int _pointsToOpen = 0;
    Handle<Node> _reachedSpace;
    Handle<Node> _actionsGo;
    Handle<Node> _starGo;
    Handle<Label> _numberText;
    Handle<Image> _markImage;
    Handle<Node> _verticalLineGo;
    Handle<Image> _bottomLine;
    Handle<Image> _greenMask;
    Handle<PassEventRewardItemView> _freeRewardView;
    Handle<Label> _adText;
    Handle<Label> _ticketText;

    float _rowHeight = Height;
    int _index = 0;
    bool _isOpened = false;
    bool _isFreeClaimed = false;
    bool _hasAd = false;
    bool _isAdClaimed = false;
    Tween _freeSequence;
};

}  // namespace Code
