#include "ui/splash/splash_view.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/player_data_controller.h"
#include "ui/kit/kit.h"
#include "ui/windows/ui_window.h"

namespace Code {
namespace {

/// Bars a second.
constexpr float FillSpeed = 1.5f;
constexpr float FastFadeDuration = 0.1f;
// Once the player has answered, the loading runs on from the window into the first screen without its bar, which only
// comes back for a load slow enough to be waited on. The consent's welcome stands no longer than this for its form.
constexpr float WaitBeforeBar = 0.5f;

void BuildArrowTile(Kit::Box row, Kit::Picture arrow, Color color) {
    const auto tile = Kit::Card(row, Theme::Paper, 44).Size(170);
    Kit::Icon(tile, arrow, 112, color);
}

void BuildLogo(Kit::Box page) {
    const auto hero = Kit::Group(page, "Hero").AtY(420);
    Kit::Rays(hero, 1300, Theme::White.WithAlpha(0.22f), 6);
    Kit::Icon(hero, "emoji/fox", 520);

    Kit::Text(page, "splash.title", Theme::Display.Sized(200).In(Theme::White)).Height(260).AtY(-20);
    const auto tiles = Kit::Row(page).Aligned(Kit::Align::Center).AtY(-270);
    BuildArrowTile(tiles, "glyph/arrow-fat-left-fill", Theme::Red);
    BuildArrowTile(tiles, "glyph/arrow-fat-up-fill", Theme::Gold);
    BuildArrowTile(tiles, "glyph/arrow-fat-down-fill", Theme::Green);
    BuildArrowTile(tiles, "glyph/arrow-fat-right-fill", Theme::Violet);
}

// A window counts once it is seen: one that waits hidden for its layout to settle leaves the bar where it is.
bool IsSeen(const Node& window) {
    return Engine::CanvasWalk::GroupAlpha(window) > 0;
}

// Answered, a window takes no more presses, though it may stand a while longer: held for the one that follows it, or
// shrinking away. One with no button at all waits for as long as it stands.
bool TakesPresses(const Node& window) {
    const List<Handle<Button>> buttons = window.GetAllInChildren<Button>();
    return buttons.Count() == 0 ||
           std::ranges::any_of(buttons, [](const Handle<Button>& button) { return button->IsInteractable(); });
}

// The root that windows over the loading are placed in stands on show with nothing in it while none is open.
bool HoldsAWindow(const Node& layer, bool waiting) {
    return std::ranges::any_of(layer.Children(), [waiting](const Node* child) {
        const Handle<Canvas> canvas = child->Get<Canvas>();
        return child->ActiveSelf() && (!canvas || canvas->Enabled()) && IsSeen(*child) &&
               (!waiting || TakesPresses(*child));
    });
}

// A window that the loading opens over the splash itself, as the one that asks for a connection.
bool HoldsAnOpenWindow(const Node& splash, bool waiting) {
    return std::ranges::any_of(splash.Children(), [waiting](const Node* child) {
        const Handle<UiWindow> window = child->Get<UiWindow>();
        return child->ActiveSelf() && window && window->IsEnabled() && IsSeen(*child) &&
               (!waiting || TakesPresses(*child));
    });
}

}  // namespace

REGISTER_SCENE_VIEW(SplashView, SceneRoot::Splash, Layers::Splash);

void SplashView::Build() {
    const auto page = Kit::Page(this, Theme::Sky);
    _canvasGroup = Kit::Box(this).With<CanvasGroup>();
    _content = Kit::Box(page).With<CanvasGroup>();
    BuildLogo(page);

    _loadingText = Kit::Text(page, {}, Theme::Strong.In(Theme::White)).Bottom(400);
    const auto bar = Kit::Bar(page, Theme::Gold, 52).Width(760).Bottom(320);
    _fillImage = bar->Fill;
    _bar = bar.Root;

    const auto idButton = Kit::BareButton(page, "PlayerId").Size(Theme::ContentWidth, Theme::TouchSize).Bottom(60);
    // The consent that asks about the player ID shows it too: the line stands above the windows' dimming, in reach.
    _playerIdLayer = Kit::Layer(idButton, Layers::SplashPopups + 1);
    idButton.With<GraphicRaycaster>();
    _playerIDButtonText = Kit::Text(idButton, {}, Theme::Caption.In(Theme::White.WithAlpha(0.8f)));
    // It comes in with the screen that it stands on, rather than stand bright over that screen's first frame.
    _playerIdFader = idButton.With<CanvasGroup>();
    _playerIdFader->Alpha = 0;
    _playerIDButton = idButton;

    // Under the windows that the loading opens over the splash, which are placed after it.
    _dim = Kit::Backdrop(this);
    _dim->Color.A = 0;
}

void SplashView::Awake() {
    _playerIDButton->SetActive(false);
    _playerIDButton->OnClick.Connect(this, OnPlayerIDButtonClickEvent);
    SetFillInstant(0);
}

void SplashView::Update() {
    if (!_visible) return;
    if (_playerIdFader->Alpha == 0 && !_playerIdFading && _playerIDButton->Self().ActiveSelf() &&
        Engine::Screen::IsShown()) {
        _playerIdFading = true;
        Tweens::Fade(_playerIdFader, 1, UiWindow::ShowDuration).SetUnscaled();
    }
    const std::string playerId = PlayerDataController::GetPlayerID();
    if (std::exchange(_lastPlayerID, playerId) == playerId) return;
    // Worded as Settings words the same ID, so that each language writes it one way.
    _playerIDButtonText->SetText(Format(Localization::Translate("settings.user_id"), playerId) + " " +
                                 TextSpriteIds::GetSpriteText(TextSpriteID::Copy));
}

// After the frame's animations, which fade the windows in front in and out: what the splash shows follows the windows
// as they are drawn in this frame, not as they stood before it.
void SplashView::LateUpdate() {
    if (!_visible) return;
    const bool isAsking = IsAsking();
    const bool waits = isAsking && HasWindowInFront(true);
    // The answered window held for the hand-over takes no presses: one in front that does is another, opened since, as
    // one asking for a connection or an update prompt. The held window would stand in front of it, out of reach of its
    // taps, and the loading may wait on its answer before it can hand over: the held window goes at once, as for a long
    // load.
    if (waits && HoldsLastWindow()) PromiseExtensions::ResolveAndClear(_lastWindowGoes, false);
    // The wait for the bar counts from the answer, not from the answered window's going.
    if (waits) {
        _answeredAt = Time::UnscaledNow();
        // A window that the loading opens later, as one asking for a connection, dims the splash again as the
        // consent's did, whoever the player.
        _isLifting = false;
    }
    const bool isLate = Time::UnscaledNow() - _answeredAt >= WaitBeforeBar;
    // A load that goes on long after the answer lets the answered window go and brings the bar back, to show that the
    // game is still at work.
    if (isLate && !waits) {
        if (HoldsLastWindow()) PromiseExtensions::ResolveAndClear(_lastWindowGoes, false);
        if (_keptDim > 0 && !isAsking) _isLifting = true;
    }
    // While the loading waits for the player's answer to a window in front of it, its bar would only stand still
    // under the window: it steps aside until the answer is given, and until the answered window has gone.
    const bool showsBar = !isAsking && (_keptDim == 0 || _isLifting || isLate);
    _loadingText->SetActive(showsBar);
    _bar->SetActive(showsBar);
    // Once answered, a window leaves its dim on the splash, so that the splash is not lit up between one window and
    // the next; with the last of them it lifts in a window's shrinking time, from the frame in which the bar comes
    // back. The splash draws it only while the windows in front leave the screen lighter.
    const float inFront = Kit::DimmedShare(&*_dim);
    if (isAsking) {
        _keptDim = std::max(_keptDim, inFront);
    } else if (_isLifting) {
        _keptDim = std::max(0.0f, _keptDim - Time::UnscaledDeltaTime() / UiWindow::HideDuration);
    }
    _dim->Color.A = inFront < _keptDim ? _keptDim : 0;
}

Promise<bool> SplashView::WhenLastWindowMayGo() {
    if (!_visible) return Promise<bool>::Resolved(false);
    if (!HoldsLastWindow()) _lastWindowGoes = Promise<bool>::Pending();
    return _lastWindowGoes;
}

void SplashView::HandOver() {
    if (!HoldsLastWindow()) return;
    // The picture held shows the splash under the window, and sinks with both into their dim: the splash beneath it,
    // which the first screen would otherwise show lit as it comes out of that dim, has already gone.
    _content->Alpha = 0;
    _dim->Color.A = 0;
    PromiseExtensions::ResolveAndClear(_lastWindowGoes, true);
}

std::optional<Color> SplashView::KeptDim() const {
    if (_keptDim == 0 || _isLifting) return std::nullopt;
    return DimColor();
}

Color SplashView::DimColor() const {
    return _dim->Color.WithAlpha(1);
}

bool SplashView::IsAsking() const {
    return HasWindowInFront(false);
}

bool SplashView::HasWindowInFront(bool waiting) const {
    return HoldsAnOpenWindow(Self(), waiting) ||
           std::ranges::any_of(Canvas::BackToFront(), [this, waiting](const Canvas* canvas) {
               return canvas->SortingOrder >= Layers::SplashPopups && canvas->SortingOrder < Layers::Ads &&
                      canvas != _playerIdLayer.Get() && HoldsAWindow(canvas->Self(), waiting);
           });
}

void SplashView::SetFillInstant(float amount) {
    _fillTween.Kill();
    SetFillScale(amount);
}

void SplashView::SetFillAmount(float amount) {
    _fillTween.Kill();
    const float duration = std::abs(amount - _currentValue) / FillSpeed;
    _fillTween = Tweens::Value(this, _currentValue, amount, duration, [this](float value) { SetFillScale(value); });
}

Promise<> SplashView::WaitForAnimationComplete(float amount) {
    IsFinalAnim = true;
    SetFillAmount(amount);
    co_await _fillTween;
    IsFinalAnim = false;
}

void SplashView::ShowPlayerIDButton() {
    _playerIDButton->SetActive(true);
}

Promise<> SplashView::Show() {
    IsFinalAnim = false;
    _visible = true;
    _keptDim = _dim->Color.A = 0;
    _content->Alpha = 1;
    _isLifting = false;
    return Fade(0, 1, FadeDuration);
}

Promise<> SplashView::Hide() {
    _visible = false;
    // Lit again after the windows, it goes with its bar full, as a launch with no window to answer does.
    if (!IsAsking() && !KeptDim()) {
        _loadingText->SetActive(true);
        _bar->SetActive(true);
    }
    return Fade(1, 0, FadeDuration);
}

Promise<> SplashView::HideFaster() {
    return Fade(1, 0, FastFadeDuration);
}

void SplashView::SetFillScale(float amount) {
    const std::string pattern = Localization::Translate(_isDownloading ? "splash.downloading" : "splash.loading");
    _loadingText->SetText(Format(pattern, RoundToInt(amount * 100)));
    _fillImage->FillAmount = amount;
    _currentValue = amount;
}

Promise<> SplashView::Fade(float from, float to, float duration) {
    _fadeTween.Kill();
    _canvasGroup->Alpha = from;
    PromiseExtensions::ResolveAndClear(_promise);
    _fadeTween = Tweens::Fade(_canvasGroup, to, duration).OnComplete(this, [this] {
        PromiseExtensions::ResolveAndClear(_promise);
    });
    return _promise = Promise<>::Pending();
}

}  // namespace Code
