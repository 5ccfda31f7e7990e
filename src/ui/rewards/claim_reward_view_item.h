/*
 * Holds one reusable reward tile that shows either a single good on a card or a fan of collection
 * cards. Setup and SetupCollectionsStack both start from ResetState, which hides both forms, so
 * they need Build to have run first.
 */
#pragma once

#include "engine/render/sprite.h"
#include "ui/rewards/reward_view.h"

namespace Code {

class ICurrency;
struct CurrencyViewData;

/// One reward, 300 x 300: its picture on a card with its amount under it, or a stack of collections.
class ClaimRewardViewItem : public FlyingRewardView {
public:
    static constexpr float Side = 300;

    Ref<ICurrency> Reward;

    void Build();
    void Setup(const CurrencyViewData& viewData, bool bigCoins, bool isGlow, const Sprite& overrideSprite = {});
    void SetupCollectionsStack(const List<Sprite>& pictures, const List<int>& levelCounts, bool isGlow);

private:
    struct StackCard {
        Handle<Node> Root;
        Handle<Image> Picture;
        Handle<Label> LevelCount;
    };

    void AddStackCard(Vector2 position, float tilt);
    void ResetState(bool isGlow);
    void ShowGood(const Sprite& picture, std::string_view amount);
    // Averages the first cards, so a count of zero would divide by zero.
    Vector2 MeanCardPosition(int count) const;

    Handle<Node> _glowGo;
    Handle<Kit::RewardIcon> _card;
    Handle<Kit::Plate> _collectionPlate;
    Handle<Node> _collectionsStackGo;
    List<StackCard> _stackCards;
};

}  // namespace Code
