#include "views/events/pass/pass_event_item_view.h"

#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

constexpr float MarkSize = 130;
constexpr float LineX = 110;
constexpr float LineWidth = 22;
/// The plate of a stage not reached yet: sunk into the sheet, its colour gone, under its reward, which keeps its own.
constexpr Theme::Tone PlateColorDisabled{Color::Hex(0xE9ECF2), Theme::Line, Theme::Ink};
constexpr float LockSize = 52;
constexpr float BonusTagHeight = 60;
constexpr float ActionsHeight = 140;
/// Between the bonus tag's foot and the claim under it, and between the claim and the card's lip.
constexpr float ClaimClearance = 8;

float GiftScale(GiftSize size) {
    switch (size) {
        case GiftSize::Medium: return 0.85f;
        case GiftSize::Big: return 1;
        case GiftSize::Triple: return 1;
        default: return 0.7f;
    }
}

}  // namespace

REGISTER_TEMPLATE(PassEventRewardItemView);
REGISTER_TEMPLATE(PassEventItemView);

void PassEventRewardItemView::Build() {
    const auto box = Kit::Place(this).Size(Size);
    const auto button = Kit::BareButton(box, "Reward").Fill();
    Button = button;
    const auto scale = Kit::Group(button, "Scale").Size(Size).Pivot(0.5f, 0.5f);
    scale.With<CanvasGroup>();
    ScaleRect = scale;
    const auto gift = Kit::Icon(scale, "emoji/wrapped-gift", 170);
    _giftImage = gift;
    GiftRect = gift;
    const auto good = Kit::RewardItem(scale, {}, {}, 180);
    _currencyImage = good->Icon;
    _amountText = good->Amount;
    GiftInfo = Kit::View<CalendarGiftInfoView>(box, true).At(0, Size / 2);
}

void PassEventRewardItemView::Setup(GiftSize size, const Sprite& picture) {
    _recycled = false;
    _giftImage->SetActive(true);
    _giftImage->Self().SetLocalScale(GiftScale(size));
    _giftImage->Sprite = picture;
    _currencyImage->SetActive(false);
    _amountText->SetActive(false);
}

void PassEventRewardItemView::Setup(const CurrencyViewData& viewData) {
    _recycled = false;
    _giftImage->SetActive(false);
    _currencyImage->SetActive(true);
    _currencyImage->Sprite = viewData.Sprite;
    _amountText->SetActive(true);
    _amountText->SetText(AmountLabel(viewData));
}

Promise<> PassEventRewardItemView::FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount,
                                             Handle<Node> flyParent, Handle<Node> /*initParent*/, FlightCourse course) {
    co_await FlyingRewardView::FlyReward(position, rootScale, scaleAmount, flyParent, nullptr, course);
    RecycleView();
}

