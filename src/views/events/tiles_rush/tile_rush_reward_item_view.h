#pragma once

#include <string>

#include "content/configs/gift.h"
#include "ui/rewards/reward_view.h"

namespace Code {

struct CurrencyViewData;

/// A reward of the tiles rush: one good, or the gift of several.
class TileRushRewardItemView : public FlyingRewardView {
public:
    /// Where a good's amount stands.
    enum class Amount {
        /// On a plate hung from the picture's foot.
        Under,
        /// On a plate at the lower right rim of a white disc that the picture stands on: on a card with no room
        /// under it, whose colour the good may share.
        OnCorner,
        /// Beside the picture, which then fills the item: on a list's row.
        Beside,
    };

    /// A good's picture is as large as a gift's, but `Amount::Beside`.
    void Build(float size = 180, Amount amount = Amount::Under);
    /// `Triple` shows no picture, nor words for one.
    void Setup(GiftSize giftSize);
    void Setup(const CurrencyViewData& data);
    /// On a row, how far right of the item's left side a gift's words may run beside its picture; they shrink to fit.
    void SetCaptionRoom(float room);
    /// Shrinks away, without its amount.
    Promise<> Hide();
    /// Swells as it is won, so that it is seen to be taken before it flies off.
    Promise<> Pop();

private:
    void ShowIcon(bool isGift);
    void ShowAmount(const std::string& amount);
    void ScaleAmount(float scale);

    Handle<Node> _giftGo;
    Handle<Image> _giftSmall;
    Handle<Image> _giftMedium;
    Handle<Image> _giftBig;
    Handle<Node> _currencyGo;
    Handle<Image> _icon;
    Handle<Label> _amountText;
    /// On a row, what a gift is, since it has no amount: only there is there room for the words.
    Handle<Label> _giftCaption;
    float _captionLeft = 0;
    /// The disc's plate under the amount, where it has one of its own.
    Handle<Node> _amountPlate;
};

}  // namespace Code
