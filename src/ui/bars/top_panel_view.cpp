#include "ui/bars/top_panel_view.h"

#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/scenes/scene_view.h"
#include "foundation/utils/tween_extensions.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/kit/kit.h"
#include "views/level/lose/energy_panel_view.h"

namespace Code {
namespace {

constexpr float FadeDuration = 0.4f;
constexpr float LayoutDuration = 0.3f;
constexpr float ButtonSize = 124;
constexpr float ButtonsStep = 16;
constexpr float FirstSlot = Theme::Margin;
constexpr float SecondSlot = FirstSlot + ButtonSize + ButtonsStep;
constexpr float CountersGap = 16;

/// What comes into a slot fades in late, once what leaves it has mostly gone, and what leaves fades out early, so that
/// the buttons that trade places never show one through the other.
Ease Arrival(bool comes) {
    return comes ? Ease::InQuad : Ease::OutQuad;
}

void SetTouchable(CanvasGroup& group, bool isTouchable) {
    group.Interactable = group.BlocksRaycasts = isTouchable;
}

}  // namespace

REGISTER_SCENE_VIEW(TopPanelView, SceneRoot::Master, Layers::Bars);

void TopPanelView::Build() {
    Kit::Window(this).With<CanvasGroup>();
    const auto mover = Kit::Group(Kit::MenuColumn(this), "Move").Fill();
    MoveRect = mover;
    const auto bar = Kit::Group(mover, "Bar").FillWidth().Height(130).Top(86);
    _bar = bar;

    const auto back = Kit::IconButton(bar, "Back", "glyph/caret-left-bold", ButtonSize).Left(FirstSlot - ButtonsStep);
    _backButton = back.Hidden();
    _backButtonCanvasGroup = back.With<CanvasGroup>();
    _backButtonCanvasGroup->Alpha = 0;

    // Under the settings button, which slides across the hearts as they fade when the back button comes or goes.
    const auto energy = Kit::View<Code::EnergyPanelView>(bar).Left(SecondSlot);
    EnergyPanelView = energy;
    EnergyPanelGo = energy;
    _energyCanvasGroup = energy.With<CanvasGroup>();

    const auto settings = Kit::IconButton(bar, "Settings", "glyph/gear-fill", ButtonSize).Left(FirstSlot);
    SettingsButton = settings;
    _settingsButtonCanvasGroup = settings.With<CanvasGroup>();

    CoinsView = Kit::View<CoinsBarView>(bar).Right(Theme::Margin);
    TicketsView = Kit::View<TicketsBarView>(bar).Right(Theme::Margin + CoinsView->Self().Width() + CountersGap);
}

namespace {

/// A button or counter faded out, as the tickets are while the player has none, leaves its room free.
bool Shows(const Node& node) {
    const Handle<CanvasGroup> group = node.Get<CanvasGroup>();
    return node.ActiveInHierarchy() && (!group || group->Alpha > 0);
}

}  // namespace

List<Rect> TopPanelView::SettledButtons() const {
    // They trade places over the layout's time: one that fades out leaves its room free from the start, as the hearts
    // do for the back button, so that what is placed beside them meanwhile stays clear of where they end up.
    const bool back = _topState == TopState::Back || _topState == TopState::BackOnly;
    const struct {
        const Node* Control;
        bool Shows;
        float Slot;
    } left[] = {
        {&_backButton->Self(), back, FirstSlot},
        {&SettingsButton->Self(), _topState != TopState::BackOnly,
         _topState == TopState::Back ? SecondSlot : FirstSlot},
        {&*EnergyPanelGo, !back, SecondSlot},
    };
    const Rect bar = _bar->WorldRect();
    const float unit = bar.Height() / _bar->Height();
    List<Rect> settled;
    for (const auto& [control, shows, slot] : left) {
        if (!shows || !control->ActiveInHierarchy()) continue;
        const Rect now = control->WorldRect();
        const float shift = (slot - control->AnchoredPosition().x) * unit;
        settled.Add(Rect::Between({now.Min.x + shift, now.Min.y}, {now.Max().x + shift, now.Max().y}));
    }
    return settled;
}

Rect TopPanelView::RoomBelow() const {
    const Rect column = MoveRect->WorldRect();
    float top = _bar->WorldRect().Min.y;
    for (const Rect& button : SettledButtons()) top = std::min(top, button.Min.y);
    for (const Node* node : {&TicketsView->Self(), &CoinsView->Self()}) {
        if (Shows(*node)) top = std::min(top, node->WorldRect().Min.y);
    }
    return Rect::Between({column.Min.x, std::min(column.Min.y, top)}, {column.Max().x, top});
}

List<Rect> TopPanelView::ShownControls() const {
    List<Rect> shown;
    for (const Node* node :
         {&_backButton->Self(), &SettingsButton->Self(), &*EnergyPanelGo, &TicketsView->Self(), &CoinsView->Self()}) {
        if (Shows(*node)) shown.Add(node->WorldRect());
    }
    return shown;
}

Rect TopPanelView::FreeStretch() const {
    const Rect bar = _bar->WorldRect();
    const float unit = bar.Height() / _bar->Height();
    float left = bar.Min.x;
    for (const Rect& button : SettledButtons()) left = std::max(left, button.Max().x + ButtonsStep * unit);
    float right = bar.Max().x;
    for (const Node* node : {&TicketsView->Self(), &CoinsView->Self()}) {
        if (Shows(*node)) right = std::min(right, node->WorldRect().Min.x - CountersGap * unit);
    }
    const float foot = RoomBelow().Max().y;
    return Rect::Between({left, std::min(foot, bar.Min.y)}, {std::max(left, right), bar.Max().y});
}

Rect TopPanelView::HeartsRoomBesideCoins() const {
    const Rect bar = _bar->WorldRect();
    // The bar's steps in world units.
    const float unit = bar.Height() / _bar->Height();
    float left = bar.Min.x;
    for (const Node* node : {&_backButton->Self(), &SettingsButton->Self()}) {
        if (Shows(*node)) left = std::max(left, node->WorldRect().Max().x + ButtonsStep * unit);
    }
    const float right = CoinsView->Self().WorldRect().Min.x - CountersGap * unit;
    return Rect::Between({left, bar.Min.y}, {std::max(left, right), bar.Max().y});
}

// The hearts may grow along the bar up to a gap before the tickets, or the coins while there are no tickets to show, so
// that their count, their timer and their plus stand on one line wherever the bar has the room.
void TopPanelView::LateUpdate() {
    float right = _bar->Width() - Theme::Margin - CoinsView->Self().Width() - CountersGap;
    if (Shows(TicketsView->Self())) right -= TicketsView->Self().Width() + CountersGap;
    EnergyPanelView->SetWidest(right - SecondSlot);
}

void TopPanelView::Awake() {
    SettingsButton->OnClick.Connect(this, [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) OnSettingsClick.Raise();
    });
    _backButton->OnClick.Connect(this, [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) OnBackClick.Raise();
    });
    ToggleCanvasGroup(false);
}

