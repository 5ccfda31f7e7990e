#include "playerdata/hearts/energy_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/hearts/hearts_flight.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/lose/energy_panel_view.h"

namespace Code {

REGISTER_SERVICE(EnergyController);

const EnergyConfig& EnergyController::Config() const {
    return *_configs.EnergyConfig;
}

int EnergyController::MissingEnergy() const {
    return std::max(0, Config().MaxEnergy - _playerData.Model().Energy);
}

bool EnergyController::IsEnoughEnergy() const {
    return _playerData.Model().Energy >= Config().LevelPrice;
}

bool EnergyController::IsEnoughShownEnergy() const {
    return _playerData.Model().Energy - _heartsInFlight >= Config().LevelPrice;
}

int EnergyController::GetEnergyRestoreTimeRemaining() const {
    const int period = Config().RestoreDuration * 60;
    if (MissingEnergy() == 0 || period <= 0) return 0;
    const int elapsed = _time.GetTimeStamp() - _playerData.Model().EnergyTimestamp;
    // A heart that has fallen due since the last tick is waited for no longer; it comes with the next.
    if (elapsed >= period) return 0;
    return period - elapsed % period;
}

std::string EnergyController::GetRestartDescription() const {
    // The number, then the heart a space after it: "costs you 1 <heart>".
    return Format(Localization::Translate(Config().RestartTerm),
                  TextSpriteIds::AmountFirst(Config().LevelPrice, TextSpriteID::MainEnergy));
}

std::string EnergyController::GetRestartShortfallDescription() const {
    return Format(Localization::Translate("energy_restart_short"),
                  TextSpriteIds::AmountFirst(Config().LevelPrice, TextSpriteID::MainEnergy));
}

void EnergyController::Initialize() {
    _time.OnEverySecond.Connect(this, &EnergyController::StartWhenEnabled);
    StartWhenEnabled();
}

void EnergyController::StartWhenEnabled() {
    if (!Config().IsEnabled) return;
    _time.OnEverySecond.Disconnect(this, &EnergyController::StartWhenEnabled);
    Start();
}

void EnergyController::RestartAfterRemoteSave() {
    if (_isInitialized) Start();
}

void EnergyController::Start() {
    _isInitialized = true;
    PlayerModel& model = _playerData.Model();
    if (model.EnergyTimestamp == 0) model.Energy = Config().MaxEnergy;
    MissingEnergy() > 0 ? StartRestore() : StopRestore();
    UpdateViews();
}

void EnergyController::StartRestore() {
    _isRestoreActive = true;
    _time.OnEverySecond.Connect(this, &EnergyController::EnergyRestore);
    // A change of language writes the pills' countdowns again in its units; a heart that falls due meanwhile still
    // comes with the tick.
    _time.OnCountdowns.Connect(this, &EnergyController::WriteTimers);
    EnergyRestore();
}

void EnergyController::StopRestore() {
    _isRestoreActive = false;
    _time.OnEverySecond.Disconnect(this, &EnergyController::EnergyRestore);
    _time.OnCountdowns.Disconnect(this, &EnergyController::WriteTimers);
}

void EnergyController::EnergyRestore() {
    if (!_isInitialized) return;

    PlayerModel& model = _playerData.Model();
    const int period = Config().RestoreDuration * 60;
    const int restored = period > 0 ? (_time.GetTimeStamp() - model.EnergyTimestamp) / period : 0;
    if (restored > 0) {
        model.Energy += std::min(restored, MissingEnergy());
        model.EnergyTimestamp += restored * period;
    }
    UpdateViews();
    UpdatePriceItem();
    if (MissingEnergy() > 0) return;

    StopRestore();
    CloseRestoreView();
    AnswerRestart(true);
}

bool EnergyController::TryStartLevel(Handle<Node> itemTransform, const Node* screen) {
    if (!IsEnoughEnergy()) {
        OpenRestorePopup(EnergyEnterType::LevelEnter);
        return false;
    }
    LoseEnergy(Config().LevelPrice);
    UpdateViews();
    const Vector2 point = SpentSignPlace(itemTransform) / Screen::Size();
    _scene.TryGetObject<FloatingTextWindow>()->ShowEnergyUse(point.x, point.y, Config().LevelPrice, screen);
    return true;
}

// At the card that was tapped, or, where none was given, at the middle of the screen.
Vector2 EnergyController::SpentSignPlace(Handle<Node> itemTransform) const {
    return itemTransform ? itemTransform->Position() : Screen::Size() / 2.0f;
}

bool EnergyController::TryShowRestartRestorePanel(Promise<bool> promise, float foot) {
    if (IsEnoughEnergy()) return false;
    _restartPromise = std::move(promise);
    _restartFoot = foot;
    OpenRestorePopup(EnergyEnterType::LevelRestart);
    return true;
}

void EnergyController::LoseEnergy(int price) {
    PlayerModel& model = _playerData.Model();
    model.Energy -= price;
    if (!_isRestoreActive) {
        model.EnergyTimestamp = _time.GetTimeStamp();
        StartRestore();
    }
    _playerData.Save();
}

void EnergyController::RestoreEnergy(int amount, Vector2 from) {
    const int added = std::min(amount, MissingEnergy());
    _playerData.Model().Energy += added;
    if (MissingEnergy() == 0) {
        StopRestore();
    } else if (!_isRestoreActive) {
        StartRestore();
    }
    _playerData.Save();
    CloseRestoreView();
    UpdateViews();
    // A restart waiting for them goes on once they have landed, so that the level's start takes its heart from a
    // full pill before the player's eyes.
    FlyHearts(added, from).Then(this, [this] { AnswerRestart(true); });
}

/// Into the pill of the lose screen when it is on show, else into the menu's when that is; never into a pill that
/// is not drawn, such as the menu's behind a level or an event's window, where their number shows instead.
Promise<> EnergyController::FlyHearts(int amount, Vector2 from) {
    const auto onShow = [this](EnergyViewPosition position) {
        const Handle<EnergyPanelView> pill = _views[static_cast<int>(position)];
        return pill && CanvasWalk::IsOnShow(pill->Self()) ? pill : nullptr;
    };
    Handle<EnergyPanelView> pill = onShow(EnergyViewPosition::Lose);
    if (!pill) pill = onShow(EnergyViewPosition::MainMenu);
    if (amount <= 0) return Promise<>::Resolved();
    if (!pill) {
        // A screen that draws no hearts, such as an event's window, still shows that they came.
        const std::string came = Format("+{0} {1}", amount, TextSpriteIds::GetSpriteText(TextSpriteID::MainEnergy));
        _scene.TryGetObject<FloatingTextWindow>()->ShowText(0.5f, 0.5f, came, 1.5f);
        return Promise<>::Resolved();
    }
    return _heartsFlight.AnimateHearts(amount, from, pill->Icon(), [this](int hearts) {
        _heartsInFlight = std::max(0, _heartsInFlight + hearts);
        UpdateViews();
    });
}

void EnergyController::AnswerRestart(bool isRefilled) {
    if (const Promise<bool> restart = std::exchange(_restartPromise, {})) restart.Resolve(isRefilled);
}

void EnergyController::SetView(EnergyViewPosition position, Handle<EnergyPanelView> view) {
    // A pill given back, such as a pooled window's, leads to the hearts no more: the window may show it again with
    // something else in it, as an event's level's lose screen does.
    const Handle<EnergyPanelView> old = std::exchange(_views[static_cast<int>(position)], view);
    if (old && old != view) old->OnClick.Disconnect(this, &EnergyController::OnPanelClick);
    if (view) view->OnClick.Connect(this, &EnergyController::OnPanelClick);
    UpdateViews();
}

void EnergyController::UpdateViews() {
    if (!_isInitialized) return;
    const int shown = _playerData.Model().Energy - _heartsInFlight;
    for (const Handle<EnergyPanelView>& view : _views) {
        if (!view) continue;
        view->SetProgress(shown, Config().MaxEnergy, IsEnoughShownEnergy());
        WriteTimer(*view);
    }
    if (std::exchange(_lastShown, shown) != shown) OnShownChange.Raise();
}

void EnergyController::WriteTimer(EnergyPanelView& view) const {
    // Hearts still on their way to a full stock have no next heart to wait for.
    const int seconds = MissingEnergy() > 0 ? GetEnergyRestoreTimeRemaining() : -1;
    view.SetWait(seconds, Config().RestoreDuration * 60);
    view.SetTimer(seconds < 0 ? std::string() : NumberExtensions::ToTimer(seconds));
}

void EnergyController::WriteTimers() {
    if (!_isInitialized) return;
    for (const Handle<EnergyPanelView>& view : _views) {
        if (view) WriteTimer(*view);
    }
}

void EnergyController::OnPanelClick() {
    if (!_isInitialized) return;
    if (MissingEnergy() > 0) return OpenRestorePopup(EnergyEnterType::GalleryPanel);
    _scene.TryGetObject<FloatingTextWindow>()->ShowText(0.5f, 0.5f, Localization::Translate(Config().FullTerm), 1.5f);
}

}  // namespace Code
