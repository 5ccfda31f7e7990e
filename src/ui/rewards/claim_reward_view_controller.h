#pragma once

#include <optional>

#include "content/configs/gift.h"
#include "engine/scene/template.h"
#include "foundation/injection/service.h"
#include "ui/rewards/claim_reward_data.h"

namespace Code {

class AudioController;
class ClaimRewardPreView;
class ClaimRewardView;
class ClaimRewardViewItem;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class InterstitialAdsController;
class LevelContext;
class RewardViewController;
class SceneObjectContainer;

/// Presents a prize in the claim window. The caller has granted the goods and reserved them (`CurrencyProcessor::Add`
/// and `ReserveAdd`). Every show resolves when the window has closed; one made while it is open shows nothing new.
class ClaimRewardViewController : public Service {
public:
    Event<> OnGiftClicked;
    /// Claim was pressed outside a level.
    Event<> OnClaimClicked;
    /// A claim inside a level has finished, with or without an interstitial.
    Event<> OnAdWatched;

    /// With the configured gift of that size, which starts at `screenPosition`.
    Promise<> ShowRewardView(const List<Ref<ICurrency>>& currency, Vector2 screenPosition, GiftSize giftSize,
                             bool bigCoins = false, bool isAltState = false, bool isCongratPanel = false,
                             const std::string& altDescriptionTerm = {}, const std::string& altTitleTerm = {},
                             const std::optional<CollectionsStackData>& collectionsStack = {});
    Promise<> ShowRewardView(const List<Ref<ICurrency>>& currency, Vector2 screenPosition, const Sprite& giftSprite,
                             GiftSize giftSize, bool bigCoins = false, bool isAltState = false,
                             bool isCongratPanel = false, const std::string& altDescriptionTerm = {},
                             const std::optional<ClaimRewardCustomData>& customData = {},
                             const std::string& altTitleTerm = {},
                             const std::optional<CollectionsStackData>& collectionsStack = {});
    /// The picture of a gift of that size, as this window opens it: whatever shows the gift before wears it too.
    Sprite GiftIcon(GiftSize giftSize) const;
    /// The next gift that shows comes out of that bar, which the window draws full over itself.
    void SetNextOrigin(ClaimRewardOrigin origin) { _nextOrigin = std::move(origin); }
    /// The next window closes onto a screen that stays and goes on with it: it resolves as its goods land, without
    /// waiting for their counters to stand a moment at their new amounts.
    void SetNextStaysInView() { _nextStaysInView = true; }
    /// One good, without a gift to open.
    Promise<> ShowRewardView(const Ref<ICurrency>& currency, const Sprite& overrideCurrencyIcon = {},
                             bool isFromLoseScreen = false);

    /// A tournament's result, to be shown before the next gift. The panel derives from `ClaimRewardPreView`.
    template <class Panel>
    Handle<Panel> SpawnPreView(const Template<Panel>& original) {
        return SpawnPanel(original, std::nullopt).template As<Panel>();
    }
    /// The same for a league, whose panel also raises `OnLeagueChange`.
    template <class Panel>
    Handle<Panel> SpawnPreView(const Template<Panel>& original, bool showCongratBanner) {
        const Handle<Panel> panel = SpawnPanel(original, showCongratBanner).template As<Panel>();
        panel->OnLeagueChange.Connect(this, &ClaimRewardViewController::OnLeagueChange);
        return panel;
    }
    /// Shows the spawned panel alone, when there is no gift to follow it.
    Promise<> ShowPreView();
    /// A league's result alone, when its week pays nothing.
    Promise<> ShowLeaguesPreView() { return ShowPreView(); }
    /// Whether a reward window is on show, or about to be.
    bool IsOpen() const { return static_cast<bool>(_promise); }

private:
    struct Home {
        Handle<Node> Parent;
        int SiblingIndex = 0;
    };

    void Prepare(const List<Ref<ICurrency>>& rewards);
    void FillCard(int index, bool bigCoins, const Sprite& overrideIcon);
    Promise<> Open();
    Promise<> KeepUnshown(const List<Ref<ICurrency>>& goods);
    void LiftAboveLoseScreen();
    void PutBack();

    Handle<ClaimRewardPreView> SpawnPanel(const Template<ClaimRewardPreView>& original,
                                          std::optional<bool> leaguesBanner);
    void ShowPanel();
    void OnPanelClick();
    void OnLeagueChange();

    Promise<> ShowGift();
    void OnGiftClick();
    Promise<> OnClaimClick();
    Promise<> FlyCards(bool isInLevel);
    void Close();

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardViewController& _flights = Inject();
    InterstitialAdsController& _interstitials = Inject();
    AudioController& _audio = Inject();
    LevelContext& _level = Inject();
    IFactory<Service>& _services = Inject();
    ExitViewMediator& _backKey = Inject();

    Handle<ClaimRewardView> _rewardView;
    List<Handle<ClaimRewardViewItem>> _views;
    List<Ref<ICurrency>> _rewards;
    /// Goods that got no card, and so no flight that would release their reservation.
    List<Ref<ICurrency>> _unshown;
    Promise<> _promise;
    Lifetime _showing;
    /// From the window's opening to its close.
    Lifetime _open;
    bool _showParticleCongrat = false;
    std::optional<Home> _home;
    std::optional<ClaimRewardOrigin> _nextOrigin;
    bool _nextStaysInView = false;
    bool _staysInView = false;
    /// The level's offers' icons went for this window, and come back once it has closed.
    bool _hidLevelOffers = false;

    Handle<ClaimRewardPreView> _preView;
    /// Set while the panel is a league's.
    std::optional<bool> _showLeaguesCongratBanner;
};

}  // namespace Code
