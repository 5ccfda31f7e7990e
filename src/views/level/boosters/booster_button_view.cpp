#include "views/level/boosters/booster_button_view.h"

#include "content/configs/booster_type.h"
#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

// Once a landed gift's count has gone, the button's own comes in over this time.
constexpr float GiftCountFadeTime = 0.2f;
constexpr float Radius = 56;
// A booster that cannot be used now, as while a hint still shows its arrow, says so with a shake that reads at a
// glance beside its neighbours.
constexpr float RefusalShake = 30;
constexpr float RefusalDuration = 0.5f;
constexpr int RefusalJolts = 6;
constexpr float LockedPictureAlpha = 0.9f;
// While its last use still works, the picture keeps its colours, faint and breathing, so that it reads as busy and
// never as locked, whose picture is grey.
constexpr float WaitingPictureAlpha = 0.35f;
constexpr float WaitingBreathAlpha = 0.7f;
constexpr float WaitingBreathSeconds = 0.45f;

/// A strip across the button's lower edge.
Kit::Item<> Strip(Kit::Box parent, std::string_view name, float width) {
    return Kit::Group(parent, name).Size(width, 58).Bottom(-32);
}

}  // namespace

REGISTER_TEMPLATE(BoosterButtonView);

void BoosterButtonView::Build() {
    Kit::Place(this).Size(Side, Side + Theme::Lip);
    const auto whole = Kit::Fader(this);
    _whole.Group = whole;
    const auto button = Kit::CardButton(whole, "Booster", Theme::Paper, Radius).Fill();
    Button = button;

    _remainingBooster = Kit::Circle(button, Side - 20, Theme::Blue.WithAlpha(0.3f)).At(0, 0);
    _remainingBooster->FillMethod = FillMethod::Radial;
    _icon = Kit::Icon(button, {}, IconSide).At(0, 2);
    // A locked booster shows what is to come: its own picture in grey, with a small lock on its corner.
    const auto locked = Kit::Group(button, "Locked").Fill();
    _lockedIcon = locked;
    _lockedPicture = Kit::Icon(locked, {}, 104).At(0, 2);
    _lockedPicture->Material = Material::Grey();
    _lockedPicture->Color.A = LockedPictureAlpha;
    const auto lock = Kit::Circle(locked, 60, Theme::Muted.Lip).At(54, -50);
    Kit::Icon(lock, "glyph/lock-fill", 34, Theme::White);

    const auto badge = Kit::Fader(button, "Amount").Size(76).At(66, 70);
    _amount.Group = badge;
    Kit::Circle(badge, 76, Theme::Blue).At(0, 0);
    _amountText = Kit::Text(badge, {}, Theme::Strong.In(Theme::White)).Fill(8);
    BuildPrice(button);

    const auto autoPlate = Kit::Fader(Strip(button, "Auto", 124));
    _auto.Group = autoPlate;
    Kit::Rounded(autoPlate, Theme::Gold, Theme::FullyRound);
    Kit::Text(autoPlate, "booster.auto", Theme::Small.In(Theme::Gold.Text)).Fill(6);

    const auto timer = Kit::Group(button, "Timer").Size(150, 58).Top(-76).Hidden();
    _timerGo = timer;
    Kit::Rounded(timer, Theme::Ink, Theme::FullyRound);
    _timerText = Kit::Text(timer, {}, Theme::Small.In(Theme::White)).Fill(6);
}

void BoosterButtonView::BuildPrice(Kit::Box parent) {
    const auto plate = Kit::Fader(Strip(parent, "Price", 160));
    _price.Group = plate;
    const Theme::TextStyle style = Theme::Small.Sized(40).In(Theme::White);

    const auto price = Kit::Group(plate, "Coins").Fill();
    _priceGo = price;
    _pricePlate = Kit::Rounded(price, Theme::Green, Theme::FullyRound);
    _currency = Kit::Icon(price, {}, 46).At(-46, 0);
    _energyAmountText = Kit::Text(price, {}, style).Size(88, 50).At(22, 0);

    const auto ad = Kit::Group(plate, "Ad").Fill();
    _rewardedAdGo = ad;
    _adPlate = Kit::Rounded(ad, Theme::Violet, Theme::FullyRound);
    _adGo = Kit::Icon(ad, "glyph/play-circle-fill", 46).At(-48, 0);
    _ticketGo = Kit::Icon(ad, "emoji/admission-tickets", 46).At(-46, 0);
    // Read as the coin plate is read, a cost beside its currency: one ad, or the one ticket that stands in for it.
    _adAmountText = Kit::Text(ad, {}, style).Size(88, 50).At(22, 0);
    _adAmountText->SetText("1");
}

void BoosterButtonView::Awake() {
    Button->OnClick.Connect(this, [this] { OnClick.Raise(_boosterType); });
}

void BoosterButtonView::SetBoosterType(Code::BoosterType type) {
    _boosterType = type;
    Button->Self().Name = ToString(type);
}

void BoosterButtonView::SetIcon(const Sprite& sprite) {
    _icon->Sprite = _lockedPicture->Sprite = sprite;
}

void BoosterButtonView::SetAmount(int amount) {
    _amountText->SetText(ToString(amount));
}

void BoosterButtonView::SetCurrency(int amount, const Sprite& sprite) {
    _energyAmountText->SetText(ToString(amount));
    _currency->Sprite = sprite;
}

void BoosterButtonView::SetPayable(bool isPayable) {
    if (std::exchange(_isPayable, isPayable) != isPayable) ShowPriceTone();
}

// Grey while the coins do not cover it, and while nothing buys one because the last use still works.
void BoosterButtonView::ShowPriceTone() {
    const Theme::Tone& tone = _isPayable && !IsFaint() ? Theme::Green : Theme::Muted;
    _pricePlate->Color = tone;
    _energyAmountText->Color = tone.Text;
}

