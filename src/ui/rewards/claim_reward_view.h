#pragma once

#include <optional>

#include "content/configs/gift.h"
#include "ui/rewards/claim_reward_data.h"
#include "ui/windows/ui_window.h"

namespace Engine {
class ParticleSystem;
}

namespace Code {

class ClaimRewardPreView;
class ClaimRewardViewItem;

/// Presents a prize: a gift flies in, shakes until it is tapped, and opens on the rewards and a claim button.
class ClaimRewardView : public UiWindow {
public:
    Event<> OnClaim;
    Event<> OnGift;

    /// The cards built so far, in their places' order.
    List<Handle<ClaimRewardViewItem>> RewardViewItems;
    Handle<Node> RewardParentRect;
    /// The sparkles around a lone reward, and the confetti.
    Handle<Node> ParticlesGo;
    Handle<Node> CongratParticleGo;

    void Build();
    /// The card in that place, built if it has not been; empty past the last place.
    Handle<ClaimRewardViewItem> ItemAt(int index);

    void Setup(const Sprite& giftSprite, int amount, GiftSize giftSize, bool isAltState, bool isCongratPanel,
               const std::string& altDescriptionTerm, const std::optional<ClaimRewardCustomData>& customData,
               const std::string& altTitleTerm);
    /// For a result that comes without a gift; a league's has its confetti as its panel shows.
    void SetupPreview(bool showCongratBanner);
    /// The headings over a result's panel, with or without the banner that cheers it, in the words of `term` or else
    /// the window's own; `HideBanner` takes them away.
    void ShowBanner(bool showCongratBanner, std::string_view term = {});
    void HideBanner();
    Handle<ClaimRewardPreView> SpawnPreview(const Template<ClaimRewardPreView>& original) const;
    void SetCongratBannerActive(bool isActive) { _congratBannerGo->SetActive(isActive); }
    void SetCongratDescriptionActive(bool isActive);
    std::string GetAltTitleTerm() const;

    void SetPreShow(Vector2 startPosition);
    /// Until the next set-up. A gift out of a bar of the level leaves the board in sight under a lighter dim, stands
    /// smaller, and hands the touches back to the board as soon as it is claimed.
    void ShowOrigin(const ClaimRewardOrigin& origin);
    void ShowBg();
    /// The gift drops in, and a tap opens it as it comes; with `touchesThrough`, what lies under the window keeps
    /// taking the touches until it is whole, so that a tap made as it comes up is not lost to its dim, and its buttons
    /// then wait a moment before they take one, so that a tap meant for what lay under it neither opens nor claims it
    /// unseen. The words that ask for the tap wait for the gift to take it.
    Promise<> ShowGift(bool touchesThrough = false);
    /// Once the gift is in; nothing if it has been opened already.
    void ShakeGift();
    void ShowReward(bool showParticles);
    Promise<> HideView();
    /// The back key does what the window's one way on does while it takes a tap: it opens the gift, or claims what the
    /// gift held. Whether it did.
    bool TakeBackKey();

private:
    void BuildRewardPanel();
    void BuildCongratPanel();
    void BuildGift();
    void BuildOrigin();
    void Awake() override;

    void Reset();
    void StopOpening();
    /// The opening's flash, whether under way or still to come, and its sparks.
    void StopFlash();
    void SetOverBoard(bool overBoard);
    void ArrangeItems(int amount);
    void DressGift(GiftSize giftSize, const std::optional<ClaimRewardCustomData>& customData);
    void ShowHeadings(bool isAltState, bool isCongratPanel, std::string_view descriptionTerm);

    Handle<Image> _bg;
    Handle<Node> _safeAreaRect;
    Handle<ParticleSystem> _particle;

    Handle<CanvasGroup> _fadeCanvas;
    Handle<Node> _scaleRect;
    Handle<Node> _raysTransform;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<Button> _claimButton;

    Handle<CanvasGroup> _eventFadeCanvas;
    Handle<Node> _congratBannerGo;
    Handle<Label> _titleAltText;
    Handle<Label> _titleCongratText;
    Handle<Label> _descriptionCongratText;

    Handle<CanvasGroup> _giftCanvas;
    Handle<Node> _giftRect;
    /// What the gift shows, at its size; `_giftRect` grows it in.
    Handle<Node> _giftBody;
    Handle<Image> _giftImage;
    Handle<Node> _opening;
    Handle<Image> _openFlash;
    Handle<ParticleSystem> _openBurst;
    /// The gift's and the flash's parts of its opening, so that a new use or a new opening stops the last one's.
    Tween _giftOpening;
    Tween _flashOpening;
    Handle<Image> _additionalImage;
    Handle<Button> _giftButton;
    Handle<Label> _tapToContinueText;
    /// Under a gift at its full size.
    Vector2 _tapToOpenPosition{};
    /// The gift came up over play that the player may still be tapping at.
    bool _overPlay = false;
    /// It came out of a bar of the level, over the board.
    bool _overBoard = false;
    bool _giftOpened = false;

    Handle<Node> _origin;
    Handle<Label> _originText;
    Handle<Image> _originDivider;
    Handle<Node> _originBar;
    Handle<Image> _originFill;

    std::string _altTitleTerm;
};

}  // namespace Code