void TopPanelView::ToggleCanvasGroup(bool isVisible) {
    isVisible ? Enable() : Disable();
    _tween.Kill();
    TweenExtensions::ToggleCanvas(GetCanvasGroup(), isVisible);
}

void TopPanelView::AnimateVisibility(bool isVisible) {
    _tween.Kill();
    _tween = TweenExtensions::ToggleCanvas(GetCanvasGroup(), isVisible, FadeDuration);
}

void TopPanelView::SetBackButtonAction(const Owner& owner, const Action<>& action) {
    if (_beneath) {
        _beneath->BackOwner = owner;
        _beneath->Back = action;
        return;
    }
    ApplyBackAction(owner, action);
}

void TopPanelView::ClearBackButtonAction() {
    if (_beneath) {
        _beneath->Back = {};
        return;
    }
    ApplyBackAction({}, {});
}

void TopPanelView::ApplyBackAction(const Owner& owner, const Action<>& action) {
    OnBackClick.Clear();
    if (action) OnBackClick.Connect(owner, action);
    _backOwner = owner;
    _backAction = action;
}

void TopPanelView::TakeOver() {
    if (!_beneath) _beneath = CurrentButtons();
    // Until the screen on top says what its back does, a tap on it must not run the action of the one beneath.
    ApplyBackAction({}, {});
}