void BoosterButtonView::SetTimer(int seconds) {
    if (std::exchange(_currentTimer, seconds) == seconds) return;
    _timerText->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

void BoosterButtonView::SetRemainingFill(float fill) {
    _remainingBooster->FillAmount = fill;
}

void BoosterButtonView::ToggleLocked(bool isLocked) {
    _isLockedState = isLocked;
    _icon->Self().SetActive(!isLocked);
    ShowLock(isLocked);
}

void BoosterButtonView::ShowOpenUnderGift(float countAfter) {
    _icon->Self().SetActive(false);
    ShowLock(false);
    _amount.Show(!_isNotEnoughState, false, GiftCountFadeTime).SetDelay(countAfter);
}

bool BoosterButtonView::PictureShows() const {
    return _icon->Self().ActiveInHierarchy();
}

void BoosterButtonView::ShowLock(bool isLocked) {
    _lockedIcon->SetActive(isLocked);
    Button->SetTone(isLocked ? Theme::Tone{Color::Hex(0xE4E9F7), Color::Hex(0xCDD4EA)} : Theme::Paper);
}

void BoosterButtonView::ToggleButtonInteractivity(bool isActive) {
    Button->Interactable = _whole.Group->Interactable = _whole.Group->BlocksRaycasts = isActive;
}

Tween BoosterButtonView::ToggleButton(bool isActive, bool isInstant) {
    ToggleButtonInteractivity(isActive);
    return _whole.Show(isActive, isInstant);
}

void BoosterButtonView::ToggleAdColor(bool isReady) {
    _isAdReady = isReady;
    // Grey, with its words and mark in the grey's own dark, while no ad is ready.
    const Theme::Tone& tone = isReady && !IsFaint() ? Theme::Violet : Theme::Muted;
    _adPlate->Color = tone;
    _adAmountText->Color = tone.Text;
    _adGo->Get<Image>()->Color = tone.Text;
}

void BoosterButtonView::PunchAmount() {
    _punch.Kill(true);
    _punch = Tweens::PunchScale(_amount.Group->Self(), 0.15f, 0.25f, 0, 1);
}

void BoosterButtonView::AnimateRefusal() {
    _refusal.Kill(true);
    _refusal = Tweens::PunchPosition(_whole.Group->Self(), {RefusalShake, 0}, RefusalDuration, RefusalJolts, 0.5f);
}

void BoosterButtonView::ToggleWaiting(bool isWaiting, bool isInstant) {
    const bool wasFaint = IsFaint();
    if (std::exchange(_isWaiting, isWaiting) == isWaiting) return;
    ShowFaint(wasFaint, isInstant);
}

void BoosterButtonView::ToggleHeld(bool isHeld, bool isInstant) {
    const bool wasFaint = IsFaint();
    if (std::exchange(_isHeld, isHeld) == isHeld) return;
    ShowFaint(wasFaint, isInstant);
}

void BoosterButtonView::ShowFaint(bool wasFaint, bool isInstant) {
    const bool isFaint = IsFaint();
    _currency->Material = isFaint ? Material::Grey() : Material();
    _breath.Kill();
    _icon->Color.A = isFaint ? WaitingPictureAlpha : 1;
    // Only a use still at work breathes: a button held for another booster's while rests until it is over.
    if (_isWaiting) {
        _breath = Tweens::Fade(_icon, WaitingBreathAlpha, WaitingBreathSeconds)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::Endless, LoopType::Yoyo);
    }
    ShowPriceTone();
    ToggleAdColor(_isAdReady);
    if (isFaint == wasFaint) return;
    _ready.Kill(true);
    if (!isFaint && !isInstant) _ready = Tweens::PunchScale(_icon->Self(), 0.12f, 0.3f, 0, 1);
}

void BoosterButtonView::ToggleAmount(bool isActive, bool isInstant) {
    _amount.Show(isActive && !_isLockedState && !_isNotEnoughState, isInstant);
}

Rect BoosterButtonView::CountOnScreen() const {
    return ScreenSpace::RectOf(_amount.Group->Self());
}

Rect BoosterButtonView::PictureOnScreen() const {
    return ScreenSpace::RectOf(_icon->Self());
}

float BoosterButtonView::PictureAlpha() const {
    return _icon->Color.A;
}

const Node& BoosterButtonView::CountBadge() const {
    return _amount.Group->Self();
}

bool BoosterButtonView::CountShows() const {
    return _amount.Group->Self().ActiveInHierarchy() && _amount.Group->Alpha > 0;
}

void BoosterButtonView::TogglePrice(bool isActive, bool isRewardedAd, bool hasTickets, bool isInstant) {
    RewardedNoTickets = isActive && isRewardedAd && !hasTickets;
    _priceGo->SetActive(!isRewardedAd);
    _rewardedAdGo->SetActive(isRewardedAd);
    _ticketGo->SetActive(hasTickets);
    _adGo->SetActive(!hasTickets);
    _price.Show(isActive && !_isLockedState && _isNotEnoughState, isInstant);
}

void BoosterButtonView::ToggleAutoPlate(bool isActive, bool isInstant) {
    _auto.Show(isActive && _hasAutoPlate && !_isLockedState && !_isNotEnoughState, isInstant);
}

Tween BoosterButtonView::Fader::Show(bool isShown, bool isInstant, float duration) {
    Fade.Kill();
    const float alpha = isShown ? 1 : 0;
    if (isInstant) Group->Alpha = alpha;
    return Fade = isInstant ? Tween() : Tweens::Fade(Group, alpha, duration);
}

}  // namespace Code
