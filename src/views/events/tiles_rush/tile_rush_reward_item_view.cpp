#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

#include <utility>

#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float SmallScale = 0.85f;
/// How large a won reward swells before it flies.
constexpr float PoppedScale = 1.4f;
/// Of the item, how much a gift's picture fills.
constexpr float GiftShare = 0.85f;
/// Between a step's picture and its amount beside it.
constexpr float AmountGap = 12;
/// Of a disc, how much its good's picture fills, how far the picture stands up and in from the middle, and how much
/// of the amount's plate, of its height, reaches out past the disc's side at its corner: not past its foot, which
/// stands just over the card's lip.
constexpr float DiscPictureShare = 0.5f;
constexpr float DiscPictureShift = 0.1f;
constexpr float DiscPlateOut = 0.3f;

// On a card's own colour a good of the same hue, as a red ticket on the rush's red, would not read: it stands on a
// white disc, up and in from its amount, whose plate keeps to the disc's rim at the corner below, beside the picture.
std::pair<Handle<Image>, Handle<Label>> GoodOnDisc(Kit::Box currency, float size) {
    Kit::Rounded(Kit::Group(currency, "Disc").Fill(), Theme::White, Theme::FullyRound);
    const float picture = size * DiscPictureShare;
    const auto icon =
        Kit::Icon(currency, {}, picture).Named("Good").At(-size * DiscPictureShift, size * DiscPictureShift);
    const float plateHeight = Kit::BadgeHeightFor(Theme::LeastTextSize);
    const auto plate = Kit::Badge(currency, {}, {Theme::Ink, Theme::Ink, Theme::White}, plateHeight)
                           .Named("AmountPlate")
                           .Bottom(0)
                           .Right(-plateHeight * DiscPlateOut);
    return {icon, plate->Caption};
}

const char* GiftTerm(GiftSize size) {
    switch (size) {
        case GiftSize::Big: return "tiles_rush.gift_big";
        case GiftSize::Medium: return "tiles_rush.gift_medium";
        default: return "tiles_rush.gift_small";
    }
}

}  // namespace

REGISTER_TEMPLATE(TileRushRewardItemView);

void TileRushRewardItemView::Build(float size, Amount amount) {
    Kit::Place(this).Size(size).Pivot(0.5f, 0.5f);
    const auto gift = Kit::Group(this, "Gift").Size(size);
    _giftGo = gift;
    // The gifts of the game's ladder, as they open on the claim screen.
    _giftSmall = Kit::Icon(gift, "ui/gift_small", size * GiftShare);
    _giftMedium = Kit::Icon(gift, "emoji/wrapped-gift", size * GiftShare);
    _giftBig = Kit::Icon(gift, "emoji/treasure-chest", size * 0.9f);
    const auto currency = Kit::Group(this, "Currency").Size(size);
    _currencyGo = currency;
    if (amount == Amount::Beside) {
        // On a step of the road the picture fills the item and its amount stands beside it, at a heading's size, so
        // that the two read together as the step's prize and nothing covers either.
        _icon = Kit::Icon(currency, {}, size);
        _amountText = Kit::Text(currency, {}, Theme::Heading).Left(size + AmountGap).Named("Amount");
        _captionLeft = size + AmountGap;
        _giftCaption = Kit::Text(gift, {}, Theme::Strong).Left(_captionLeft).Width(0).Height(size).Named("GiftCaption");
        _giftCaption->Alignment = TextAlign::Left;
        _giftCaption->Wraps = true;
        _giftCaption->WrapsEvenly = false;
        _giftCaption->MinFontScale = Theme::LeastTextSize / Theme::Strong.Size;
        return;
    }
    if (amount == Amount::OnCorner) {
        const auto [icon, text] = GoodOnDisc(currency, size);
        _icon = icon;
        _amountText = text;
        return;
    }
    // A good's picture as large as a gift's, its amount on the plate that hangs from its foot.
    const float picture = size * GiftShare;
    const auto good = Kit::RewardItem(currency, {}, {}, Kit::RewardItemSizeFor(picture));
    _icon = good->Icon;
    _amountText = good->Amount;
}

void TileRushRewardItemView::ShowIcon(bool isGift) {
    Self().SetLocalScale(1);
    _amountText->SetActive(true);
    _giftGo->SetActive(isGift);
    _currencyGo->SetActive(!isGift);
}

void TileRushRewardItemView::Setup(GiftSize giftSize) {
    ShowIcon(true);
    _giftSmall->SetActive(giftSize == GiftSize::Small);
    _giftMedium->SetActive(giftSize == GiftSize::Medium);
    _giftBig->SetActive(giftSize == GiftSize::Big);
    _amountText->SetText({});
    if (!_giftCaption) return;
    // A gift shown by no picture has nothing for the words to stand beside.
    _giftCaption->SetActive(giftSize != GiftSize::Triple);
    _giftCaption->SetTerm(GiftTerm(giftSize));
}

void TileRushRewardItemView::Setup(const CurrencyViewData& data) {
    ShowIcon(false);
    _icon->Sprite = data.Sprite;
    _icon->Self().SetLocalScale(1);
    switch (data.RewardType) {
        case RewardType::Booster:
        case RewardType::Ticket: _amountText->SetText(Format("x{0}", data.Amount)); break;
        case RewardType::Coins: _amountText->SetText(ToString(data.Amount)); break;
        case RewardType::MultiplyGoldenTiles: _icon->Self().SetLocalScale(SmallScale); [[fallthrough]];
        case RewardType::InfiniteHearts: _amountText->SetText(NumberExtensions::ToTimerShort(data.Amount)); break;
        default: _amountText->SetText({}); break;
    }
}

void TileRushRewardItemView::SetCaptionRoom(float room) {
    if (!_giftCaption) return;
    Node& caption = _giftCaption->Self();
    caption.SetSizeDelta({std::max(0.0f, room - _captionLeft), caption.SizeDelta().y});
}

// Its amount goes at once, and its plate with it, rather than shrink with the picture below a size that reads.
Promise<> TileRushRewardItemView::Hide() {
    _amountText->SetActive(false);
    return Tweens::Scale(Self(), 0, 0.3f);
}

Promise<> TileRushRewardItemView::Pop() {
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(Self(), PoppedScale, 0.25f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f);
}

}  // namespace Code
