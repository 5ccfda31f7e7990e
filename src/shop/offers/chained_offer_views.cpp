#include "shop/offers/chained_offer_views.h"

#include "content/data/chained_pass_offer.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "shop/bank/bank_card_kit.h"
#include "shop/offers/chained_offer_progress.h"
#include "shop/offers/offer_view_base.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

/// Dresses the trail's hero as an event's art: the paws of the trail on its disc, as its icon above a level shows
/// them, with a bee on the trail below and sparkles above. The asset's picture may take the middle.
void DressTrailHero(Handle<Image> hero, float disc) {
    hero->Sprite = Sprite("emoji/paw-prints");
    Kit::HeroAccents(hero->Self().Parent(), disc, "emoji/honeybee", "emoji/sparkles");
}

/// The popup's head, a little lower than an event's, so that the chain's rows keep room below it on a short window.
constexpr float StageHeight = 440;
/// A link's good, as tall as its face lets it stand with its amount on its corner.
constexpr float RewardSize = 136;

/// The plate that holds a countdown draws the clock before it.
std::string TimerText(int seconds) {
    return NumberExtensions::ToTimer(std::max(seconds, 0));
}

}  // namespace

REGISTER_TEMPLATE(ChainedOfferPopupView);
REGISTER_TEMPLATE_AS(ChainedOfferView, "ChainedOfferCardView", [](ChainedOfferView& view) { view.Build(false); });
REGISTER_TEMPLATE_AS(ChainedOfferView, "ChainedOfferLivesLostView", [](ChainedOfferView& view) { view.Build(true); });

void ChainedOfferRewardView::Build() {
    Kit::Place(this).Size(RewardSize, RewardSize);
    _item = Kit::RowReward(this, {}, {}, RewardSize).Fill();
    Kit::BareButton(this, "Good").Fill()->OnClick.Connect(this, [this] { ShowGoodName(Self(), _good); });
}

void ChainedOfferRewardView::Setup(const Sprite& icon, int amount, Color textColor) {
    _item->Show(icon, Format("{0}", amount));
    _item->Amount->SetOutline(textColor);
}

void ChainedOfferLinkView::Build() {
    const auto face = Kit::Card(Kit::Place(this).Size(860, 170), Theme::Mist, 44).Fill();
    _face = face;
    // A locked link's shade lies on its face, under the rewards and the price, so that they stay whole and readable.
    _shadow = Kit::Rounded(face, Theme::Ink.WithAlpha(0.18f), 44).Fill();
    // The rewards stand in the middle of the face, above its lip.
    _rewards = Kit::Row(Kit::Group(face, "Rewards").Size(470, RewardSize).Left(24).AtY(Theme::Lip / 2), 8);
    const auto button = Kit::SmallButton(face, "Link", {}, Theme::Green)
                            .Size(270, Kit::SmallButtonHeight)
                            .Right(24)
                            .AtY(Theme::Lip / 2);
    _button = button;
    _priceText = button->Caption;
    button->OnClick.Connect(this, [this] { OnLinkClicked.Raise(_linkIndex); });
    _checkmark = Kit::Icon(face, "glyph/check-circle-fill", 110, Theme::Green.Face).Right(104).AtY(Theme::Lip / 2);
    _lock = Kit::Icon(face, "glyph/lock-fill", 72, Theme::Quiet).Right(310).AtY(Theme::Lip / 2);
}

void ChainedOfferLinkView::Setup(const ChainedPassOffer& data) {
    _face->SetTone({data.LinkBgLightColor, data.LinkBgDarkColor, Theme::Ink});
    _button->SetTone({data.ButtonBgLightColor, data.ButtonBgDarkColor});
    _priceText->SetOutline(data.ButtonOutlineColor);
}

void ChainedOfferLinkView::Bind(int linkIndex, PassOfferLinkState state, std::string_view priceLabel,
                                Color priceColor) {
    _linkIndex = linkIndex;
    _priceColor = priceColor;
    _priceText->SetText(priceLabel);
    SetState(state);
}

