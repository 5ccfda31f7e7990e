#include "shop/skins/skin_purchase_confirm_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {

REGISTER_SCENE_VIEW(SkinPurchaseConfirmView, SceneRoot::Master, Layers::Overlays);

void SkinPurchaseConfirmView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "skins.confirm");
    const auto card = Kit::Card(popup, Theme::Mist).Size(460).AsColumn().Padding(0, 0, 0, Theme::Lip);
    _icon = Kit::Icon(card, {}, 320);
    _name = Kit::Text(popup, {}, Theme::Heading);
    _confirmButton = Kit::PriceButton(popup, "Confirm");
    _cancelButton = Kit::LinkButton(popup, "Cancel", "common.cancel");
    // A tap beside the panel keeps the coins, as the cancel does.
    popup.BackgroundButton()->OnClick.Connect(this, OnCancelClick);
}

void SkinPurchaseConfirmView::Awake() {
    _confirmButton->OnClick.Connect(this, OnConfirmClick);
    _cancelButton->OnClick.Connect(this, OnCancelClick);
    Disable();
}

void SkinPurchaseConfirmView::Setup(const Sprite& icon, std::string_view skinId, int coins) {
    _icon->Sprite = icon;
    _name->SetTerm("skins.name." + std::string(skinId));
    // The confirm says what it does as well as what it costs, as the game's other price buttons do.
    const std::string price = TextSpriteIds::Amount(TextSpriteID::Coin, coins);
    _confirmButton->Caption->SetText(Format(Localization::Translate("skins.buy_for"), price));
}

}  // namespace Code
