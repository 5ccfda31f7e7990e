#include "views/events/wheel/wheel_view.h"

#include <cmath>
#include <stdexcept>

#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float WheelSize = 740;
constexpr float PointerSize = 130;
/// How far the pointer reaches past the top of the square around the wheel.
constexpr float PointerRise = 10 + PointerSize / 2 - 30;
/// From the hub to the middle of a sector's reward.
constexpr float ItemRadius = 230;
constexpr float ItemSize = 150;
constexpr float MaxProgress = 560;
constexpr int Sectors = 8;

}  // namespace

REGISTER_TEMPLATE(WheelRewardItem);
REGISTER_TEMPLATE(WheelView);

void WheelRewardItem::Build() {
    Kit::Place(this).Size(ItemSize, ItemSize + 40);
    const auto booster = Kit::Group(this, "Booster").Size(ItemSize, ItemSize + 40);
    _boosterGroup = booster;
    _boosterImage = Kit::Icon(booster, {}, ItemSize - 30).AtY(24);
    _boosterAmount = Kit::OutlinedText(booster, {}, 50).Width(ItemSize).AtY(-50);
    const auto currency = Kit::Group(this, "Currency").Size(ItemSize, ItemSize + 40);
    _currencyGroup = currency;
    _currencyImage = Kit::Icon(currency, {}, ItemSize - 30).AtY(24);
    _currencyAmount = Kit::OutlinedText(currency, {}, 50).Width(ItemSize).AtY(-50);
}

void WheelRewardItem::LateUpdate() {
    if (Self().Rotation() != 0) Self().SetRotation(0);
}

Sprite WheelRewardItem::CurrencyIcon(RewardType type, const Sprite& overrideIcon) {
    if (type != RewardType::Coins && type != RewardType::Ticket) return {};
    return overrideIcon ? overrideIcon : Sprite(type == RewardType::Coins ? CoinsSprite : TicketsSprite);
}

void WheelRewardItem::Setup(const ChanceReward& reward, const CurrencyViewData& viewData, const Sprite& overrideIcon) {
    Reward = reward;
    const auto show = [this](bool isBooster, const Sprite& sprite, std::string_view amount) {
        _boosterGroup->SetActive(isBooster);
        _currencyGroup->SetActive(!isBooster);
        (isBooster ? _boosterImage : _currencyImage)->Sprite = sprite;
        (isBooster ? _boosterAmount : _currencyAmount)->SetText(amount);
    };
    const Sprite currencyIcon = CurrencyIcon(viewData.RewardType, overrideIcon);
    switch (viewData.RewardType) {
        case RewardType::Booster: show(true, viewData.Sprite, Format("x{0}", viewData.Amount)); break;
        case RewardType::Coins: show(false, currencyIcon, Format("{0}", viewData.Amount)); break;
        case RewardType::Ticket: show(false, currencyIcon, Format("x{0}", viewData.Amount)); break;
        case RewardType::Skin:
        case RewardType::InfiniteHearts:
        case RewardType::MultiplyGoldenTiles: show(false, viewData.Sprite, {}); break;
        default:
            throw std::out_of_range("A wheel sector cannot show a reward of kind " + ToString(viewData.RewardType));
    }
}

void WheelView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "wheel.title");
    Kit::Paragraph(popup, "wheel.description").Named("Description");
    BuildWheel(popup);

    const auto progress = Kit::Group(popup, "Progress").Size(MaxProgress, 110);
    const auto bar = Kit::Bar(progress, Theme::Violet, 56).Width(MaxProgress).AtY(0);
    _progress = bar->Fill;
    // The bar's own count, in ink on its plate, which reads over the violet fill and the pale track alike.
    _amountText = bar->Caption;
    Kit::Icon(progress, "emoji/wrapped-gift", 110).At(MaxProgress / 2 + 10, 6);

    _spinButton = Kit::TextButton(popup, "Spin", "wheel.spin", Theme::Green);
    _homeButton = Kit::CloseButton(popup);
}

void WheelView::BuildWheel(Kit::Box popup) {
    // The pointer stands above the rim, and the stage makes room for it, so that it keeps clear of the text above.
    const auto room = Kit::Group(popup, "Stage").Size(WheelSize + 60, WheelSize + 60 + PointerRise);
    const auto stage = Kit::Group(room, "Disc").Size(WheelSize + 60).Bottom(0);
    _glow = Kit::Rays(stage, WheelSize + 220, Theme::Gold.WithAlpha(0.45f), 12).Hidden();
    const auto wheel = Kit::Group(stage, "Wheel").Size(WheelSize).Pivot(0.5f, 0.5f);
    WheelRect = wheel;
    Kit::Icon(wheel, "wheel/disc", WheelSize);
    for (int i = 0; i < Sectors; ++i) {
        // Sector i stands i eighths of a turn anticlockwise from the top, so that turning the wheel clockwise by
        // that much brings it under the pointer. Its reward rides round upright, so that every amount reads.
        const float radians = 360.0f / Sectors * static_cast<float>(i) * DegToRad;
        RewardItems.Add(Kit::View<WheelRewardItem>(wheel)
                            .At(-ItemRadius * std::sin(radians), ItemRadius * std::cos(radians))
                            .Pivot(0.5f, 0.5f));
    }
    Kit::Icon(stage, "wheel/hub", 130);
    Kit::Icon(stage, "wheel/pointer", PointerSize).AtY(WheelSize / 2 + 10).Named("Pointer");
}

void WheelView::Awake() {
    _spinButton->OnClick.Connect(this, OnSpinClick);
    _homeButton->OnClick.Connect(this, OnHomeClick);
    PopupWindow::Awake();
}

void WheelView::SetProgress(int current, int total) {
    const bool isFull = current == total;
    _progress->FillAmount =
        total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    _amountText->SetText(Format("{0}/{1}", current, total));
    _glow->SetActive(isFull);
    _spinButton->Interactable = isFull;
    _spinButton->SetTone(isFull ? Theme::Green : Theme::Muted);
}

void WheelView::SetClosable(bool closable) {
    _homeButton->Interactable = closable;
    _homeButton->SetTone(closable ? Theme::Red : Theme::Muted);
}

void WheelView::DisableButton() {
    _spinButton->Interactable = false;
    _spinButton->SetTone(Theme::Muted);
}

}  // namespace Code
