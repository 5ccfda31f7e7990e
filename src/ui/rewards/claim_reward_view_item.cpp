#include "ui/rewards/claim_reward_view_item.h"

#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

/// Coins are paid as the coin the counter shows, a big win as much as a small one: a bag would not read as coins.
constexpr const char* BigCoins = "emoji/coin";
constexpr const char* SmallCoins = "emoji/coin";
constexpr const char* Tickets = "emoji/admission-tickets";

/// The card stands a little above the middle, so that the amount under it keeps inside the item.
constexpr float CardY = -16;

Kit::Item<Kit::Plate> LevelCountPlate(Kit::Box parent, float height) {
    return Kit::Badge(parent, {}, Theme::Blue, height).Bottom(-height / 4);
}

}  // namespace

REGISTER_TEMPLATE(ClaimRewardViewItem);

void ClaimRewardViewItem::Build() {
    Kit::Place(this).Size(Side);
    _glowGo = Kit::Glow(this, 440, Theme::Gold.WithAlpha(0.55f));

    // Every good stands on a card, with its amount under it, as every window that pays goods shows them.
    const auto card = Kit::RewardCard(this).AtY(CardY);
    _card = card;
    // A collection's count of levels stands where an amount would.
    _collectionPlate = LevelCountPlate(card, 76);

    _collectionsStackGo = Kit::Group(this, "Stack").Fill();
    AddStackCard({-62, -14}, 10);
    AddStackCard({0, 10}, 0);
    AddStackCard({62, -14}, -10);
    _stackCards.Reverse();
    ResetState(false);
}

void ClaimRewardViewItem::AddStackCard(Vector2 position, float tilt) {
    const auto card = Kit::Card(_collectionsStackGo, Theme::Cream, 36).Size(190, 230).At(position.x, position.y);
    card.Rotated(tilt);
    _stackCards.Add({card, Kit::Icon(card, {}, 150).At(0, 16), LevelCountPlate(card, 60)->Caption});
}

void ClaimRewardViewItem::ResetState(bool isGlow) {
    _recycled = false;
    _glowGo->SetActive(isGlow);
    _card->SetActive(false);
    _collectionPlate->SetActive(false);
    _collectionsStackGo->SetActive(false);
}

void ClaimRewardViewItem::Setup(const CurrencyViewData& viewData, bool bigCoins, bool isGlow,
                                const Sprite& overrideSprite) {
    ResetState(isGlow);
    const std::string times = Format("x{0}", viewData.Amount);
    switch (viewData.RewardType) {
        case RewardType::Booster: return ShowGood(viewData.Sprite, times);
        case RewardType::Coins:
            return ShowGood(overrideSprite ? overrideSprite : Sprite(bigCoins ? BigCoins : SmallCoins),
                            Format("{0:N0}", viewData.Amount));
        case RewardType::Ticket: return ShowGood(overrideSprite ? overrideSprite : Sprite(Tickets), times);
        case RewardType::Collection:
            _collectionPlate->SetActive(true);
            _collectionPlate->Caption->SetText(ToString(viewData.Amount));
            return ShowGood(viewData.Sprite, {});
        case RewardType::EventPoints:
        case RewardType::EventEnergy: return ShowGood(viewData.Sprite, times);
        case RewardType::Badge: return ShowGood(viewData.Sprite, AmountLabel(viewData));
        default: return ShowGood(viewData.Sprite, {});
    }
}

void ClaimRewardViewItem::ShowGood(const Sprite& picture, std::string_view amount) {
    _card->SetActive(true);
    _card->Show(picture, amount);
}

void ClaimRewardViewItem::SetupCollectionsStack(const List<Sprite>& pictures, const List<int>& levelCounts,
                                                bool isGlow) {
    ResetState(isGlow);
    _collectionsStackGo->SetActive(true);
    const int shown = std::min(pictures.Count(), _stackCards.Count());
    for (int i = 0; i < _stackCards.Count(); ++i) {
        const StackCard& card = _stackCards[i];
        card.Root->SetActive(i < shown);
        card.Picture->Sprite = pictures.GetOr(i);
        card.LevelCount->SetText(ToString(levelCounts.GetOr(i)));
    }
    const Vector2 offset = shown > 0 ? MeanCardPosition(_stackCards.Count()) - MeanCardPosition(shown) : Vector2{0, 0};
    _collectionsStackGo->SetAnchoredPosition(offset * _collectionsStackGo->LocalScale());
}

Vector2 ClaimRewardViewItem::MeanCardPosition(int count) const {
    Vector2 sum{0, 0};
    for (int i = 0; i < count; ++i) sum += _stackCards[i].Root->AnchoredPosition();
    return sum / static_cast<float>(count);
}

}  // namespace Code
