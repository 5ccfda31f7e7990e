#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The buttons that leave the win screen. It shows whichever it is told to.
class WinScreenButtonsView : public Behaviour {
public:
    /// What the lesser button needs below the main one.
    static constexpr float SecondButtonRoom = 190;

    /// From both the big and the small exit button.
    Event<> OnContinueExitClick;
    /// With the button's position in the world.
    Event<Vector2> OnContinueExitRewardClick;
    Event<> OnContinueNextClick;

    void Build();

    Handle<Button> ContinueButton() const;
    Handle<Node> ContinueButtonRt() const;

    void Reset();
    void SetMultiplierAndReward(int multiplier, int defaultReward, int increasedReward);
    void SetHasTickets(bool hasTickets) { _hasTickets = hasTickets; }
    void TogglePremiumClaimBg(bool isPremium);
    void ToggleAdButtonAvailable(bool isAvailable);
    /// The words of the way out name the screen it leads to, such as the gallery, or a collection's tab.
    void SetExitPlace(std::string_view term);
    /// The way out names its screen, or says only "Continue".
    void SetExitButtonTranslation(bool namesPlace);
    void SetSmallContinueTextColorsForStory();
    void SetSmallContinueTextColorsForRegular();

    void ToggleContinueExitButton(bool isShown);
    /// With the small button that leads back to the menu, named by its screen.
    void ToggleContinueNextButton(bool isShown);
    void ToggleGetButton(bool isShown);
    /// These two show the multiplying button, and the small one that takes the plain reward.
    void SetCoinsContinueAndExitButtons();
    void SetTwoCurrenciesContinueAndExitButtons(const std::string& spriteText, int count, int multipleCount);

    /// Fades the whole block in; false only stops that fade.
    void ToggleTapToContinueText(bool isShown);
    /// Resolves once the block has come in, or has stopped coming in.
    Promise<> ComingIn() const { return _comingIn; }
    /// Fades the whole block out, and it takes no touch from the start: the choice it offered is made.
    void Leave();
    /// Back as they stood before they left, for a way on that was refused.
    void ComeBack();
    /// Where the multiplying button and the one under it stand, in fractions of the screen.
    Rect OfferPlace() const;
    /// The middle of the button that takes the plain reward, in screen pixels: where that reward sets off from. Where
    /// no reward button is offered, the continue button's, or the next level's where that stands instead; before Claim
    /// or the way back has begun to fade in beside the offer or the next level, that one's, the one in view.
    Vector2 PlainRewardCenter() const;
    /// The middle of the multiplying button, in screen pixels.
    Vector2 OfferCenter() const;
    /// The coins that the claim button takes, as its caption shows them.
    std::string PlainReward() const;
    /// How fast the buttons come in: a hurried win screen brings them in at once, so that a press that meets them
    /// coming in finds them ready.
    void SetAnimationSpeed(float speed);
    /// Fades the small button in.
    Promise<> AnimateGetButton(float delay, float duration);
    /// A tap at that point of the screen, in pixels, that the block let through as it faded in: over a button on
    /// show, it brings the block in at once and presses that button, so that a tap on a button the player can see is
    /// never lost. Whether it did.
    bool TakeTapWhileComingIn(Vector2 screenPoint);
    /// The back key presses the way out without the offer, once that button is on show, as a tap on it would: a block
    /// still coming in comes in at once. Whether it pressed.
    bool TakeBackKey();

private:
    void Awake() override;
    void ShowRewardedLayout(const std::string& moreToGet, const std::string& moreMultiplied);
    void PaintRewardButton();
    /// Stops the block's fade, and with it the wait for the block to come in.
    void StopFade();

    Handle<Kit::PushButton> _continueExitButton;
    Handle<Kit::PushButton> _continueNextButton;
    Handle<Kit::PushButton> _continueExitRewardButton;
    Handle<Kit::PushButton> _smallContinueExitButton;
    Handle<Label> _rewardAmountText;
    Handle<Node> _ticket;
    Handle<CanvasGroup> _buttonsCanvasGroup;
    Handle<CanvasGroup> _smallContinueExitCanvasGroup;
    Tween _buttonsFade;
    Promise<> _comingIn = Promise<>::Resolved();
    float _animationSpeed = 1;
    Tween _smallButtonFade;
    bool _smallLeft = false;
    int _multiplier = 1;
    int _defaultCoinsReward = 0;
    int _increasedCoinsReward = 0;
    bool _hasTickets = false;
    bool _isPremium = false;
    std::string _exitPlaceTerm = "win.gallery";
};

}  // namespace Code
