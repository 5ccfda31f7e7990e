/*
 * Builds a counter as a pill that is a button all over, and keeps its amount between the icon and
 * the right end. BuildPill has to run first, since it fills the handles that the other methods and
 * Awake use.
 */
#include "ui/bars/currency_bar_view.h"

#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Height = 100;
constexpr float IconRoom = 96;
constexpr float EndRoom = 28;

}  // namespace

Kit::Box CurrencyBarView::BuildPill(std::string_view buttonName, const Sprite& icon, float width) {
    _mainCanvasGroup = Kit::Place(this).Size(width, Height).With<CanvasGroup>();
    const auto button = Kit::BareButton(this, buttonName).Fill();
    _button = button;

    const auto pill = Kit::Pill(button, icon, "0").Fill();
    _icon = pill->Icon;
    _amountText = pill->Caption;
    IconTransform = _icon->Self();

    _plus = Kit::PillPlus(pill).With<CanvasGroup>();
    // The plus has just been built and is showing. A bar that hides it calls this again to give
    // the amount its room.
    SetRightEndTaken(true);
    return pill;
}

void CurrencyBarView::Awake() {
    _button->OnClick.Connect(this, OnClick);
}

void CurrencyBarView::SetIcon(const Sprite& icon) {
    _icon->Sprite = icon;
}

void CurrencyBarView::ToggleCanvas(bool isVisible) {
    TweenExtensions::ToggleCanvas(_mainCanvasGroup, isVisible);
}

void CurrencyBarView::TakeTaps(bool isTaking) {
    _button->Interactable = isTaking;
}

void CurrencyBarView::SetAmount(std::string_view text) {
    _amountText->SetText(text);
}

void CurrencyBarView::SetRightEndTaken(bool isTaken) {
    // With the end free, a pill 340 wide leaves the amount 340 - 96 - 28 = 216.
    Kit::Place(_amountText->Self()).FillWidth(IconRoom, isTaken ? Kit::PillPlusRoom : EndRoom);
}

}  // namespace Code
