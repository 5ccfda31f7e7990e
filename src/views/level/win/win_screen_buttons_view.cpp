/*
 * Runs the block of buttons at the foot of a win: the way out, the next level, the multiplied
 * offer and a smaller button under it that serves as claim or as exit. Amounts and the exit's term
 * are only stored when set, and captions read them when a layout is shown, so they have to come
 * first. The block and the small button fade through canvas groups of their own. While the block
 * fades in, _comingIn is pending, and StopFade settles it whenever that fade is cut short.
 */
#include "views/level/win/win_screen_buttons_view.h"

#include <algorithm>

#include "engine/ui/screen_space.h"
#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/tip_room.h"

namespace Code {

using TextSpriteIds::GetSpriteText;

void WinScreenButtonsView::Build() {
    const auto block = Kit::Place(this).Size(720, 184).Bottom();
    _buttonsCanvasGroup = block.With<CanvasGroup>();
    _continueExitButton = Kit::TextButton(block, "Continue", "win.gallery");
    _continueNextButton = Kit::TextButton(block, "Next", "common.continue");

    const auto multiply = Kit::TextButton(block, "Multiply", {}, Theme::Violet);
    _continueExitRewardButton = multiply;
    // What the doubling pays stands on a line of its own under the caption, so that the button reads as one offer:
    // "Get x2", and below it the amounts the player then has in all.
    const auto captions = Kit::Group(multiply, "Captions").Fill().AsColumn(0).Padding(36, 36, 8, 0);
    const auto line = Kit::Group(captions, "Offer").FillWidth().Height(86).AsRow(20);
    _ticket = Kit::Icon(line, "emoji/admission-tickets", 80);
    // The button's own caption is hidden and its handle pointed at the label in the row, so that
    // later writes to Caption land beside the ticket.
    multiply->Caption->SetActive(false);
    multiply->Caption = Kit::Text(line, {}, Theme::Heading);
    _rewardAmountText = Kit::Text(captions, {}, Theme::Strong.Sized(46)).FillWidth().Height(60);

    // Claim hangs below the block's edge but is still its child, so it is seen only when both the
    // block's group and its own are visible.
    const auto claim = Kit::TextButton(block, "Claim").Height(164).Bottom(-SecondButtonRoom);
    _smallContinueExitButton = claim;
    _smallContinueExitCanvasGroup = claim.With<CanvasGroup>();
    PaintRewardButton();
}

void WinScreenButtonsView::Awake() {
    _continueExitButton->OnClick.Connect(this, OnContinueExitClick);
    // Both ways out raise the same event, so a listener handles them alike.
    _smallContinueExitButton->OnClick.Connect(this, OnContinueExitClick);
    _continueNextButton->OnClick.Connect(this, OnContinueNextClick);
    _continueExitRewardButton->OnClick.Connect(
        this, [this] { OnContinueExitRewardClick.Raise(_continueExitRewardButton->Self().Position()); });
}

Handle<Button> WinScreenButtonsView::ContinueButton() const {
    return _continueExitButton;
}

Handle<Node> WinScreenButtonsView::ContinueButtonRt() const {
    return _continueExitButton->Self();
}

void WinScreenButtonsView::Reset() {
    // The fades are stopped before the groups are switched off, or a running one would bring its
    // buttons back.
    StopFade();
    _smallButtonFade.Kill();
    TogglePremiumClaimBg(false);
    ToggleContinueExitButton(false);
    ToggleContinueNextButton(false);
    ToggleGetButton(false);
    TweenExtensions::ToggleCanvas(_buttonsCanvasGroup, false);
    TweenExtensions::ToggleCanvas(_smallContinueExitCanvasGroup, false);
}

void WinScreenButtonsView::SetMultiplierAndReward(int multiplier, int defaultReward, int increasedReward) {
    _multiplier = multiplier;
    _defaultCoinsReward = defaultReward;
    _increasedCoinsReward = increasedReward;
}

void WinScreenButtonsView::TogglePremiumClaimBg(bool isPremium) {
    _isPremium = isPremium;
    PaintRewardButton();
}

void WinScreenButtonsView::ToggleAdButtonAvailable(bool isAvailable) {
    _continueExitRewardButton->Interactable = isAvailable;
    PaintRewardButton();
}

void WinScreenButtonsView::PaintRewardButton() {
    const Theme::Tone& lit = _isPremium ? Theme::Gold : Theme::Violet;
    // A button that can't be pressed is muted even for a premium player; gold or violet is chosen
    // only for one that can.
    const Theme::Tone& tone = _continueExitRewardButton->Interactable ? lit : Theme::Muted;
    _continueExitRewardButton->SetTone(tone);
    _rewardAmountText->Color = tone.Text;
}

void WinScreenButtonsView::SetExitPlace(std::string_view term) {
    _exitPlaceTerm = term;
}

void WinScreenButtonsView::SetExitButtonTranslation(bool namesPlace) {
    _continueExitButton->Caption->SetTerm(namesPlace ? _exitPlaceTerm : "common.continue");
}

void WinScreenButtonsView::SetSmallContinueTextColorsForStory() {
    _smallContinueExitButton->Caption->SetOutline(Theme::Ink.WithAlpha(0.35f));
}

void WinScreenButtonsView::SetSmallContinueTextColorsForRegular() {
    _smallContinueExitButton->Caption->SetOutline(Theme::Clear, 0);
}

void WinScreenButtonsView::ToggleContinueExitButton(bool isShown) {
    _continueExitButton->SetActive(isShown);
}

void WinScreenButtonsView::ToggleContinueNextButton(bool isShown) {
    _continueNextButton->SetActive(isShown);
    // Here the small button is the way out beside Next, in blue and with the stored exit term;
    // ShowRewardedLayout turns the same button into the green claim. Being active doesn't show it
    // yet: its group's alpha does, which AnimateGetButton fades in.
    _smallContinueExitButton->SetActive(isShown);
    _smallContinueExitButton->SetTone(Theme::Blue);
    _smallContinueExitButton->Caption->SetTerm(_exitPlaceTerm);
}

void WinScreenButtonsView::ToggleGetButton(bool isShown) {
    _continueExitRewardButton->SetActive(isShown);
}

void WinScreenButtonsView::SetCoinsContinueAndExitButtons() {
    ShowRewardedLayout({}, {});
}

void WinScreenButtonsView::SetTwoCurrenciesContinueAndExitButtons(const std::string& spriteText, int count,
                                                                  int multipleCount) {
    // Both are paid, and the "+" between them says so.
    ShowRewardedLayout(" + " + TextSpriteIds::Amount(spriteText, count),
                       " + " + TextSpriteIds::Amount(spriteText, multipleCount));
}

void WinScreenButtonsView::ShowRewardedLayout(const std::string& moreToGet, const std::string& moreMultiplied) {
    const std::string coin = GetSpriteText(TextSpriteID::Coin);
    // A player with tickets sees the ticket icon in place of the ad mark, never both.
    const std::string adMark = _hasTickets ? "" : GetSpriteText(TextSpriteID::Ad) + " ";
    ToggleGetButton(true);
    _ticket->SetActive(_hasTickets);
    _continueExitRewardButton->Caption->SetText(adMark + Format(Localization::Translate("win.multiply"), _multiplier));
    // The button shows what the player comes away with, as the claim button beside it does, not what it adds.
    _rewardAmountText->SetText(TextSpriteIds::Amount(coin, _increasedCoinsReward) + moreMultiplied);

    _smallContinueExitButton->SetActive(true);
    _smallContinueExitButton->SetTone(Theme::Green);
    _smallContinueExitButton->Caption->SetText(Format(Localization::Translate("win.claim"), PlainReward()) + moreToGet);
}

std::string WinScreenButtonsView::PlainReward() const {
    return TextSpriteIds::Amount(GetSpriteText(TextSpriteID::Coin), _defaultCoinsReward);
}

void WinScreenButtonsView::ToggleTapToContinueText(bool isShown) {
    StopFade();
    if (isShown) {
        // The callback holds its own copy, so that it resolves the promise of this fade even if
        // the member has been given a new one since.
        const Promise<> comingIn = _comingIn = Promise<>::Pending();
        _buttonsFade = TweenExtensions::ToggleCanvas(_buttonsCanvasGroup, true, 0.4f);
        _buttonsFade.OnComplete(this, [comingIn] { comingIn.Resolve(); });
    }
    // The speed may have been set before this fade existed, so it is applied again to the new
    // tween.
    _buttonsFade.SetTimeScale(_animationSpeed);
}

void WinScreenButtonsView::StopFade() {
    _buttonsFade.Kill();
    // A killed fade doesn't reach its completion callback, so whoever waits for the buttons is
    // released here. One that had finished is no longer pending and is left alone.
    if (_comingIn.IsPending()) _comingIn.Resolve();
}

void WinScreenButtonsView::Leave() {
    StopFade();
    _smallButtonFade.Kill();
    // Read before the group is switched off below, which would clear it. A button only partly
    // faded in counts as shown, and ComeBack then brings it back whole.
    _smallLeft = _smallContinueExitCanvasGroup->Alpha > 0;
    TweenExtensions::ToggleCanvas(_smallContinueExitCanvasGroup, false);
    _buttonsFade = TweenExtensions::ToggleCanvas(_buttonsCanvasGroup, false, 0.3f);
}

void WinScreenButtonsView::ComeBack() {
    StopFade();
    // The flag is cleared as it is read, so a second call without another Leave doesn't bring the
    // small button back again.
    if (std::exchange(_smallLeft, false)) TweenExtensions::ToggleCanvas(_smallContinueExitCanvasGroup, true);
    _buttonsFade = TweenExtensions::ToggleCanvas(_buttonsCanvasGroup, true, 0.3f);
}

Rect WinScreenButtonsView::OfferPlace() const {
    const Rect multiply = TipRoom::OnScreen(_continueExitRewardButton->Self());
    const Rect claim = TipRoom::OnScreen(_smallContinueExitButton->Self());
    // The smallest rectangle that holds both buttons, with the gap between them. An offer from y
    // 200 to 380 and a claim from 20 to 180 give 20 to 380.
    const Vector2 min(std::min(multiply.Min.x, claim.Min.x), std::min(multiply.Min.y, claim.Min.y));
    const Vector2 max(std::max(multiply.Max().x, claim.Max().x), std::max(multiply.Max().y, claim.Max().y));
    return Rect::Between(min, max);
}

Vector2 WinScreenButtonsView::PlainRewardCenter() const {
    // Claim stands from the start but shows only once it has begun to fade in; until then, beside the offer, the
    // offer is the button in view.
    if (_smallContinueExitButton->Self().ActiveInHierarchy() && _smallContinueExitCanvasGroup->Alpha > 0)
        return ScreenSpace::CenterOf(_smallContinueExitButton->Self());
    // The exit button comes next after claim; only when it is off do the offer and then Next stand
    // in for it.
    if (!_continueExitButton->Self().ActiveInHierarchy()) {
        if (_continueExitRewardButton->Self().ActiveInHierarchy()) return OfferCenter();
        // Where the next level is offered, its button is the one in view until the way back fades in under it.
        if (_continueNextButton->Self().ActiveInHierarchy()) return ScreenSpace::CenterOf(_continueNextButton->Self());
    }
    // Also reached when none of the buttons is active, so the caller still gets a point.
    return ScreenSpace::CenterOf(_continueExitButton->Self());
}

Vector2 WinScreenButtonsView::OfferCenter() const {
    return ScreenSpace::CenterOf(_continueExitRewardButton->Self());
}

void WinScreenButtonsView::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    _buttonsFade.SetTimeScale(speed);
}

