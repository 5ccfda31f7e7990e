/*
 * Runs the energy side of the travel event's window: the bar, the refill popup with its purchases
 * and free claim, and the flight of rewarded energy into the bar. The bar's plus opens the popup,
 * and a purchase or claim there changes the event, redraws through UpdateEnergyUI and closes the
 * popup. The event holds the real energy; while _reserved is not -1, the bar shows that held count
 * instead. OnReserveBefore takes the count, OnReserveAfter draws it, and OnEnergyRewardAnimate
 * counts it up and releases it.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/travel_energy_config.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_controller.h"
#include "ui/kit/kit.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/travel/infinite_energy_offer_popup_view.h"
#include "views/events/travel/travel_event_main_state.h"
#include "views/level/lose/event_energy_main_view.h"

namespace Code {

Promise<> TravelEventMainState::SpawnEnergyView() {
    const Owner visit = Visit();
    const auto original = co_await _assets.LoadTemplate<EventEnergyMainView>().While(visit);
    // The window may have gone while the template loaded, and with it the container to spawn into.
    if (!_window) co_return;
    _energyView = ObjectPool::CreatePoolAndSpawn(original, MainView().EnergyContainerRect);
    const TravelEvent& event = *_payload.Event;
    const auto [energy, max] = event.GetEnergy();
    // A reward may already be held when the bar appears, so it starts from the held count and
    // leaves the rise to the flight.
    _energyView->Setup(_reserved != -1 ? _reserved : energy, max);
    _energyView->UpdateButtonUI(event.CanClaimFreeEnergy(), energy, max);
    _energyView->UpdateTimerUI(event.GetEnergyTimer(), energy, max, event.HasInfiniteEnergy());
    _energyView->OnPlusClicked.Connect(visit, "plus clicked", [this] { PlusClicked(); });
    _payload.Event->OnEnergyRestore.Connect(visit, "energy restore", [this] {
        // Energy restored during a hold must not reach the bar early, or the icons would land on a
        // count that already includes them.
        if (_energyView && _reserved == -1) _energyView->UpdateEnergy(_payload.Event->GetEnergy().first);
    });
}

// Runs every second and after each purchase or claim. A hold freezes only the bar's count: its
// button and timer, and the whole popup, follow the event's real energy.
void TravelEventMainState::UpdateEnergyUI() {
    const TravelEvent& event = *_payload.Event;
    if (!event.IsEventEnergyEnabled()) return;
    const auto [energy, max] = event.GetEnergy();
    const std::string timer = event.GetEnergyTimer();
    const bool isInfinite = event.HasInfiniteEnergy();
    if (_energyView) {
        if (_reserved == -1) _energyView->UpdateEnergy(energy);
        _energyView->UpdateButtonUI(event.CanClaimFreeEnergy(), energy, max);
        _energyView->UpdateTimerUI(timer, energy, max, isInfinite);
    }
    if (_energyPopupView) {
        _energyPopupView->UpdateEnergy(energy);
        _energyPopupView->UpdateEnergyTimer(timer, energy, max, isInfinite);
        // The bar may have filled up by itself while the popup is open.
        ShowEnergyPrices();
    }
}

void TravelEventMainState::UpdatePopupFreeEnergy() {
    if (!_energyPopupView) return;
    const TravelEvent& event = *_payload.Event;
    // A free unit has three states: still counting down, ready to claim, and ready but not
    // claimable at present, which disables the button.
    if (!event.IsFreeEnergyReady()) {
        _energyPopupView->UpdateFreeEnergyTimer(
            NumberExtensions::ToTimerHoursMinutes(event.GetFreeEnergyTimeRemaining()));
    } else if (event.CanClaimFreeEnergy()) {
        _energyPopupView->SetFreeEnergyClaim();
    } else {
        _energyPopupView->SetFreeEnergyClaimDisabled();
    }
}

Promise<> TravelEventMainState::PlusClicked() {
    if (_energyPopupView || MetaGameInputBlocker::StateTransitionBlocked()) co_return;
    const Owner visit = Visit();
    TravelEvent& event = *_payload.Event;
    // Comes before UpdatePopupFreeEnergy below, which reads the free unit's readiness and
    // remaining time.
    event.InitFreeEnergyTimer();
    // Input stays blocked from before the popup loads until it has finished showing, when the
    // matching Release runs.
    _session.Block(MetaGameInputBlockSource::EventHint);
    const auto popup = co_await _session.SpawnOverlay<InfiniteEnergyOfferPopupView>().While(visit);
    // From here the second tick and the purchase methods find the popup; until it is set, they
    // skip it.
    _energyPopupView = popup;
    const auto [energy, max] = event.GetEnergy();
    popup->SetupEnergyView(energy, max);
    popup->UpdateEnergyTimer(event.GetEnergyTimer(), energy, max, event.HasInfiniteEnergy());
    ShowEnergyPrices();
    UpdatePopupFreeEnergy();
    popup->OnExit.Connect(visit, "exit", [this] { CloseEnergyPopup(); });
    popup->OnMaxEnergyClicked.Connect(visit, "max energy clicked", [this] { BuyEnergy(true); });
    popup->OnOneEnergyClicked.Connect(visit, "one energy clicked", [this] { BuyEnergy(false); });
    popup->OnFreeEnergyClicked.Connect(visit, "free energy clicked", [this] { OnFreeEnergyClicked(); });
    // The back key closes the popup, as its cross does, and leaves the window open.
    ExitViewMediator::SetPopupActive(true);
    _exitMediator.OnBack.Connect(popup->CurrentUse(), [this] {
        // With the bank open above the popup, the back key must not close the popup underneath.
        if (!_bank.IsInView()) CloseEnergyPopup();
    });
    popup->Enable();
    co_await popup->ShowView().While(visit);
    _session.Release(MetaGameInputBlockSource::EventHint);
}

void TravelEventMainState::ShowEnergyPrices() {
    if (!_energyPopupView) return;
    const auto [energy, max] = _payload.Event->GetEnergy();
    if (energy >= max) {
        _energyPopupView->SetEnergyFull();
        return;
    }
    const TravelEnergyConfig& config = *_configs.TravelEnergyConfig;
    // A price missing from the config leaves its button as it was, and BuyEnergy ignores a tap on
    // it.
    if (config.MaxEnergyPrice)
        _energyPopupView->SetMaxEnergyPrice(*config.MaxEnergyPrice, _currency.IsEnough(config.MaxEnergyPrice));
    if (config.OneEnergyPrice)
        _energyPopupView->SetOneEnergyPrice(*config.OneEnergyPrice, _currency.IsEnough(config.OneEnergyPrice));
}

void TravelEventMainState::OnFreeEnergyClicked() {
    TravelEvent& event = *_payload.Event;
    // Checked again at the tap, since the button may show an older state; a refused tap leaves the
    // popup open.
    if (!event.CanClaimFreeEnergy()) return;
    event.ClaimFreeEnergy();
    UpdateEnergyUI();
    CloseEnergyPopup();
}

// Checks run before any charge: a full bar, a missing price or too few coins each return with
// nothing taken and the popup still open. Only then is the price removed, the energy granted and
// the popup closed.
void TravelEventMainState::BuyEnergy(bool isFull) {
    if (!_energyPopupView) return;
    TravelEvent& event = *_payload.Event;
    const TravelEnergyConfig& config = *_configs.TravelEnergyConfig;
    const auto [energy, max] = event.GetEnergy();
    const Handle<Node> button = isFull ? _energyPopupView->MaxButtonRect : _energyPopupView->OneButtonRect;
    if (energy >= max) {
        if (const auto floating = _scene.TryGetObject<FloatingTextWindow>()) {
            const Vector2 at = button->WorldRect().Center();
            // The text takes its place as fractions of the screen: at a height of 2000, a button
            // centred at y 950 gives (950 + 50) / 2000 = 0.5.
            floating->ShowText(at.x / Screen::Width(), (at.y + 50) / Screen::Height(),
                               Localization::Translate(config.FullEnergyTerm), 1.5f);
        }
        return;
    }
    const Ref<ICurrency> price = isFull ? config.MaxEnergyPrice : config.OneEnergyPrice;
    if (!price) return;
    if (!_currency.IsEnough(price)) {
        _bank.Setup(BankEnterType::TravelEvent, false, true);
        // Closing the bank clears the back key's hold, which the popup under it still needs; coins bought there
        // light the prices again.
        _bank.OnExit.Connect(_energyPopupView->CurrentUse(), [this] {
            if (_energyPopupView) ExitViewMediator::SetPopupActive(true);
            ShowEnergyPrices();
        });
        return;
    }
    const std::string place = isFull ? "max_energy_purchase" : "one_energy_purchase";
    // The place is set before the price is removed, so that the charge carries it; the grant gets
    // the same name.
    price->SetPlace(place);
    _currency.Remove(price);
    // A full refill passes the whole max, not the missing part: at 2 of 5 it passes 5.
    event.RestoreEnergy(isFull ? max : 1, place);
    // Must come before the close, which clears _energyPopupView: this way the popup shows the new
    // count as it hides.
    UpdateEnergyUI();
    CloseEnergyPopup();
}

void TravelEventMainState::CloseEnergyPopup() {
    // Clearing the field first makes a second call, such as back pressed during the hiding, return
    // at once, and stops the second tick from updating a closing popup.
    const Handle<InfiniteEnergyOfferPopupView> popup = std::exchange(_energyPopupView, nullptr);
    if (!popup) return;
    ExitViewMediator::SetPopupActive(false);
    _exitMediator.OnBack.Disconnect(popup->CurrentUse());
    // These listeners belong to the visit, which outlives the popup, so they are cleared by hand,
    // before the hiding starts, and no button answers during it.
    popup->OnExit.Clear();
    popup->OnMaxEnergyClicked.Clear();
    popup->OnOneEnergyClicked.Clear();
    popup->OnFreeEnergyClicked.Clear();
    // The callback keeps its own handle because the field is already null; the overlay is given
    // back only after it has hidden and been cleaned up.
    popup->HideView().Then(Visit(), [this, popup] {
        popup->Cleanup();
        _session.CloseOverlay(popup);
    });
}

void TravelEventMainState::OnReserveBefore() {
    // Has to run before the reward is added, while the event still reports the old count.
    _reserved = _payload.Event->GetEnergy().first;
}

void TravelEventMainState::OnReserveAfter() {
    if (!_energyView) return;
    _energyView->Dispose();
    _energyView->Setup(_reserved, _payload.Event->GetEnergy().second);
}

void TravelEventMainState::OnEnergyRewardAnimate(int amount, Vector2 start, Promise<> promise) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const int max = _payload.Event->GetEnergy().second;
    const int shown = _reserved != -1 ? _reserved : _payload.Event->GetEnergy().first;
    // One icon flies for each unit that fits under max: 3 shown, 5 won and a max of 5 give min(8,
    // 5) - 3 = 2. A count already above max would give a negative number, so it is raised to 0.
    const int icons = std::max(0, std::min(shown + amount, max) - shown);
    // A map that says the journey is over shows no energy bar to fly to: the energy is counted at once.
    if (!window || !_energyView || icons == 0 || !MainView().EnergyContainerRect->ActiveInHierarchy()) {
        // The hold ends before the redraw, which would otherwise skip the bar's count. The promise
        // is resolved on this path too, so that its waiter goes on without a flight.
        _reserved = -1;
        UpdateEnergyUI();
        promise.Resolve();
        return;
    }
    _energyView->Dispose();
    _energyView->Setup(shown, max);
    const Vector2 target = _energyView->EnergyGroupRect->Position();
    // The flight's bend and speed are in layout units, whatever the window's size in pixels.
    const float unit = window->RootScale().x;
    // The count is shared by the landing callbacks, which run after this method has returned: from
    // 3, two icons take it to 4 and then 5.
    const auto landed = New<int>(shown);
    Tween flight = Tweens::Sequence(Visit());
    for (int i = 0; i < icons; ++i) {
        const Handle<FlyAnimationView> icon = window->GetCoinView(_configs.TravelEnergyConfig->EnergySprite);
        icon->Self().SetPosition(start);
        // Each icon gets its own random bend, at most 400 layout units from the start, so that
        // icons sharing both ends spread out on the way.
        const Vector2 control = start + Random::InsideUnitCircle() * Random::Range(300.f, 400.f) * unit;
        // Time follows the straight distance, not the curve: 1218 layout units take 0.5. With the
        // same ends, every icon flies equally long.
        const float duration = glm::distance(start, target) / unit / 2436;
        flight.Join(Tweens::Value(icon->CurrentUse(), 0.f, 1.f, duration,
                                  [icon, start, control, target](float t) {
                                      const float u = 1 - t;
                                      // A quadratic curve: t = 0 gives the start and t = 1 the
                                      // target, while halfway the weights are 0.25, 0.5 and 0.25,
                                      // so the control point is approached but not touched.
                                      icon->Self().SetPosition(u * u * start + 2 * u * t * control + t * t * target);
                                  })
                        .SetEase(Ease::Linear)
                        .OnComplete(Visit(), [this, icon, landed, max] {
                            ++*landed;
                            // The bar may have been recycled with the window during the flight.
                            if (_energyView) {
                                _energyView->Dispose();
                                _energyView->Setup(*landed, max);
                            }
                            ObjectPool::Recycle(icon->Self());
                        }));
    }
    // Once the joined flights are done, the hold ends and the bar takes the event's real energy,
    // including any change that came while it was held.
    flight.OnComplete(Visit(), [this, promise] {
        _reserved = -1;
        UpdateEnergyUI();
        promise.Resolve();
    });
}

}  // namespace Code
