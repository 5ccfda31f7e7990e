/*
 * Adds an energy counter to the event card; Build creates it, so it must run before SetEnergyData,
 * which writes to it and dims its icon below one energy.
 */
#include "views/events/travel/travel_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TravelEventCardView);

void TravelEventCardView::Build() {
    BuildEventCard();
    _energy = AddCounter("emoji/high-voltage", CounterSlot::BesideTimer);
}

void TravelEventCardView::SetEnergyData(int energy, bool isVisible) {
    _energy->SetActive(isVisible);
    _energy->Caption->SetText(std::to_string(energy));
    _energy->Icon->Color = energy < 1 ? Theme::White.WithAlpha(0.45f) : Theme::White;
    KeepPictureRightOfTimer();
}

}  // namespace Code
