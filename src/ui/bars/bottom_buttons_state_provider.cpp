/*
 * Sets the look of the bottom bar's tabs for the state being shown, and chooses which tabs the bar
 * offers. Both public setters look the bar up in the scene on each call and do nothing when it is
 * not there.
 */
#include "ui/bars/bottom_buttons_state_provider.h"

#include "events/achievements/achievements_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "ui/bars/bottom_panel_view.h"

namespace Code {
namespace {

Handle<TabMainButton> TabOf(const BottomPanelView& bar, BottomState state) {
    switch (state) {
        case BottomState::Badges: return bar.StoriesButton;
        case BottomState::Calendar: return bar.DailyButton;
        case BottomState::Gallery: return bar.GalleryButton;
        case BottomState::MyWorks: return bar.MyWorksButton;
        case BottomState::SkinShop: return bar.SkinShopButton;
        case BottomState::Rewards: return bar.RewardsButton;
    }
    // Reached only by a value outside the cases above, so a new state needs its own case.
    throw std::out_of_range("state");
}

}  // namespace

REGISTER_SERVICE(BottomButtonsStateProvider);

void BottomButtonsStateProvider::SetBottomButtonsState(BottomState state) {
    const auto bar = _sceneObjects.TryGetObject<BottomPanelView>();
    if (!bar) return;
    for (const auto& tab : bar->Buttons()) {
        // Every tab is reset first, so the one pressed before is released without having to be
        // remembered.
        tab->SetState(tab == bar->DailyButton ? GetDailyButtonState() : TabButtonState::NotPressed);
    }
    // This must follow the loop, which would otherwise undo it. It also means that the calendar
    // tab is shown pressed when its state is chosen, even if the loop has just disabled it.
    TabOf(*bar, state)->SetState(TabButtonState::Pressed);
}

TabButtonState BottomButtonsStateProvider::GetDailyButtonState() const {
    // A default `DateTime` stands for no date found.
    const bool hasLevels = _calendar.GetClosestDate(_calendar.NowDate()) != DateTime();
    return hasLevels ? TabButtonState::NotPressed : TabButtonState::Disabled;
}

void BottomButtonsStateProvider::SetActiveButtons() {
    const auto bar = _sceneObjects.TryGetObject<BottomPanelView>();
    if (!bar) return;
    // The two tabs exclude each other: rewards are offered while achievements are enabled, the
    // skin shop otherwise.
    bar->RewardsButton->SetIsActive(_achievements.IsEnabled());
    bar->SkinShopButton->SetIsActive(!_achievements.IsEnabled());
}

}  // namespace Code
