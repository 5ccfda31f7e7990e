#include "views/events/pass/pass_event_popup_view.h"

#include "events/event_theme.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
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
    flying->Self().SetParent(flyParent, Keep::World);
    const CurrencyViewData data = co_await currency.GetViewData(good).While(flying);
    flying->Setup(data);
    co_await flights.ClaimMenuReward(good, flying, RewardViewType::PassEvent);
}

}  // namespace

REGISTER_TEMPLATE(PassEventPopupView);
REGISTER_TEMPLATE_AS(PassEventPopupView, "PassEventEndPopupView",
                     [](PassEventPopupView& view) { view.Build(PassPopupState::Rewards); });

void PassEventPopupView::Build(PassPopupState state) {
    _state = state;
    const bool isStart = state == PassPopupState::Start;
    const Kit::Box extras = BuildEventPopup(isStart ? "Play" : "Claim", isStart ? "common.play" : "common.claim");
    if (isStart) return;
    const auto gift = Kit::Hero(extras, "emoji/wrapped-gift", Theme::Gold, 260);
    _finishedGiftGo = _giftRect = gift;
    _giftPicture = gift;
    const auto goods = Kit::Column(extras, Theme::Gap).Named("Goods").Hidden();
    _goods = goods;
    for (int row = 0; row < GoodsRows; ++row) {
        const auto line = Kit::Row(goods, GoodsGap).Aligned(Kit::Align::Center);
        _goodsRows.Add(line);
        for (int i = 0; i < GoodsPerRow; ++i) _goodsItems.Add(Kit::View<CalendarGifItem>(line, GoodCard));
    }
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    // Its texts are made of several terms, which follow the language together.
    Localization::OnLanguageChanged().Connect(this, &PassEventPopupView::TranslateEnd);
}

void PassEventPopupView::TranslateEnd() {
    if (_endTerms.Title.empty()) return;
    _titleText->SetText(Format(Localization::Translate("event.ended"), Localization::Translate(_endTerms.Title)));
    if (!_endTerms.Description.empty()) {
        _descriptionText->SetText(Localization::TranslateFor(_endTerms.Description, _endTerms.Gifts));
    }
}

void PassEventPopupView::Setup(const ThemedEventData& data, Function<int()> endTimestamp) {
    EventPopupView::Setup(data, std::move(endTimestamp));
}

void PassEventPopupView::SetTexts(const std::string& titleTerm, const std::string& buttonTerm,
                                  const std::string& descriptionTerm, int gifts) {
    if (_state == PassPopupState::Start) {
        _titleText->SetTerm(titleTerm);
        if (!descriptionTerm.empty()) _descriptionText->SetTerm(descriptionTerm);
    } else {
        _endTerms = {titleTerm, descriptionTerm, gifts};
        TranslateEnd();
    }
    if (!buttonTerm.empty()) _playButton->Caption->SetTerm(buttonTerm);
}

void PassEventPopupView::ShowGoods(const List<Ref<ICurrency>>& goods, CurrencyProcessor& currency) {
    const int shown = std::min(goods.Count(), _goodsItems.Count());
    _goods->SetActive(shown > 0);
    _finishedGiftGo->SetActive(shown == 0);
    // The claimed goods fly from where they were shown.
    _giftRect = shown > 0 ? _goods : _finishedGiftGo;
    // Rows as even as they can be: five goods stand three over two.
    const int rows = std::max(1, (shown + GoodsPerRow - 1) / GoodsPerRow);
    const int perRow = (shown + rows - 1) / rows;
    for (int row = 0; row < _goodsRows.Count(); ++row) _goodsRows[row]->SetActive(row < rows);
    _shownCards = List<Handle<CalendarGifItem>>::Filled(shown);
    for (int i = 0; i < _goodsItems.Count(); ++i) {
        const Handle<CalendarGifItem> item = _goodsItems[i];
        const int slot = i % GoodsPerRow, row = i / GoodsPerRow;
        const int index = row * perRow + slot;
        const bool isShown = slot < perRow && index < shown;
        item->SetActive(isShown);
        if (!isShown) continue;
        _shownCards[index] = item;
        item->Self().SetLocalScale(1);
        item->Setup({});
        currency.GetViewData(goods[index]).Then(item->CurrentUse(), [item](const CurrencyViewData& data) {
            item->Setup(data);
        });
    }
}

Promise<> PassEventPopupView::FlyGoods(const List<Ref<ICurrency>>& goods, Handle<Node> flyParent,
                                       RewardViewController& flights, CurrencyProcessor& currency) {
    List<Promise<>> flying;
    for (int i = 0; i < goods.Count(); ++i) {
        // Goods beyond the cards, which the popup has no room for, leave from the middle of the cards.
        const Handle<Node> from = _shownCards.HasIndex(i) ? Handle<Node>(_shownCards[i]->Self()) : _goods;
        flying.Add(FlyGood(goods[i], from, flyParent ? flyParent : from, flights, currency));
    }
    for (const Handle<CalendarGifItem>& card : _shownCards) card->Self().SetLocalScale(0);
    return Promises::All(flying);
}

// The end of an event that is over has no time left to show.
void PassEventPopupView::UpdateTimer(int currentTime) {
    if (_state == PassPopupState::Start) EventPopupView::UpdateTimer(currentTime);
}

}  // namespace Code
