/*
 * Fills a popup with the goods of a server package, as pooled cards in rows of three. A caller
 * sets the message, adds the goods one by one and listens for the claim button, which only raises
 * an event: nothing here grants a good or closes the window. Each added card has the whole grid
 * laid out again, because it shifts the others in its row.
 */
#include "ui/rewards/remote_rewards_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr int Columns = 3;
constexpr Vector2 ItemsSpacing{Theme::Gap, Theme::Gap};

}  // namespace

REGISTER_TEMPLATE(RemoteRewardItemView);
REGISTER_TEMPLATE(RemoteRewardsView);

void RemoteRewardItemView::Build() {
    Kit::Place(this).Size(Size.x, Size.y);
    _background = Kit::Card(this, Theme::Mist).Fill();
    // Both pictures stand in the same place and Setup shows one of them: this one, or for a
    // booster the smaller one on a white disc.
    _icon = Kit::Icon(this, {}, 150).At(0, 40);
    const auto booster = Kit::Circle(this, 170, Theme::White).At(0, 40);
    _boosterGo = booster;
    _boosterIcon = Kit::Icon(booster, {}, 120);
    _amountText = Kit::Text(this).FillWidth(16).AtY(-84);
}

void RemoteRewardItemView::Setup(const Sprite& sprite, int amount, RewardType type) {
    const bool isBooster = type == RewardType::Booster;
    // A pooled card comes back as its last use left it. Without this reset RecycleView would take
    // it as returned already and do nothing, and the scale of its last flight and the parts that
    // FlyReward hid would stay.
    _recycled = false;
    Self().SetLocalScale(1);
    _background->SetActive(true);
    _amountText->SetActive(true);
    _amountText->SetText(AmountText(type, amount));
    _boosterGo->SetActive(isBooster);
    _icon->SetActive(!isBooster);
    (isBooster ? _boosterIcon : _icon)->Sprite = sprite;
}

Promise<> RemoteRewardItemView::FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount,
                                          Handle<Node> flyParent, Handle<Node> initParent, FlightCourse course) {
    _background->SetActive(false);
    _amountText->SetActive(false);
    return FlyingRewardView::FlyReward(position, rootScale, scaleAmount, flyParent, initParent, course);
}

void RemoteRewardsView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "remote_rewards.title");
    Kit::Hero(popup, "emoji/love-letter", Theme::Red, 280);
    _descriptionText = Kit::Paragraph(popup);
    _itemsRoot = Kit::Group(popup, "Items").Size(800, 0);
    Kit::TextButton(popup, "Claim", "common.claim")->OnClick.Connect(this, OnClaimClick);
}

void RemoteRewardsView::Setup(const std::string& message) {
    _descriptionText->SetText(message.empty() ? Localization::Translate("remote_rewards.description") : message);
    LayOutItems();
}

Handle<RemoteRewardItemView> RemoteRewardsView::AddItem(const Sprite& sprite, int amount, RewardType type) {
    const auto item = _items.Add(ObjectPool::CreatePoolAndSpawn<RemoteRewardItemView>(_itemsRoot));
    item->Setup(sprite, amount, type);
    LayOutItems();
    return item;
}

/// Every row is centred on its own items. The panel grows with them.
void RemoteRewardsView::LayOutItems() {
    const Vector2 size = RemoteRewardItemView::Size;
    const Vector2 pitch = size + ItemsSpacing;
    for (int i = 0; i < _items.Count(); ++i) {
        const int row = i / Columns;
        // The last row may be short. With five items, row 1 holds min(3, 5 - 3) = 2, so its cards
        // stand half a pitch left and right of the middle, while a full row stands at -1, 0 and 1.
        const int inRow = std::min(Columns, _items.Count() - Columns * row);
        const Vector2 position{pitch.x * (i % Columns - (inRow - 1) / 2.0f), -pitch.y * row - size.y / 2};
        _items[i]->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition(position);
    }
    // Rounds up, so five items make (5 + 2) / 3 = 2 rows. With no items the height would be minus
    // one gap, which the maximum turns into 0.
    const int rows = (_items.Count() + Columns - 1) / Columns;
    Kit::Place(_itemsRoot).Height(std::max(0.0f, pitch.y * rows - ItemsSpacing.y));
}

void RemoteRewardsView::ClearItems() {
    // The list is emptied before the first card goes back, so it never holds a card that the pool
    // may hand out again. The panel keeps its height until the next Setup or AddItem.
    for (const auto item : std::exchange(_items, {})) item->RecycleView();
}

Promise<> RemoteRewardsView::Show() {
    Enable();
    return PopupWindow::Show();
}

Promise<> RemoteRewardsView::Hide() {
    // The view is disabled only once the popup has finished hiding, the reverse of Show, which
    // enables it first.
    co_await PopupWindow::Hide();
    Disable();
}

}  // namespace Code
