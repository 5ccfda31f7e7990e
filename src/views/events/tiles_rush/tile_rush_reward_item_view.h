#pragma once

#include "content/configs/gift.h"
#include "ui/rewards/reward_view.h"

namespace Code {

struct CurrencyViewData;

/// A reward of the tiles rush: one good, or the gift of several.
class TileRushRewardItemView : public FlyingRewardView {
public:
    /// A good's picture is as large as a gift's; one `inRow` of a list fills the item, its amount beside it.
    void Build(float size = 180, bool inRow = false);
    /// `Triple` shows no picture.
    void Setup(GiftSize giftSize);
    void Setup(const CurrencyViewData& data);
    /// Shrinks away, without its amount.
    Promise<> Hide();
    /// Swells as it is won, so that it is seen to be taken before it flies off.
    Promise<> Pop();

private:
    void ShowIcon(bool isGift);

    Handle<Node> _giftGo;
    Handle<Image> _giftSmall;
    Handle<Image> _giftMedium;
    Handle<Image> _giftBig;
    Handle<Node> _currencyGo;
    Handle<Image> _icon;
    Handle<Label> _amountText;
};

}  // namespace Code
