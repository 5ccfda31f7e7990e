#pragma once

#include "content/configs/gift.h"
#include "ui/rewards/reward_view.h"

namespace Code {

struct CurrencyViewData;

/// A reward of the tiles rush: one good, or the gift of several.
class TileRushRewardItemView : public FlyingRewardView {
public:
    void Build(float size = 180);
    /// `Triple` shows no picture.
    void Setup(GiftSize giftSize);
    void Setup(const CurrencyViewData& data);
    Promise<> Hide();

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
