#pragma once

#include "engine/tween/tween.h"
#include "ui/rewards/reward_view.h"
#include "ui/windows/ui_window.h"

namespace Code {

/// The coins of a won lava race on a card, with their count under it, which fly to the coin counter on a claim.
class LavaClaimRewardItemView : public FlyingRewardView {
public:
    void Build();
    void Reuse() { _recycled = false; }
    void SetAmount(int coins);

private:
    Handle<Label> _amount;
};

/// A won lava race: a chest to open, the player's share of the prize, and a claim button.
class LavaClaimRewardView : public UiWindow {
public:
    Event<> OnOpenClick;
    Event<> OnClaimClick;

    void Build();
    void Awake() override;

    Handle<LavaClaimRewardItemView> ItemView() const { return _itemView; }
    void Setup(int wonCount, std::string_view prizeCountText, int sharedPlayers);
    Promise<> Show();
    void AnimateOpenChest();
    Promise<> Hide();
    /// Goes on as a tap on the window would: opens the chest, and then claims what it held.
    void OnBackKey();

private:
    Handle<CanvasGroup> _bg;
    Handle<CanvasGroup> _fadeCanvas;
    Handle<Node> _chestGroupRt;
    Handle<Node> _rewardGroupRt;
    Handle<Button> _openButton;
    Handle<Kit::PushButton> _claimButton;
    Handle<LavaClaimRewardItemView> _itemView;
    Handle<Label> _prizeCountText;
    Handle<Label> _sharedText;
    Handle<Label> _tapToOpenText;
    Tween _sequence;
    Promise<> _promise;
};

}  // namespace Code
