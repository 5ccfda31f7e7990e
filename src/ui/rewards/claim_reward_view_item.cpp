#include "ui/rewards/claim_reward_view_item.h"

#include "events/event_data_type.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr const char* BigCoins = "emoji/money-bag";
constexpr const char* SmallCoins = "emoji/coin";
constexpr const char* Tickets = "emoji/admission-tickets";

constexpr Vector2 AmountDefaultPos{0, -118};
/// Clear of the pickaxe's handle.
constexpr Vector2 AmountDiggingPos{-30, -118};

Kit::Item<Kit::Plate> LevelCountPlate(Kit::Box parent, float height) {
    return Kit::Badge(parent, {}, Theme::Blue, height).Bottom(-height / 4);
}

}  // namespace

REGISTER_TEMPLATE(ClaimRewardViewItem);

void ClaimRewardViewItem::Build() {
    Kit::Place(this).Size(Side);
    _glowGo = Kit::Glow(this, 440, Theme::Gold.WithAlpha(0.55f));

    const auto booster = Kit::Group(this, "Booster").Fill();
    _boosterGo = booster;
    _boosterImage = Kit::Icon(Kit::Card(booster).Size(216, 228).At(0, 20), {}, 156).At(0, 8);
    _boosterAmount = Kit::OutlinedText(booster, {}, 72).AtY(AmountDefaultPos.y);

    _currencyImage = Kit::Icon(this, {}, 230).At(0, 20);
    _currencyAmount = Kit::OutlinedText(this, {}, 72).AtY(AmountDefaultPos.y);
    _collectionPlate = LevelCountPlate(this, 76);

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
    _boosterGo->SetActive(false);
    _currencyImage->SetActive(false);
    _currencyAmount->SetActive(false);
    _collectionPlate->SetActive(false);
    _collectionsStackGo->SetActive(false);
    _currencyAmount->Self().SetAnchoredPosition(AmountDefaultPos);
}

void ClaimRewardViewItem::Setup(const CurrencyViewData& viewData, bool bigCoins, bool isGlow,
                                const Sprite& overrideSprite) {
    ResetState(isGlow);
    const std::string times = Format("x{0}", viewData.Amount);
    switch (viewData.RewardType) {
        case RewardType::Booster:
            _boosterGo->SetActive(true);
            _boosterImage->Sprite = viewData.Sprite;
            return _boosterAmount->SetText(times);
        case RewardType::Coins:
            return ShowCurrency(overrideSprite ? overrideSprite : Sprite(bigCoins ? BigCoins : SmallCoins),
                                ToString(viewData.Amount));
        case RewardType::Ticket: return ShowCurrency(overrideSprite ? overrideSprite : Sprite(Tickets), times);
        case RewardType::Collection:
            _collectionPlate->SetActive(true);
            _collectionPlate->Caption->SetText(ToString(viewData.Amount));
            return ShowCurrency(viewData.Sprite, {});
        case RewardType::EventPoints:
            if (viewData.EventType == EventDataType::DiggingEvent) {
                _currencyAmount->Self().SetAnchoredPosition(AmountDiggingPos);
            }
            return ShowCurrency(viewData.Sprite, times);
        case RewardType::EventEnergy: return ShowCurrency(viewData.Sprite, times);
        // A badge has no count: it is named, so that it does not stand among the goods as a bare picture.
        case RewardType::Badge:
            return ShowCurrency(viewData.Sprite, Localization::Translate("rewards_tab.badge_title"));
        default: return ShowCurrency(viewData.Sprite, {});
    }
}

void ClaimRewardViewItem::ShowCurrency(const Sprite& picture, std::string_view amount) {
    _currencyImage->SetActive(true);
    _currencyImage->Sprite = picture;
    _currencyAmount->SetActive(true);
    _currencyAmount->SetText(amount);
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