void ChainedOfferLinkView::SetState(PassOfferLinkState state) {
    _checkmark->SetActive(state == PassOfferLinkState::Claimed);
    _lock->SetActive(state == PassOfferLinkState::Locked);
    _shadow->SetActive(state == PassOfferLinkState::Locked);
    _button->SetActive(state != PassOfferLinkState::Claimed);
    SetLive(state == PassOfferLinkState::Available);
}

void ChainedOfferLinkView::SetLive(bool live) {
    // Only the link that a tap takes now looks as a button does; the others wear the kit's locked grey.
    _button->SetPayable(live);
    _priceText->SetOutline(live ? _priceColor : Theme::Muted.Lip);
}

bool ChainedOfferLinkView::IsLive() const {
    return _button->Self().ActiveSelf() && _button->IsPayable();
}

Promise<> ChainedOfferLinkView::AnimatePurchase() {
    _animation.Kill();
    const Handle<Node> button = _button->Self();
    _animation = Tweens::Sequence(this)
                     .Append(Tweens::Scale(button, 0, 0.2f).SetEase(Ease::InBack))
                     .AppendCallback([this, button] {
                         button->SetActive(false);
                         button->SetLocalScale(1);
                         _checkmark->SetLocalScale(0);
                         _checkmark->SetActive(true);
                         _lock->SetActive(false);
                         _shadow->SetActive(false);
                     })
                     .Append(Tweens::Scale(_checkmark, 1, 0.4f).SetEase(Ease::OutBack));
    // The claim goes on after the tick, which a popup that goes meanwhile cuts short.
    return _animation.WhenEnded();
}

void ChainedOfferLinkView::PunchButton() {
    if (!_button->Self().ActiveSelf()) return;
    const Handle<Node> button = _button->Self();
    Tweens::Kill(button);
    button->SetLocalScale(1);
    Tweens::PunchScale(button, 0.15f, 0.3f, 4, 1);
}

void ChainedOfferLinkView::ClearRewards() {
    for (int i = _rewards->ChildCount() - 1; i >= 0; --i) _rewards->Child(i).Destroy();
}

void ChainedOfferLinkView::RebuildRewards() {
    Layout::Refresh(*_rewards);
}

Handle<Node> ChainedOfferLinkView::ButtonRect() const {
    return _button->Self();
}

void ChainedOfferPopupView::Build() {
    const Kit::PopupFrame popup = Kit::Popup(this, 960);
    _back = popup.Back;
    _panel = popup.Panel;
    // As every event's popup, it opens on the offer's picture, the card's own, with the time left hanging under it.
    popup.Layout->Padding.Top = 48;
    const Kit::PopupStageFrame stage = Kit::PopupStage(popup, Theme::Trail, {}, StageHeight, StageHeight - 140);
    _hero = stage.Hero;
    DressTrailHero(_hero, StageHeight - 140);
    _timer = stage.Timer->Caption;
    Kit::Space(popup, 1);
    _title = Kit::Title(popup);
    // The one line that says how a chain is taken: in order, each gift opening the one after it.
    _claim = Kit::Paragraph(popup, ClaimTerm).Named("Claim");
    const auto rows = Kit::Group(popup, "Rows").Width(880).AsColumn(0).HugHeight();
    for (int i = 0; i < Rows; ++i) {
        if (i > 0)
            _arrows.Add(
                Kit::Icon(Kit::Group(rows, "Arrow").Size(880, 56), "glyph/arrow-fat-down-fill", 52, Theme::Line));
        _rows.Add(Kit::View<ChainedOfferLinkView>(rows));
    }
    // The way out is the cross on the popup's corner, as on every offer's window.
    _exitButton = Kit::CloseButton(popup);
}

void ChainedOfferPopupView::Awake() {
    _exitButton->OnClick.Connect(this, OnExit);
    for (const Handle<ChainedOfferLinkView>& row : _rows) {
        row->OnLinkClicked.Connect(this, [this](int index) { OnLinkClicked.Raise(index); });
    }
    Localization::OnLanguageChanged().Connect(this, &ChainedOfferPopupView::Translate);
}

