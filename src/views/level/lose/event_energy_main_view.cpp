#include "views/level/lose/event_energy_main_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {

REGISTER_TEMPLATE(EnergyView);
REGISTER_TEMPLATE(EventEnergyMainView);

void EnergyView::Build() {
    _image = Kit::Icon(Kit::Place(this).Size(80), Lives::Picture(LivesKind::Energy)).Fill();
}

void EnergyView::SetFull(bool isFull) {
    Lives::Show(*_image, LivesKind::Energy, isFull);
}

void EventEnergyMainView::Build() {
    Kit::Place(this).Size(620, Theme::TouchSize + Theme::Lip);
    const auto back = Kit::CardButton(this, "Energy", Theme::Paper, Theme::FullyRound).Fill();
    _bgButton = back;
    EnergyGroupRect = Kit::Row(back, 4).FillWidth(30, 120);
    const auto plus = Kit::Circle(back, 76, Theme::Green).Right(22);
    Kit::Icon(plus, "glyph/plus-bold", 46);
    _plusGo = plus;
    _giftGo = Kit::Icon(back, "emoji/wrapped-gift", 92).Right(18).Hidden();
    // The gift in the bar is a free energy to take: a tag over it says so, until it is taken, and leaves the line
    // under the bar to the time to the next energy. It rests on the bar's top edge, above the gift's bow.
    _freeTag = Kit::Badge(this, "travel_energy.free", Theme::Gold, 52).Right(-12).Top(-44).Hidden();
    _timer = Kit::TimerPlate(this, Theme::Blue, 68).AtY(-86);
}

void EventEnergyMainView::Awake() {
    _bgButton->OnClick.Connect(this, OnPlusClicked);
}

void EventEnergyMainView::Setup(int active, int total) {
    const auto pip = Template<EnergyView>::Default();
    ObjectPool::CreatePool(pip, total);
    for (int i = 0; i < total; ++i) _views.Add(ObjectPool::Spawn(pip, EnergyGroupRect));
    UpdateEnergy(active);
    Rebuild();
}

void EventEnergyMainView::Rebuild() {
    Layout::Refresh(*EnergyGroupRect);
}

void EventEnergyMainView::UpdateEnergy(int active) {
    for (int i = 0; i < _views.Count(); ++i) _views[i]->SetFull(i < active);
}

void EventEnergyMainView::UpdateButtonUI(bool canClaimGift, int active, int total) {
    _giftGo->SetActive(canClaimGift);
    _freeTag->SetActive(canClaimGift);
    _plusGo->SetActive(active < total && !canClaimGift);
}

void EventEnergyMainView::UpdateTimerUI(std::string_view time, int energy, int maxEnergy, bool isInfinite) {
    _bgButton->SetTone(isInfinite ? Theme::Cream : Theme::Paper);
    _timer->SetTone(isInfinite ? Theme::Violet : energy < 1 ? Theme::Red : Theme::Blue);
    _timer->Icon->Sprite = Sprite(isInfinite ? "glyph/infinity-bold" : "glyph/clock-fill");
    // A full bar waits for nothing, so it shows no clock.
    _timer->Icon->Self().SetActive(isInfinite || energy < maxEnergy);
    if (isInfinite) {
        _timer->Caption->SetText(time);
    } else if (energy < maxEnergy) {
        _timer->Caption->SetText(Format("{0} {1}", Localization::Translate("event_energy.plus_one"), time));
    } else {
        _timer->Caption->SetTerm("hearts.full");
    }
}

void EventEnergyMainView::Dispose() {
    ObjectPool::RecycleAll(_views);
}

}  // namespace Code
