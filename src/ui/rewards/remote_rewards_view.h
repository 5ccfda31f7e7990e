#pragma once

#include "playerdata/goods/currency.h"
#include "ui/rewards/reward_view.h"
#include "ui/windows/popup_window.h"

namespace Code {

/// One good of a package from the server.
class RemoteRewardItemView : public FlyingRewardView {
public:
    static constexpr Vector2 Size{240, 280};

    void Build();
    void Setup(const Sprite& sprite, int amount, RewardType type);
    /// Only the picture flies.
    Promise<> FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                        Handle<Node> initParent, FlightCourse course = {}) override;

private:
    Handle<Node> _background;
    Handle<Image> _icon;
    Handle<Node> _boosterGo;
    Handle<Image> _boosterIcon;
    Handle<Label> _amountText;
};

/// Shows a package from the server: its message, a grid of its goods and a claim button.
class RemoteRewardsView : public PopupWindow {
public:
    Event<> OnClaimClick;

    void Build();
    /// The message is shown as it is; an empty one gives the default text.
    void Setup(const std::string& message);
    Handle<RemoteRewardItemView> AddItem(const Sprite& sprite, int amount, RewardType type);
    void ClearItems();
    Promise<> Show();
    Promise<> Hide();

private:
    void LayOutItems();

    Handle<Label> _descriptionText;
    Handle<Node> _itemsRoot;
    List<Handle<RemoteRewardItemView>> _items;
};

}  // namespace Code