void TopPanelView::SetTakenBackAction(const Owner& owner, const Action<>& action) {
    if (_beneath) ApplyBackAction(owner, action);
}

void TopPanelView::GiveBack() {
    if (!_beneath) return;
    ApplyButtons(*std::exchange(_beneath, std::nullopt));
}

void TopPanelView::ApplyButtons(const Buttons& buttons) {
    const bool hasBack = buttons.Back && buttons.BackOwner.IsAlive();
    ApplyBackAction(hasBack ? buttons.BackOwner : Owner(), hasBack ? buttons.Back : Action<>());
    SetTopButtonsFast();
    if (buttons.State == TopState::NoBack) SetTopButtons(false);
    if (hasBack && buttons.State == TopState::Back) SetTopButtons(true);
    if (hasBack && buttons.State == TopState::BackOnly) ShowBackButtonOnly(true, true);
    _backAnimateTween.Kill(true);
}

void TopPanelView::SetTopButtonsFast() {
    if (_beneath) {
        _beneath->State = TopState::Fast;
        return;
    }
    _topState = TopState::Fast;
    _backAnimateTween.Kill(true);
    HideBackButton();
    SettingsButton->Self().SetAnchoredX(FirstSlot);
    EnergyPanelGo->SetAnchoredX(SecondSlot);

    // The screen that faded these out may have been left for a level, without fading them in again.
    TweenExtensions::ToggleCanvas(_settingsButtonCanvasGroup, true);
    TweenExtensions::ToggleCanvas(_energyCanvasGroup, true);
}

void TopPanelView::SetTopButtons(bool backActive) {
    if (_beneath) {
        _beneath->State = backActive ? TopState::Back : TopState::NoBack;
        return;
    }
    const Tween layout = StartLayout(backActive ? TopState::Back : TopState::NoBack, backActive, LayoutDuration);
    layout.Join(Tweens::AnchorMoveX(SettingsButton->Self(), backActive ? SecondSlot : FirstSlot, LayoutDuration));
    if (!backActive) layout.Join(Tweens::AnchorMoveX(EnergyPanelGo, SecondSlot, LayoutDuration));
}

void TopPanelView::ShowBackButtonOnly(bool backActive, bool isInstant) {
    const float duration = isInstant ? 0 : LayoutDuration;
    const Tween layout = StartLayout(backActive ? TopState::BackOnly : TopState::Fast, backActive, duration);
    SetTouchable(*_settingsButtonCanvasGroup, !backActive);
    layout.Join(Tweens::Fade(_settingsButtonCanvasGroup, backActive ? 0 : 1, duration));
}

void TopPanelView::ResetState() {
    switch (_topState) {
        case TopState::Fast: return SetTopButtonsFast();
        case TopState::Back: return SetTopButtons(true);
        case TopState::NoBack: return SetTopButtons(false);
        case TopState::BackOnly: return ShowBackButtonOnly(true, true);
    }
}

Tween TopPanelView::AnimateEnergyPanelVisibility(bool isVisible, float duration) {
    Tweens::Kill(_energyCanvasGroup);
    SetTouchable(*_energyCanvasGroup, isVisible);
    return Tweens::Fade(_energyCanvasGroup, isVisible ? 1 : 0, duration).SetEase(Arrival(isVisible));
}

// What every animated layout does: the back button and the hearts take turns.
Tween TopPanelView::StartLayout(TopState state, bool backActive, float duration) {
    _topState = state;
    _backAnimateTween.Kill(true);
    if (backActive) _backButton->SetActive(true);

    _backAnimateTween =
        Tweens::Sequence(this)
            .Append(Tweens::Fade(_backButtonCanvasGroup, backActive ? 1 : 0, duration).SetEase(Arrival(backActive)))
            .Join(Tweens::AnchorMoveX(_backButton->Self(), backActive ? FirstSlot : FirstSlot - ButtonsStep, duration))
            .Join(AnimateEnergyPanelVisibility(!backActive, duration));
    if (!backActive) _backAnimateTween.OnComplete(this, &TopPanelView::HideBackButton);
    return _backAnimateTween;
}

void TopPanelView::HideBackButton() {
    _backButton->SetActive(false);
}

}  // namespace Code
