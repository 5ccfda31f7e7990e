#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/top_card_view.h"

namespace Code {

class CurrencyProcessor;
class ICurrency;
struct ChainedOfferProgress;
struct ChainedPassOffer;
struct PassOfferLink;

NAMED_ENUM(PassOfferLinkState, Locked, Available, Claimed);

/// One good of a link: its picture and amount.
class ChainedOfferRewardView : public Behaviour {
public:
    void Build();
    void Setup(const Sprite& icon, int amount, Color textColor);
    /// What a tap on it names.
    void SetGood(const Ref<ICurrency>& good) { _good = good; }

private:
    Handle<Kit::RewardIcon> _item;
    Ref<ICurrency> _good;
};

/// A row of the chain: the link's goods and its price, and whether it is claimed, due or still locked.
class ChainedOfferLinkView : public Behaviour {
public:
    Event<int> OnLinkClicked;

    void Build();
    void Setup(const ChainedPassOffer& data);
    void Bind(int linkIndex, PassOfferLinkState state, std::string_view priceLabel, Color priceColor);
    void SetState(PassOfferLinkState state);
    /// Whether the price button looks as one that a tap takes now: the due link's, unless its price is beyond reach.
    void SetLive(bool live);
    bool IsLive() const;
    Promise<> AnimatePurchase();
    void PunchButton();
    void ClearRewards();
    /// Lays the goods out again.
    void RebuildRewards();

    Handle<Node> RewardsParent() const { return _rewards; }
    Handle<Node> ButtonRect() const;

private:
    void OnDestroy() override { _animation.Kill(); }

    int _linkIndex = 0;
    Color _priceColor = Theme::Green.Lip;
    Handle<Kit::Plate> _face;
    Handle<Node> _rewards;
    Handle<Kit::PushButton> _button;
    Handle<Label> _priceText;
    Handle<Node> _shadow;
    Handle<Node> _checkmark;
    Handle<Node> _lock;
    Tween _animation;
};

/// The chain in a popup: a row for each link, claimed from the top down.
class ChainedOfferPopupView : public Behaviour {
public:
    static constexpr int Rows = 5;
    static constexpr std::string_view ClaimTerm = "offers.chain.claim";

    Event<> OnExit;
    Event<int> OnLinkClicked;

    void Build();
    void Setup(const ChainedPassOffer& data, const ChainedOfferProgress& progress, CurrencyProcessor& currency);
    void RefreshStates(const ChainedOfferProgress& progress, int linksCount);
    Promise<> AnimateLinkPurchase(int linkIndex);
    Vector2 GetLinkButtonWorldPos(int linkIndex) const;
    void PunchFirstAvailableLink(const ChainedOfferProgress& progress);
    Vector2 TitleWorldPos() const;
    void SetTimer(int seconds);
    Promise<> ShowView();
    Promise<> HideView();

    /// The lowest link not yet claimed; the count of links when all are.
    static int NextAvailable(const ChainedOfferProgress& progress, int linksCount);

private:
    void Awake() override;
    void OnDestroy() override;
    void Translate();
    bool CanPay(const PassOfferLink& link) const;
    void BindLinkRewards(ChainedOfferLinkView& row, const List<Ref<ICurrency>>& rewards, Color amountColor,
                         CurrencyProcessor& currency);

    Handle<Image> _back;
    Handle<Node> _panel;
    Handle<Kit::PushButton> _exitButton;
    Handle<Label> _title;
    Handle<Label> _claim;
    Handle<Label> _timer;
    Handle<Image> _hero;
    List<Handle<ChainedOfferLinkView>> _rows;
    List<Handle<Image>> _arrows;
    std::string _titleTerm;
    int _linksCount = 0;
    const ChainedPassOffer* _data = nullptr;
    CurrencyProcessor* _currency = nullptr;
    /// The backdrop's resting alpha, taken from its colour on the first fade.
    float _defaultAlpha = 0;
};

/// The chain's card in the gallery's carousel, and on the lose screen.
class ChainedOfferView : public ITopPanelGalleryView {
public:
    Event<> OnClick;
    Event<> OnShow;

    void Build(bool onLoseScreen);
    CardViewType Type() const override { return CardViewType::Offers; }
    void ShowInvoke() override;
    Handle<Node> RectTransform() const { return Self(); }

    void Setup(const Sprite& cardBg, int freeRewardsCount);
    void SetTimer(int seconds);

private:
    void Awake() override;
    void OnDestroy() override;
    void Translate();

    Handle<Image> _background;
    Handle<Label> _title;
    Handle<Label> _rewards;
    Handle<Label> _timer;
    int _freeRewardsCount = 0;
};

}  // namespace Code
