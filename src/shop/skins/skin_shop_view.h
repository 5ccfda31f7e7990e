#pragma once

#include "playerdata/goods/currency.h"
#include "ui/windows/ui_window.h"

namespace Code {

class AssetProvider;

/// The price button of a skin: coins, one ticket, or a rewarded ad.
class SkinPurchaseButtonView : public Behaviour {
public:
    static constexpr float Width = 360;

    Handle<Kit::PushButton> ButtonBuy;

    void Build();

    void SetViewForPrice(const Ref<ICurrency>& price, bool adReady, bool hasTickets);
    void SetAdButtonState(bool isActive, bool isAd);
    /// Too few coins grey a coin price; its tap opens the bank.
    void SetPayable(bool payable);
    bool IsPayable() const;

private:
    Handle<Node> _adInsertGo;
    Handle<Node> _coinInsertGo;
    Handle<Label> _adText;
    Handle<Label> _priceText;
};

/// One skin in the shop.
class SkinShopItemView : public Behaviour {
public:
    /// Two to a row on a phone, across the content with a gap between; three where the column has grown for them.
    static constexpr int Columns = 2;
    static constexpr float Width = 508;
    static constexpr float NarrowestWidth = 440;
    /// Short enough that a phone's three rows, all five skins, stand whole above the page's foot.
    static constexpr float Height = 600;

    Event<Handle<SkinShopItemView>> OnBuy;
    Event<Handle<SkinShopItemView>> OnSelect;

    Ref<ICurrency> Price;
    std::string SkinId;
    std::string SkinName;

    void Build();

    Handle<SkinPurchaseButtonView> PurchaseButton() const { return _purchaseButton; }
    bool IsLoaded() const { return _isLoaded; }

    void Setup(bool isSelected, bool isPurchased, bool isLocked, std::string skinId);
    void SetLoaded() { _isLoaded = true; }
    void SetSkinName(std::string name) { SkinName = std::move(name); }
    void SetIcon(AssetProvider& assets, const Sprite& spriteRef);
    void SetIsNew();
    void SetLockedText(int levels);
    void SetPrice(Ref<ICurrency> price) { Price = std::move(price); }
    void SetPurchased();
    void SetSelectState(bool active);
    void Clear();

private:
    void Awake() override;

    Handle<Kit::PushButton> _selectButton;
    Handle<Image> _icon;
    Handle<Label> _nameText;
    Handle<Image> _background;
    Handle<Node> _buyButtonGo;
    Handle<Node> _lockedGo;
    Handle<Label> _lockedText;
    Handle<Node> _selectedGo;
    /// Where a skin for sale has its price, one the player owns has a button that puts it on.
    Handle<Node> _selectGo;
    Handle<Kit::PushButton> _selectOffer;
    Handle<Node> _newGo;
    Handle<SkinPurchaseButtonView> _purchaseButton;
    Color _selectedBackColor;
    std::string _lockedTerm = "skins.locked";
    bool _isInitialized = false;
    bool _isLoaded = false;
};

/// The skin shop: a scrolling grid of skins, as a tab of the menu or over the settings.
class SkinShopView : public UiWindow {
public:
    Handle<Node> Content;

    void Build();

    void ToggleScroll(bool active);
    Handle<SkinShopItemView> SpawnItem();
    void Rebuild(float bottomViewOffset, bool subtractSafeArea);
    void RebuildFast();

private:
    void Awake() override;

    Handle<ScrollRect> _scrollRect;
    Handle<Node> _scrollView;
    Handle<GridLayoutGroup> _layoutGroup;
    Handle<Node> _safeArea;
};

/// Where the shop hangs while it is a tab of the menu.
class SkinShopViewContainer : public Behaviour {
public:
    void Build() {}
    Handle<Node> Transform() const { return Self(); }
};

}  // namespace Code
