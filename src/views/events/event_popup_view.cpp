/*
 * Builds an event's popup and fills it for each showing: title, words, timer and hero from the
 * event's data, and, where BuildGoods was called, cards for the goods that it pays. Clicks leave
 * as events, and the presenter brings them back through Answer, which resolves the promise that
 * Ask handed out. ShowGoods decides which card holds which good, and FlyGoods relies on that
 * order, so both need the same list.
 */
#include "views/events/event_popup_view.h"

#include "events/event_theme.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/event_view_utils.h"
#include "views/events/pass/pass_event_item_view.h"

namespace Code {
namespace {

constexpr int GoodsRows = 2;
constexpr int GoodsPerRow = 3;
/// Three cards to a row fit the popup with room between them.
constexpr float GoodCard = 190;
constexpr float GoodsGap = 44;

/// A copy of the good leaves `from` at once for `flyParent`, which outlives the closing popup, and flies on from there.
Promise<> FlyGood(Ref<ICurrency> good, Handle<Node> from, Handle<Node> flyParent, RewardViewController& flights,
                  CurrencyProcessor& currency) {
    const auto flying = ObjectPool::CreatePoolAndSpawn<PassEventRewardItemView>(from);
    // Keeping the world placement leaves the copy where the card stood on the screen, although its
    // parent changes.
    flying->Self().SetParent(flyParent, Keep::World);
    const CurrencyViewData data = co_await currency.GetViewData(good).While(flying);
    flying->Setup(data);
    co_await flights.ClaimMenuReward(good, flying, RewardViewType::PassEvent);
}

}  // namespace

REGISTER_TEMPLATE(EventPopupView);

void EventPopupView::Build() {
    BuildEventPopup();
}

Kit::Box EventPopupView::BuildEventPopup(std::string_view buttonName, std::string_view buttonTerm) {
    constexpr float HeroSize = 420;
    const auto popup = BuildPopup();
    popup.Layout->Padding.Top = 48;

    const Kit::PopupStageFrame stage = Kit::PopupStage(popup, Theme::Sky, {}, 560, HeroSize);
    _stage = stage.Back;
    _giftRect = _heroDisc = stage.Hero;
    _art.Build(stage.Hero, HeroSize);
    _timer = stage.Timer;

    Kit::Space(popup, 1);
    _titleText = Kit::Title(popup);
    _descriptionText = Kit::Paragraph(popup);
    const auto extras = Kit::Column(popup);
    _playButton = Kit::TextButton(popup, buttonName, buttonTerm);
    _exitButton = Kit::CloseButton(popup);
    _playButton->OnClick.Connect(this, OnPlayClicked);
    _exitButton->OnClick.Connect(this, OnExitClicked);
    return extras;
}

// Comes after BuildEventPopup, which gives `extras` and points the start of rewards at the hero's
// disc; here that start moves to the gift. All six cards are built once, and ShowGoods only
// switches them on and off.
void EventPopupView::BuildGoods(Kit::Box extras) {
    const auto gift = Kit::Hero(extras, "emoji/wrapped-gift", Theme::Gold, 260);
    _gift = _giftRect = gift;
    _giftPicture = gift;
    const auto goods = Kit::Column(extras, Theme::Gap).Named("Goods").Hidden();
    _goods = goods;
    for (int row = 0; row < GoodsRows; ++row) {
        const auto line = Kit::Row(goods, GoodsGap).Aligned(Kit::Align::Center);
        _goodsRows.Add(line);
        for (int i = 0; i < GoodsPerRow; ++i) _goodsItems.Add(Kit::View<CalendarGifItem>(line, GoodCard));
    }
}

void EventPopupView::ShowGoods(const List<Ref<ICurrency>>& goods, CurrencyProcessor& currency, bool inGift) {
    if (!_goods) return;
    // Two rows of three make six cards at most: of eight goods six are shown, and the last two
    // have no card.
    const int shown = std::min(goods.Count(), _goodsItems.Count());
    _goodsInGift = inGift;
    _goods->SetActive(shown > 0);
    _gift->SetActive(shown == 0 || inGift);
    // The claimed goods fly from where they were shown, or the gift opens from its place.
    _giftRect = shown > 0 && !inGift ? _goods : _gift;
    // Rows as even as they can be: five goods stand three over two.
    const int rows = std::max(1, (shown + GoodsPerRow - 1) / GoodsPerRow);
    // Rounded up, so the upper row takes the odd one. Four goods give two rows of two, five give
    // two rows of three, the second with one place free. At least one row is counted, as none
    // would divide by zero when there are no goods.
    const int perRow = (shown + rows - 1) / rows;
    for (int row = 0; row < _goodsRows.Count(); ++row) _goodsRows[row]->SetActive(row < rows);
    _shownCards = List<Handle<CalendarGifItem>>::Filled(shown);
    for (int i = 0; i < _goodsItems.Count(); ++i) {
        const Handle<CalendarGifItem> item = _goodsItems[i];
        const int slot = i % GoodsPerRow, row = i / GoodsPerRow;
        // Cards are numbered three to a row, goods by the row's real width. With four goods in
        // rows of two, the card at 2 has slot 2 and stays hidden, while the card at 3, first of
        // the second row, shows the good at 2.
        const int index = row * perRow + slot;
        const bool isShown = slot < perRow && index < shown;
        item->SetActive(isShown);
        if (!isShown) continue;
        _shownCards[index] = item;
        // FlyGoods leaves the cards it emptied at scale zero, and a pooled popup comes back with
        // them.
        item->Self().SetLocalScale(1);
        // The data may arrive later, so the card is emptied first rather than show the good of an
        // earlier showing.
        item->Setup({});
        currency.GetViewData(goods[index]).Then(item->CurrentUse(), [item](const CurrencyViewData& data) {
            item->Setup(data);
        });
    }
}

Promise<> EventPopupView::FlyGoods(const List<Ref<ICurrency>>& goods, Handle<Node> flyParent,
                                   RewardViewController& flights, CurrencyProcessor& currency) {
    List<Promise<>> flying;
    for (int i = 0; i < goods.Count(); ++i) {
        // Goods beyond the cards, which the popup has no room for, leave from the middle of the cards.
        const Handle<Node> from = _shownCards.HasIndex(i) ? Handle<Node>(_shownCards[i]->Self()) : _goods;
        flying.Add(FlyGood(goods[i], from, flyParent ? flyParent : from, flights, currency));
    }
    // Only after the loop, since each copy takes its place and size from its card as it is
    // spawned. Scaling leaves the cards active, so the rows keep their layout.
    for (const Handle<CalendarGifItem>& card : _shownCards) card->Self().SetLocalScale(0);
    return Promises::All(flying);
}

void EventPopupView::Setup(const ThemedEventData& data, Function<int()> endTimestamp) {
    _endTimestamp = std::move(endTimestamp);
    SetTheme(data.Theme, data.PopupPositions);
    _titleText->SetTerm(data.TitleTerm);
    _descriptionText->SetTerm(data.DescriptionTerm);
}

void EventPopupView::SetTheme(const EventTheme& theme, const EventArtPositionSettings& settings) {
    _stage->Gradient = CornerColors::Vertical(theme.TopGradient, theme.BottomGradient);
    _art.Show(theme, settings);
}

void EventPopupView::UpdateTimer(int currentTime) {
    // Without an end time the caption stays as it is.
    if (!_endTimestamp) return;
    const std::string time = NumberExtensions::ToTimer(EventViewUtils::GetRemainingTime(_endTimestamp, currentTime));
    _timer->Caption->SetText(Format(Localization::Translate("event.ends_in"), time));
}

void EventPopupView::ShowGift(const Sprite& picture) {
    if (_giftPicture) _giftPicture->Sprite = picture;
}

Vector2 EventPopupView::ButtonPosition() const {
    return _playButton->Self().Position();
}

Promise<bool> EventPopupView::Ask() {
    // Each showing gets a fresh promise, so an answer to an earlier one cannot settle it.
    return _answer = Promise<bool>::Pending();
}

void EventPopupView::Answer(bool isPlay) {
    // Measured before the promise resolves, because the presenter then starts to hide the popup,
    // and claimed rewards should start from where the gift stood in full view.
    _giftPosition = _giftRect->WorldRect().Center();
    PromiseExtensions::ResolveAndClear(_answer, isPlay);
}

}  // namespace Code