void ChainedOfferPopupView::OnDestroy() {
    Localization::OnLanguageChanged().Disconnect(this);
}

void ChainedOfferPopupView::Translate() {
    if (!_titleTerm.empty()) _title->SetTerm(_titleTerm);
    _claim->SetTerm(ClaimTerm);
}

int ChainedOfferPopupView::NextAvailable(const ChainedOfferProgress& progress, int linksCount) {
    for (int i = 0; i < linksCount; ++i) {
        if (!progress.PurchasedLinks.Contains(i)) return i;
    }
    return linksCount;
}

void ChainedOfferPopupView::Setup(const ChainedPassOffer& data, const ChainedOfferProgress& progress,
                                  CurrencyProcessor& currency) {
    _data = &data;
    _currency = &currency;
    _titleTerm = data.TitleTerm;
    _linksCount = data.Links.Count();
    // The offer's one picture: the one of its card, or else the one of its icon above a level.
    if (const Sprite& picture = data.CardBg ? data.CardBg : data.IngameSprite) _hero->Sprite = picture;
    for (const Handle<Image>& arrow : _arrows) {
        if (data.Arrow) arrow->Sprite = data.Arrow;
    }
    const int next = NextAvailable(progress, _linksCount);
    for (int i = 0; i < _rows.Count(); ++i) {
        ChainedOfferLinkView& row = *_rows[i];
        // A patch may have shortened the chain: rows without a link are hidden.
        const bool hasLink = i < _linksCount;
        row.SetActive(hasLink);
        if (i > 0) _arrows[i - 1]->Self().Parent()->SetActive(hasLink);
        if (!hasLink) continue;
        const PassOfferLink& link = data.Links[i];
        const auto state = progress.PurchasedLinks.Contains(i) ? PassOfferLinkState::Claimed
                           : i == next                         ? PassOfferLinkState::Available
                                                               : PassOfferLinkState::Locked;
        const std::string price = link.IsFree || !link.Price
                                      ? Localization::Translate("offers.chain.free")
                                      : TextSpriteIds::Amount(link.Price->SpriteId(), link.Price->Amount());
        row.Setup(data);
        row.Bind(i, state, price, data.PriceTextColor);
        if (state == PassOfferLinkState::Available) row.SetLive(CanPay(link));
        BindLinkRewards(row, link.Rewards, data.RewardAmountColor, currency);
    }
    Translate();
}

void ChainedOfferPopupView::BindLinkRewards(ChainedOfferLinkView& row, const List<Ref<ICurrency>>& rewards,
                                            Color amountColor, CurrencyProcessor& currency) {
    row.ClearRewards();
    for (const Ref<ICurrency>& reward : rewards) {
        const Handle<ChainedOfferRewardView> item = Kit::View<ChainedOfferRewardView>(row.RewardsParent());
        item->SetGood(reward);
        const Sprite sprite = _data->GetRewardSprite(reward);
        currency.GetViewData(reward).Then(item, [item, sprite, amountColor](const CurrencyViewData& view) {
            if (item) item->Setup(sprite ? sprite : view.Sprite, view.Amount, amountColor);
        });
    }
    row.RebuildRewards();
}

void ChainedOfferPopupView::RefreshStates(const ChainedOfferProgress& progress, int linksCount) {
    const int next = NextAvailable(progress, linksCount);
    for (int i = 0; i < std::min(linksCount, _rows.Count()); ++i) {
        _rows[i]->SetState(progress.PurchasedLinks.Contains(i) ? PassOfferLinkState::Claimed
                           : i == next                         ? PassOfferLinkState::Available
                                                               : PassOfferLinkState::Locked);
    }
    if (_data && next < std::min(linksCount, _rows.Count())) _rows[next]->SetLive(CanPay(_data->Links[next]));
}

