#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/top_card_view.h"

namespace Code {

class CurrencyProcessor;
class ICurrency;
class NoHeartsBubbleOfferView;
struct AdvertisedOffer;

/// The three places in which an offer shows its bundle.
enum class OfferViewType { Gallery, LivesLost, Popup };

/// One good in an offer's view. Without a picture of its own it shows the good's usual one.
struct OfferGoodCell {
    Ref<ICurrency> Good;
    Sprite CustomSprite;
    /// "x5" rather than "5".
    bool UseX = true;
    float Scale = 1;
    bool UseGlow = false;
};

/// A tap on a good whose picture alone does not say what it is, as the golden tiles that move the pass along, shows
/// its name in a bubble over `over`. Other goods answer nothing.
void ShowGoodName(const Node& over, const Ref<ICurrency>& good);

/// What the views of every offer share: a title, a discount, a countdown, the goods, the full and the real price, and
/// a buy button. One class serves all three places; it is built for one of them (`Build`) and set up for it again at
/// every spawn. Views hold no game state: they raise `OnBuy`, `OnExit`, `OnShow` and `OnOpen`.
class OfferViewBase : public ITopPanelGalleryView {
public:
    Event<> OnBuy;
    Event<> OnExit;
    Event<> OnShow;
    /// A tap on the gallery's card anywhere but its price: the player asks to see the whole pack.
    Event<> OnOpen;

    CardViewType Type() const override { return CardViewType::Offers; }
    void ShowInvoke() override;
    Handle<Node> RectTransform() const { return Self(); }
    OfferViewType ViewType() const { return _viewType; }

    void SetTimer(int seconds);
    /// What a purchase on the lose screen gives back. Only that view has the bubble.
    void SetupBubbleView(bool isHearts, bool isKey);
    /// The popup fades and scales; the other places resolve at once.
    Promise<> Show();
    Promise<> Hide();
    /// Before the view goes back to its pool. A price in coins or tickets holds nothing to release.
    void Cleanup() {}
    void SetPrices(std::string_view fullPrice, std::string_view price);
    /// A price the player cannot pay greys, and a note says which currency is short; a tap on it buys nothing.
    void ShowPayable(bool payable);
    /// A pack that has been paid for says so on its button, in grey, while its goods fly out, and takes no more taps.
    void ShowBought();
    void Translate();

    /// The full price that a discount takes off, rounded to cents: 300 at 0.3 off is 428.57.
    static std::string FullPriceText(int amount, float discount);
    /// Whether a discount takes part of the price off: more than none and less than all of it.
    static bool TakesOff(float discount);
    /// The button's price: the amount in bare digits, then its coin or ticket a space apart.
    static std::string PriceText(int amount, TextSpriteID sprite);

protected:
    void Build(OfferViewType use, Theme::Gradient colors);
    void Awake() override;
    void OnDestroy() override;

    /// The part shared by every kind's `Setup`: the switches of the place, the title and the discount.
    void SetupFrame(const AdvertisedOffer& data, OfferViewType viewType);
    /// Writes the price of a coins or tickets price, with the full price above it.
    void SetupPrice(const Ref<ICurrency>& price, float discount);
    /// Shows the main goods in the first row and the boosters in the second; a cell without a good is hidden.
    void ShowGoods(const List<OfferGoodCell>& goods, const List<OfferGoodCell>& boosters, CurrencyProcessor& currency);
    void SetGradient(Color top, Color bottom);
    /// The big picture of the card and the banner, when the kind has one.
    void SetMainArt(const Sprite& sprite);
    /// Rays behind the picture, in the offer's colour; none while it is clear.
    void SetRaysColor(Color color);
    /// On the popup, the offer's ribbon under the title; none without a sprite.
    void SetRibbon(const Sprite& sprite);
    /// Outlines the title and the amounts of the first `mainGoods` goods in that colour; none while it is clear.
    void SetTextsOutlineColor(Color color, int mainGoods);

    OfferViewType _viewType = OfferViewType::Gallery;
    bool _fullTimer = false;
    bool _bought = false;
    /// The goods' plate of the card or the banner, before it makes room for a picture.
    float _goodsWidth = 0;
    /// What the goods' plate gives up of its width beside a picture on the card or the banner.
    float _artRoom = 0;

private:
    void ShowCell(Handle<Kit::RewardIcon> cell, const OfferGoodCell& good, CurrencyProcessor& currency);
    void ShowShortNote();
    void FitRibbon();
    /// Sizes and places the cells of the goods on show, with room for the notes under them.
    void LayOutGoods();
    void OnBuyClick();

    std::string _titleTerm;
    int _lastSeconds = 0;
    /// The backdrop's resting alpha, taken from its colour on the first fade.
    float _defaultAlpha = 0;

    Handle<Image> _bg;
    Handle<Node> _popupRt;
    /// The popup's coloured head, which holds the title, the picture and the goods.
    Handle<Node> _head;
    Handle<Kit::Plate> _face;
    Handle<Image> _gradientHolder;
    Handle<Label> _titleText;
    Handle<Label> _timerText;
    Handle<Node> _discountGo;
    Handle<Label> _discountText;
    Handle<Label> _fullPriceText;
    Handle<Kit::PushButton> _buyButton;
    /// The gallery card's face, under everything else on it.
    Handle<Kit::PushButton> _openButton;
    /// Under the price, while the player has too few coins or tickets for it.
    Handle<Label> _shortText;
    TextSpriteID _priceSprite = TextSpriteID::Coin;
    bool _priced = false;
    int _priceAmount = 0;
    float _priceDiscount = 0;
    /// The pack's own discount, on its badge.
    float _discount = 0;
    Tween _shortNod;
    Handle<Kit::PushButton> _exitButton;
    Handle<Image> _mainArt;
    Handle<Image> _rays;
    Handle<Image> _ribbon;
    Handle<Node> _goodsArea;
    Handle<Node> _goodsColumn;
    List<Handle<LayoutGroup>> _goodRows;
    /// Main goods and boosters alike, in the order they are shown.
    List<Handle<Kit::RewardIcon>> _goodCells;
    List<Handle<Image>> _goodGlows;
    List<OfferGoodCell> _shownGoods;
    float _goodsSpacing = 0;
    /// On the card, the last cell of a row too short for all the goods: how many more the pack holds.
    Handle<Label> _moreText;
    Handle<NoHeartsBubbleOfferView> _bubbleView;
};

}  // namespace Code