void PassEventItemView::Build() {
    const auto row = Kit::Place(this).Size(Theme::ContentWidth, Height);

    // The track runs down the left side, from this stage's mark to the next one's.
    const auto line = Kit::Group(row, "Line").Size(LineWidth, Height).Left(LineX - LineWidth / 2).Bottom(-Height / 2);
    _verticalLineGo = line;
    _bottomLine = Kit::Rounded(line, Theme::Line, LineWidth / 2).Fill();
    _greenMask = Kit::Rounded(line, Theme::Green.Face, LineWidth / 2).Fill();
    _greenMask->FillMethod = FillMethod::Vertical;
    _greenMask->FillReversed = true;

    const auto mark = Kit::Circle(row, MarkSize, Theme::Green.Face).Left(LineX - MarkSize / 2).AtY(0);
    _markImage = mark;
    // The first stage's star is drawn as its numbers are, in white on the disc, so that it reads as the start of one
    // count rather than as a reward.
    _starGo = Kit::Icon(mark, "glyph/star-fill", 72, Theme::White);
    _numberText = Kit::Text(mark, {}, Theme::Strong.In(Theme::White)).Size(MarkSize, MarkSize);

    // The card takes what the track leaves of the row, however wide the sheet is.
    const auto plate = Kit::Card(row).FillWidth(230, 20).Height(CardHeight).AtY(0);
    _plate = plate;
    plate.AsRow(Theme::Gap).Padding(30, 30, 0, 0);
    _freeRewardView = Kit::View<PassEventRewardItemView>(plate);
    // A stage not reached yet says in words what reaches it: the golden tiles still to win.
    const auto lock = Kit::Group(plate, "Lock").Height(CardHeight).Grow().AsRow(Theme::Gap / 2);
    _lockGo = lock;
    Kit::Icon(lock, "glyph/lock-simple-fill", LockSize, Theme::Muted.Lip).Named("Padlock");
    _pointsText = Kit::Paragraph(lock, {}, Theme::Body).Height(150).Grow().TextAligned(TextAlign::Left);
    _reachedSpace = Kit::Space(plate).Grow();

    const auto actions = Kit::Group(plate, "Actions").Size(330, ActionsHeight);
    _actionsGo = actions;
    _freeClaimButton = Kit::SmallButton(actions, "Claim", "common.claim").Fill();
    const auto check = Kit::Circle(actions, 110, Theme::Green.Face).Named("Check");
    _freeCheckGo = check;
    Kit::Icon(check, "glyph/check-bold", 64);
    AdButton = Kit::SmallButton(actions, "Ad", {}, Theme::Violet).Fill();
    const auto adLabels = Kit::Row(AdButton->Body, 10).Fill();
    _adText = Kit::Text(adLabels, {}, Theme::Strong.In(Theme::White));
    _ticketText = Kit::Text(AdButton->Body, {}, Theme::Strong.In(Theme::White)).Fill();
    // On the card's top corner, as the gallery's cards wear their tags, and over the buttons there.
    const auto bonus = Kit::Badge(plate, "pass_event.bonus", Theme::Violet, BonusTagHeight)
                           .Floating()
                           .Right(24)
                           .Top(-BonusTagOverhang(Height))
                           .Named("Bonus");
    _bonusTag = bonus;
    _bonusTag->SetActive(false);

    _freeClaimButton->OnClick.Connect(this, [this] { OnClaim.Raise(_index); });
    _freeRewardView->Button->OnClick.Connect(this, [this] { OnRewardClick.Raise(_index, _isOpened); });
    AdButton->OnClick.Connect(this, [this] { OnAdClick.Raise(_index); });
    _adText->SetText(
        Format("{0} {1}", TextSpriteIds::GetSpriteText(TextSpriteID::Ad), Localization::Translate("common.claim")));
    _ticketText->SetText(TextSpriteIds::Amount(TextSpriteID::Ticket, 1));
    Localization::OnLanguageChanged().Connect(this, [this] {
        _adText->SetText(
            Format("{0} {1}", TextSpriteIds::GetSpriteText(TextSpriteID::Ad), Localization::Translate("common.claim")));
        SetPointsToOpen(_pointsToOpen);
    });
}

void PassEventItemView::Setup(int index, bool isOpened, bool isFreeClaimed, bool isLast, float contentWidth) {
    _index = index;
    _isOpened = isOpened;
    _isFreeClaimed = isFreeClaimed;
    AdButton->SetActive(false);
    _freeClaimButton->SetActive(isOpened && !isFreeClaimed);
    StartFreeRewardSequence();
    _freeCheckGo->SetActive(isFreeClaimed);
    ShowActions(isOpened);
    _plate->SetTone(isOpened ? Theme::Paper : PlateColorDisabled);
    _markImage->Color = isOpened ? Theme::Green.Face : Theme::Muted.Face;
    _starGo->SetActive(index == 0);
    _numberText->SetActive(index != 0);
    _numberText->SetText(std::to_string(index));
    _verticalLineGo->SetActive(!isLast);
    SetGreenMaskFill(isOpened ? 1 : 0);
    SetBottomLineActiveState(false);
    Self().SetWidth(contentWidth);
}

void PassEventItemView::SetHeight(float height) {
    Kit::Place(Self()).Height(height);
    Kit::Place(_verticalLineGo).Height(height).Bottom(-height / 2);
    const float card = CardHeightIn(height);
    Kit::Place(_plate->Self()).Height(card);
    Kit::Place(_lockGo).Height(card);
    Kit::Place(_bonusTag).Top(-BonusTagOverhang(height));
    _rowHeight = height;
    PlaceClaim();
}