Promise<> WinScreenButtonsView::AnimateGetButton(float delay, float duration) {
    _smallButtonFade.Kill(true);
    // The fade changes alpha alone, so both input flags are set by hand, or the button would show
    // without taking touches.
    _smallContinueExitCanvasGroup->Interactable = true;
    _smallContinueExitCanvasGroup->BlocksRaycasts = true;
    return _smallButtonFade = Tweens::Fade(_smallContinueExitCanvasGroup, 1, duration).SetDelay(delay);
}

bool WinScreenButtonsView::TakeTapWhileComingIn(Vector2 screenPoint) {
    // Without a running fade the buttons take touches by themselves, and at alpha 0 there is
    // nothing to tap. False tells the caller that the tap wasn't used.
    if (!_buttonsFade.IsActive() || _buttonsCanvasGroup->Alpha <= 0) return false;
    const bool smallShows = _smallContinueExitCanvasGroup->Alpha > 0;
    for (const Handle<Kit::PushButton>& button :
         {_continueExitButton, _continueNextButton, _continueExitRewardButton, _smallContinueExitButton}) {
        // The small button can be active in the layout while still invisible, so its own alpha
        // decides as well.
        if (!button->Self().ActiveInHierarchy() || (button == _smallContinueExitButton && !smallShows)) continue;
        if (!ScreenSpace::Contains(button->Self(), screenPoint)) continue;
        // The finished fade makes the block take touches, and the button then takes this one as its own.
        _buttonsFade.Complete(true);
        const PointerEvent tap{.Position = screenPoint, .PressPosition = screenPoint};
        button->OnPointerDown(tap);
        button->OnPointerClick(tap);
        return true;
    }
    return false;
}

// Only the two ways out answer the back key, the large one first; Next and the offer are left out,
// so that back neither starts a level nor takes the offer. True means that the key was used.
bool WinScreenButtonsView::TakeBackKey() {
    if (_buttonsCanvasGroup->Alpha <= 0) return false;
    const bool smallShows = _smallContinueExitCanvasGroup->Alpha > 0;
    for (const Handle<Kit::PushButton>& button : {_continueExitButton, _smallContinueExitButton}) {
        if (!button->Self().ActiveInHierarchy() || (button == _smallContinueExitButton && !smallShows)) continue;
        // The fade is finished before the check below, because the block takes input only once it
        // has come in fully; asked earlier, the button could be refused just for still fading.
        if (_buttonsFade.IsActive()) _buttonsFade.Complete(true);
        if (!button->IsInteractable()) return false;
        button->OnClick.Raise();
        return true;
    }
    return false;
}

}  // namespace Code