bool ChainedOfferPopupView::CanPay(const PassOfferLink& link) const {
    // A price beyond the player's means takes no tap, so it is grey as every such price is.
    return link.IsFree || !link.Price || !_currency || _currency->IsEnough(link.Price);
}

Promise<> ChainedOfferPopupView::AnimateLinkPurchase(int linkIndex) {
    if (linkIndex < 0 || linkIndex >= _rows.Count()) return Promise<>::Resolved();
    return _rows[linkIndex]->AnimatePurchase();
}

Vector2 ChainedOfferPopupView::GetLinkButtonWorldPos(int linkIndex) const {
    if (linkIndex < 0 || linkIndex >= _rows.Count()) return {};
    return _rows[linkIndex]->ButtonRect()->Position();
}

void ChainedOfferPopupView::PunchFirstAvailableLink(const ChainedOfferProgress& progress) {
    const int next = NextAvailable(progress, _linksCount);
    if (next < _rows.Count()) _rows[next]->PunchButton();
}

Vector2 ChainedOfferPopupView::TitleWorldPos() const {
    return _title->Self().Position();
}

void ChainedOfferPopupView::SetTimer(int seconds) {
    _timer->SetText(TimerText(seconds));
}

Promise<> ChainedOfferPopupView::ShowView() {
    return UiWindowsUtils::Show(_back, _panel, UiWindow::ShowDuration, _defaultAlpha);
}

Promise<> ChainedOfferPopupView::HideView() {
    return UiWindowsUtils::Hide(_back, _panel, UiWindow::HideDuration, _defaultAlpha);
}

void ChainedOfferView::Build(bool onLoseScreen) {
    // On the lose screen only its button opens the chain, as only a price button buys anywhere else; in the gallery a
    // tap anywhere on the card opens it too, as on the other offers' cards there.
    const auto card =
        BankCardKit::Card(Kit::Place(this).Size(onLoseScreen ? 930 : CardWidth, onLoseScreen ? 470 : CardHeight));
    card->Face->Gradient = CornerColors::Vertical(Theme::Trail.Top, Theme::Trail.Bottom);
    if (!onLoseScreen) Kit::BareButton(card, "Card").Fill()->OnClick.Connect(this, OnClick);
    _background = Kit::Hero(card, {}, Theme::White.WithAlpha(0.3f), 300).Right(40).AtY(0);
    DressTrailHero(_background, 300);
    _title =
        Kit::Text(card, "offers.chain.title", Theme::Heading.Sized(64).In(Theme::White)).Left(44).Top(32).MaxWidth(520);
    Kit::ShadeOn(*_title, Theme::Trail);
    _rewards = Kit::Text(card, {}, Theme::Strong.In(Theme::White)).Left(44).Top(112).MaxWidth(500);
    _timer = Kit::TimerPlate(card, Theme::Shade, 68).Left(44).Top(182)->Caption;
    // Beside the gallery's Play it is one of the carousel's lesser choices; on the lose screen it is the way on.
    const Theme::Tone tone = onLoseScreen ? Theme::Green : Kit::CardButtonTone(Theme::Trail);
    const auto get = Kit::SmallButton(card, "Get", "offers.chain.get", tone).Left(44).Bottom(30);
    get->OnClick.Connect(this, OnClick);
}

void ChainedOfferView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &ChainedOfferView::Translate);
}

void ChainedOfferView::OnDestroy() {
    Localization::OnLanguageChanged().Disconnect(this);
}

void ChainedOfferView::ShowInvoke() {
    ITopPanelGalleryView::ShowInvoke();
    OnShow.Raise();
}

void ChainedOfferView::Setup(const Sprite& cardBg, int freeRewardsCount) {
    if (cardBg) _background->Sprite = cardBg;
    _freeRewardsCount = freeRewardsCount;
    Translate();
}

void ChainedOfferView::Translate() {
    _rewards->SetText(Localization::TranslateCount("offers.chain.rewards", _freeRewardsCount));
}

void ChainedOfferView::SetTimer(int seconds) {
    _timer->SetText(TimerText(seconds));
}

}  // namespace Code