// Where a short row brings the bonus tag over the card's corner down onto the buttons' column, the claim steps down
// under it, as far as the card's lip lets it, and gives up some of its height rather than meet the tag.
void PassEventItemView::PlaceClaim() {
    const float card = CardHeightIn(_rowHeight);
    const float centred = (card - ActionsHeight) / 2;
    const float underTag = _bonusTag->ActiveSelf() ? ClaimFreeTop(_rowHeight) : 0;
    const float top = std::max(centred, underTag);
    const float room = card - Theme::Lip - ClaimClearance - top;
    const float height = std::clamp(room, Theme::TouchSize, ActionsHeight);
    Kit::Place(_freeClaimButton->Self()).FillWidth().Height(height).Top(top - centred);
}

float PassEventItemView::ClaimFreeTop(float rowHeight) {
    return BonusTagHeight - BonusTagOverhang(rowHeight) + ClaimClearance;
}

float PassEventItemView::BonusTagOverhang(float rowHeight) {
    return std::min(BonusTagHeight / 2, (rowHeight - CardHeightIn(rowHeight)) / 2);
}

// The buttons, or in their place what the stage still needs.
void PassEventItemView::ShowActions(bool isShown) {
    _lockGo->SetActive(!isShown);
    _reachedSpace->SetActive(isShown);
    _actionsGo->SetActive(isShown);
}

void PassEventItemView::ShowBonusTag(bool isShown) {
    _bonusTag->SetActive(isShown);
    PlaceClaim();
}

void PassEventItemView::SetPointsToOpen(int points) {
    _pointsToOpen = points;
    _pointsText->SetText(Localization::TranslateCount("pass_event.tiles_to_go", points));
}

void PassEventItemView::StartFreeRewardSequence() {
    FreeSequenceReset();
    const bool hasSomethingLeft = !_isFreeClaimed || HasAdButton();
    if (!_isOpened || !hasSomethingLeft) return;
    _freeSequence = Tweens::Sequence(this)
                        .AppendInterval(PunchInterval)
                        .Append(Tweens::PunchScale(_freeRewardView->ScaleRect, 0.15f, PunchDuration, 0, 1))
                        .SetLoops(Tween::Endless);
}

void PassEventItemView::FreeSequenceReset() {
    _freeSequence.Kill();
    if (_freeRewardView && _freeRewardView->ScaleRect) _freeRewardView->ScaleRect->SetLocalScale(1);
}

void PassEventItemView::SetClaimed() {
    FreeSequenceReset();
    _freeClaimButton->SetActive(false);
    _freeCheckGo->SetActive(true);
    // Its bonus is on offer now, on its own button.
    _bonusTag->SetActive(false);
    _isFreeClaimed = true;
}

void PassEventItemView::SetAdRewardState(bool isClaimed) {
    _isAdClaimed = isClaimed;
    _hasAd = true;
    _freeCheckGo->SetActive(isClaimed);
    AdButton->SetActive(!isClaimed);
    ShowActions(_isOpened || !isClaimed);
    if (isClaimed) {
        FreeSequenceReset();
    } else {
        StartFreeRewardSequence();
    }
}

void PassEventItemView::SetAdButtonState(bool hasTickets) {
    _ticketText->SetActive(hasTickets);
    _adText->Self().Parent()->SetActive(!hasTickets);
}

void PassEventItemView::SetAdButtonInteractable(bool isInteractable) {
    AdButton->Interactable = isInteractable;
    AdButton->SetTone(isInteractable ? Theme::Violet : Theme::Muted);
}

void PassEventItemView::SetBottomLineActiveState(bool isActive) {
    _bottomLine->Color = isActive ? Theme::Green.Lip.WithAlpha(0.35f) : Theme::Line;
}

void PassEventItemView::SetGreenMaskFill(float fill) {
    _greenMask->FillAmount = fill;
}

}  // namespace Code
