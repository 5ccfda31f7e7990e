#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

#include <string>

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
Kit::Item<Kit::Plate> GoodOnDisc(Kit::Box currency, float size, Handle<Image>& icon) {
    Kit::Rounded(Kit::Group(currency, "Disc").Fill(), Theme::White, Theme::FullyRound);
    const float picture = size * DiscPictureShare;
    icon = Kit::Icon(currency, {}, picture).Named("Good").At(-size * DiscPictureShift, size * DiscPictureShift);
    const float plateHeight = Kit::BadgeHeightFor(Theme::LeastTextSize);
    return Kit::Badge(currency, {}, {Theme::Ink, Theme::Ink, Theme::White}, plateHeight)
        .Named("AmountPlate")
        .Bottom(0)
        .Right(-plateHeight * DiscPlateOut);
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
        const auto plate = GoodOnDisc(currency, size, _icon);
        _amountPlate = plate;
        _amountText = plate->Caption;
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
    ScaleAmount(1);
    _amountText->SetActive(true);
    if (_amountPlate) _amountPlate->SetActive(true);
    _giftGo->SetActive(isGift);
    _currencyGo->SetActive(!isGift);
}

void TileRushRewardItemView::Setup(GiftSize giftSize) {
    ShowIcon(true);
    _giftSmall->SetActive(giftSize == GiftSize::Small);
    _giftMedium->SetActive(giftSize == GiftSize::Medium);
    _giftBig->SetActive(giftSize == GiftSize::Big);
    ShowAmount({});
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
        case RewardType::Ticket: ShowAmount(Format("x{0}", data.Amount)); break;
        case RewardType::Coins: ShowAmount(ToString(data.Amount)); break;
        case RewardType::MultiplyGoldenTiles: _icon->Self().SetLocalScale(SmallScale); [[fallthrough]];
        case RewardType::InfiniteHearts:
            ShowAmount(NumberExtensions::ToTimerShort(data.Amount));
            ScaleAmount(SmallScale);
            break;
        default: ShowAmount({}); break;
    }
}

void TileRushRewardItemView::SetCaptionRoom(float room) {
    if (!_giftCaption) return;
    Node& caption = _giftCaption->Self();
    caption.SetSizeDelta({std::max(0.0f, room - _captionLeft), caption.SizeDelta().y});
}

// A plate of its own is there only while it has words to carry.
void TileRushRewardItemView::ShowAmount(const std::string& amount) {
    _amountText->SetText(amount);
    if (_amountPlate) _amountPlate->SetActive(!amount.empty());
}

// A time reads smaller than a count, though never below the type scale: a plate of the smallest text keeps its size.
void TileRushRewardItemView::ScaleAmount(float scale) {
    const float readable = Theme::LeastTextSize / std::max(_amountText->FontSize, Theme::LeastTextSize);
    _amountText->Self().SetLocalScale(std::max(scale, readable));
}

// Its amount goes at once, and its plate with it, rather than shrink with the picture below a size that reads.
Promise<> TileRushRewardItemView::Hide() {
    _amountText->SetActive(false);
    if (_amountPlate) _amountPlate->SetActive(false);
    return Tweens::Scale(Self(), 0, 0.3f);
}

Promise<> TileRushRewardItemView::Pop() {
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(Self(), PoppedScale, 0.25f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f);
}

}  // namespace Code
