#include "views/level/boosters/boosters_view.h"

#include <cmath>

#include "content/configs/booster_type.h"
#include "engine/ui/screen_space.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/quick_solve_button_view.h"

namespace Code {
namespace {

constexpr float UseAnimationDuration = 0.5f;
constexpr float ButtonPitch = BoosterButtonView::Side + 32;
constexpr Vector2 PositionInUse{-424, 0};

struct SideButton {
    MagnetSide Side;
    ArrowDirection Direction;
    const char* Name;
    const char* Glyph;
};

constexpr SideButton SideButtons[] = {
    {MagnetSide::Left, ArrowDirection::Left, "MagnetLeft", "glyph/arrow-fat-left-fill"},
    {MagnetSide::Up, ArrowDirection::Up, "MagnetUp", "glyph/arrow-fat-up-fill"},
    {MagnetSide::Down, ArrowDirection::Down, "MagnetDown", "glyph/arrow-fat-down-fill"},
    {MagnetSide::Right, ArrowDirection::Right, "MagnetRight", "glyph/arrow-fat-right-fill"},
};

/// Where an armed booster's card stands: across the row, between the booster's button and the cancel button, with a
/// gap from each.
constexpr float BoosterCardWidth = 640;
constexpr float BoosterCardX = 10;
// Within the solid ground under the boosters, from their row's top down past its foot.
constexpr float MagnetCardHeight = 288;
/// What the hammer and the bomb ask of the player reads as the card's whole content, in two lines at most, shrinking
/// toward the look's small text only where a language's words run longer.
constexpr Theme::TextStyle BoosterHintStyle = Theme::Strong;
constexpr float BoosterHintPaddingX = 28;
constexpr float BoosterHintPaddingY = 12;
/// The magnet's question stands on one line over the four sides that answer it.
constexpr Theme::TextStyle MagnetQuestionStyle = Theme::Small;
// The question keeps a card's padding from its top edge, as a bubble's first line does.
constexpr float MagnetCardPadding = 30;
constexpr float MagnetSideSize = 142;
constexpr float MagnetSideGap = 12;
constexpr Vector2 MagnetCardSize{BoosterCardWidth, MagnetCardHeight};
constexpr Vector2 MagnetCardPlace{BoosterCardX, -12};
constexpr float CancelX = 440;
constexpr float CancelSide = 136;
/// Armed with its cancel hidden, as a lesson holds the player to a booster, the row stands that far over, so that the
/// armed button and its card stand in the middle where the cancel leaves its place empty.
constexpr float ShiftWithoutCancel = (CancelX + CancelSide / 2 - (BoosterCardX + BoosterCardWidth / 2)) / 2;
/// How long the row takes to close up on a cancel that goes while the booster is armed.
constexpr float ShiftDuration = 0.25f;
/// How long the card takes to grow up over a lesson's hand.
constexpr float MagnetCardRiseDuration = 0.25f;

Handle<CanvasGroup> Instruction(Kit::Box row, std::string_view term, Handle<Label>& hint) {
    const auto group = Kit::Fader(row, "Instruction");
    const auto card = Kit::Card(group).Size(BoosterCardWidth, 150).At(BoosterCardX, 0);
    hint = Kit::Paragraph(card, term, BoosterHintStyle).Fill(BoosterHintPaddingY).FillWidth(BoosterHintPaddingX);
    hint->MinFontScale = Theme::LeastTextSize / BoosterHintStyle.Size;
    return group;
}

// Arming, the card and the cancel button stay faint while the button slides and open as it lands: the board, the
// magnet's sides and the cancel take no tap until then, so words that read any earlier would ask for a tap that goes
// nowhere.
float OpensAsItLands(float t) {
    return std::pow(t, 16.0f);
}

void SetTouchable(CanvasGroup& group, bool isTouchable) {
    group.Interactable = group.BlocksRaycasts = isTouchable;
}

}  // namespace

REGISTER_SCENE_VIEW(BoostersView, SceneRoot::Game, Layers::Level);

void BoostersView::Build() {
    Kit::Window(this);
    const auto all = Kit::Fader(this, "All");
    _all = all;
    Panel = Kit::Group(Kit::Safe(all), "Panel").Fill();
    ButtonRow = Kit::Group(Panel, "Row")
                    .Size(Theme::ContentWidth, HudMetrics::BoosterRowHeight)
                    .Bottom(HudMetrics::BoosterRowBottom);
    // The buttons lie under the cards and the cancel button, so that an armed card's words stay whole while its button
    // slides past them, on its way out and on its way home.
    _buttons = Kit::Group(ButtonRow, "Buttons").Fill();
    Handle<Label> hammerHint, bombHint;
    _hammerTextCanvasGroup = Instruction(ButtonRow, "booster.use_hammer", hammerHint);
    _bombTextCanvasGroup = Instruction(ButtonRow, "booster.use_bomb", bombHint);
    // The hammer's and the bomb's words read at one size, the one that the longer of them fits at, so that neither
    // reads as the lesser booster where a language's words for one run longer. The magnet's question stands at the
    // small text, the largest at which it keeps to its one line over the sides.
    Kit::OneTextSize(ButtonRow, {hammerHint, bombHint});
    BuildMagnetPanel();

    const auto cancel = Kit::Fader(ButtonRow, "CancelGroup");
    _cancelButtonGroup = cancel;
    _cancelButton = Kit::IconButton(cancel, "Cancel", "glyph/x-bold", CancelSide, Theme::Red).At(CancelX, 0);
    SideLane = Kit::Group(Kit::Safe(all, 0), "SideLane").Fill();
}

void BoostersView::BuildMagnetPanel() {
    const auto whole = Kit::Fader(ButtonRow, "MagnetPanel");
    _magnetCanvasGroup = whole;
    const auto panel = Kit::Fader(whole, "MagnetCard");
    _magnetCard = panel;
    // One card holds the question and the four sides that answer it, as the hammer's and the bomb's hints stand. It
    // keeps to the boosters' row, on their ground, so that the board's lowest row, which the player picks from, stays
    // in sight above it.
    const auto card =
        Kit::Card(panel).Size(MagnetCardSize.x, MagnetCardSize.y).At(MagnetCardPlace.x, MagnetCardPlace.y);
    MagnetRectRt = card;
    // The question keeps the card's padding at its sides as at its top. It reads at the look's small text, at which it
    // stands on one line between the magnet and the cancel button in every language.
    MagnetQuestion = Kit::Text(card, "booster.use_magnet", MagnetQuestionStyle)
                         .FillWidth(MagnetCardPadding)
                         .Height(56)
                         .Top(MagnetCardPadding);

    // The four sides fill the card's width, each well over a finger across, their arrows as big as the icons beside.
    const auto sides = Kit::Group(panel, "Sides")
                           .Size(4 * MagnetSideSize + 3 * MagnetSideGap, MagnetSideSize + 6)
                           .At(BoosterCardX, -50)
                           .AsRow(MagnetSideGap)
                           .Aligned(Kit::Align::Center);
    for (const SideButton& side : SideButtons) {
        _magnetButtons.Set(side.Side, Kit::IconButton(sides, side.Name, side.Glyph, MagnetSideSize, Theme::Blue));
    }
}

Rect BoostersView::MagnetQuestionOnScreen() const {
    const Label& label = *MagnetQuestion;
    const Node& node = label.Self();
    const Rect box = node.LocalRect();
    // The words stand in the middle of the question's line, as wide as they are at the size they are drawn at.
    const float words = std::min(box.Width(), label.PreferredWidth() * label.FittedFontSize() / label.FontSize);
    const Vector2 low = ScreenSpace::FromLocal(node, {box.Center().x - words / 2, box.Min.y});
    const Vector2 high = ScreenSpace::FromLocal(node, {box.Center().x + words / 2, box.Max().y});
    return Rect::Between(glm::min(low, high), glm::max(low, high));
}

Tween BoostersView::LiftMagnetCard(float screenRise, float delay) {
    const Node& card = *MagnetRectRt;
    const float pixelsPerUnit = ScreenSpace::FromLocal(card, {0, 1}).y - ScreenSpace::FromLocal(card, {0, 0}).y;
    const float now = _magnetCanvasGroup->Self().AnchoredPosition().y;
    const float rise = std::max(now, pixelsPerUnit > 0 && screenRise > 0 ? screenRise / pixelsPerUnit + Theme::Gap : 0);
    _magnetCardTween.Kill();
    if (std::exchange(_isMagnetCardHeld, false)) {
        SetMagnetCardRise(rise);
        return _magnetCardTween = Tweens::Fade(_magnetCard, 1, MagnetCardRiseDuration).SetDelay(delay);
    }
    return _magnetCardTween = Tweens::Value(this, now, rise, MagnetCardRiseDuration, [this](float at) {
                                  SetMagnetCardRise(at);
                              }).SetDelay(delay);
}

bool BoostersView::MagnetCardShows() const {
    return _magnetCard->Alpha > 0;
}

void BoostersView::ReleaseMagnetCard() {
    _isMagnetCardHeld = false;
    _magnetCardTween.Kill();
    _magnetCard->Alpha = 1;
}

void BoostersView::SetMagnetCardRise(float rise) {
    _magnetCanvasGroup->Self().SetAnchoredY(rise);
}

void BoostersView::Awake() {
    _cancelButton->OnClick.Connect(this, OnCancelButton);
    for (const SideButton& side : SideButtons) {
        MagnetButton(side.Side)->OnClick.Connect(this, [this, side] { OnMagnetSideClick.Raise(side.Side); });
    }
    SetDefaultBoostersState();
    Disable();
}

void BoostersView::SpawnBoosterView(BoosterType type) {
    ObjectPool::Recycle(TryGetBoosterView(type));
    const auto button = _viewsMap.Set(type, ObjectPool::CreatePoolAndSpawn<BoosterButtonView>(_buttons));
    button->SetBoosterType(type);
    button->OnClick.Connect(this, OnBoosterClick);
}

void BoostersView::SetupBoosterView(BoosterType type, const BoosterViewState& state) {
    const auto button = TryGetBoosterView(type);
    if (!button) return;
    _states.Set(type, state);
    button->SetIcon(state.Icon);
    button->ToggleLocked(state.IsLocked);
    button->SetAmount(state.Amount);
    button->SetNotEnoughState(state.Amount < 1);
    // A booster paid for as it is used, as the hammer is, is set up again on its way home: its count comes back once it
    // is there.
    const bool home = button != _awayButton;
    button->ToggleAmount(home && state.Amount >= 1, state.IsInstant);
    button->TogglePrice(home && state.Amount < 1, state.IsRewardedAd, state.HasTickets, state.IsInstant);
    button->ToggleActiveGo(state.IsEnabled);
    button->SetRemainingFill(0);
    if (state.Init) {
        button->ToggleTimer(false);
        button->ToggleWaiting(false, true);
        button->ToggleHeld(false, true);
    }
    button->SetAutoPlate(type == BoosterType::LifeDefense);
    button->ToggleAutoPlate(true, state.IsInstant);
}

Handle<Node> BoostersView::TryGetBoosterTransform(BoosterType type) const {
    const auto button = TryGetBoosterView(type);
    return button ? Handle<Node>(button->Self()) : nullptr;
}

Vector2 BoostersView::GetBoosterButtonPosition(BoosterType type) const {
    const auto button = TryGetBoosterView(type);
    return button ? button->Self().Position() : Vector2(0, 0);
}

// A button that is armed, or on its way back, stays where its animation has it.
void BoostersView::RebuildLayout() {
    const auto shown = _viewsMap.Values().Where([](const auto& button) { return button->Self().ActiveSelf(); });
    const bool isAtRest = _isDefaultBoostersState && !_boostersTween;
    for (int i = 0; i < shown.Count(); ++i) {
        const Vector2 position{(i - (shown.Count() - 1) / 2.0f) * ButtonPitch, 0};
        _restingPositions.Set(shown[i]->BoosterType(), position);
        if (isAtRest || shown[i] != _usedButton) shown[i]->Self().SetAnchoredPosition(position);
    }
}

void BoostersView::Dispose() {
    SetDefaultBoostersState();
    for (const auto& button : _viewsMap.Values()) ObjectPool::Recycle(button);
    _viewsMap.Clear();
    _states.Clear();
}

void BoostersView::ToggleButtons(bool isVisible) {
    for (const auto& button : _viewsMap.Values()) button->ToggleButton(isVisible, true);
}

Tween BoostersView::FadeOut() {
    const Tween fade = Tweens::Sequence(this);
    for (const auto& button : _viewsMap.Values()) fade.Join(button->ToggleButton(false, false));
    return fade;
}

void BoostersView::StepAside(bool isAside, float duration) {
    Tweens::Kill(_all);
    Tweens::Fade(_all, isAside ? 0.f : 1.f, duration);
}

void BoostersView::TakeTaps(bool isTaking) {
    _all->Interactable = isTaking;
}

void BoostersView::SetDefaultBoostersState() {
    _boostersTween.Kill();
    ReleaseMagnetCard();
    _awayButton = nullptr;
    _isDefaultBoostersState = true;
    for (const auto& group : {_hammerTextCanvasGroup, _bombTextCanvasGroup, _magnetCanvasGroup, _cancelButtonGroup}) {
        group->Alpha = 0;
        SetTouchable(*group, false);
    }
    _cancelButton->Self().SetActive(_cancelShown);
    ShiftRow(0, 0);
    EnableMagnetButtons(false);
    ToggleButtons(true);
    RebuildLayout();
}

// Hidden, it comes back as the bar is home or a booster is armed again: back in the middle of a use, as a lesson gives
// it back once its booster has acted, it would flash in over the armed bar as that fades out.
void BoostersView::ToggleCloseButton(bool isActive) {
    _cancelShown = isActive;
    if (isActive) return;
    _cancelButton->Self().SetActive(false);
    if (!_isDefaultBoostersState) ShiftRow(ShiftWithoutCancel, ShiftDuration);
}

void BoostersView::ShiftRow(float x, float duration) {
    _rowShiftTween.Kill();
    if (ButtonRow->AnchoredPosition().x == x) return;
    if (duration <= 0) {
        ButtonRow->SetAnchoredX(x);
        return;
    }
    _rowShiftTween = Tweens::AnchorMoveX(ButtonRow, x, duration);
}

void BoostersView::SetValidMagnetButtons(const HashSet<ArrowDirection>& directions) {
    _validArrows = directions;
    for (const SideButton& side : SideButtons) {
        MagnetButton(side.Side)->SetTone(directions.Contains(side.Direction) ? Theme::Blue : Theme::Muted);
    }
}

void BoostersView::EnableMagnetButtons(bool isEnabled) {
    for (const SideButton& side : SideButtons) {
        MagnetButton(side.Side)->Interactable = isEnabled && _validArrows.Contains(side.Direction);
    }
}

void BoostersView::SetBannerOffset(float offset) {
    for (const Handle<Node>& raised : {Panel, SideLane})
        raised->SetOffsets({raised->OffsetMin().x, offset}, raised->OffsetMax());
}

Tween BoostersView::AnimateBoostersOnHammerClicked(bool isActive, bool isLevelOver) {
    return AnimateUse(BoosterType::Hammer, _hammerTextCanvasGroup, isActive, !isLevelOver);
}

Tween BoostersView::AnimateBoostersOnBombClicked(bool isActive, bool isLevelOver) {
    return AnimateUse(BoosterType::Bomb, _bombTextCanvasGroup, isActive, !isLevelOver);
}

Tween BoostersView::AnimateBoostersOnMagnetClicked(bool isActive) {
    const Tween slide = AnimateUse(BoosterType::Magnet, _magnetCanvasGroup, isActive);
    if (!slide) return slide;
    if (isActive) {
        _magnetCardTween.Kill();
        SetMagnetCardRise(0);
        _magnetCard->Alpha = _isMagnetCardHeld ? 0 : 1;
    } else {
        ReleaseMagnetCard();
    }
    EnableMagnetButtons(false);
    _usedButton->ToggleButtonInteractivity(false);
    return slide.OnComplete(this, [this, isActive] {
        EnableMagnetButtons(isActive);
        SetTouchable(*_magnetCanvasGroup, isActive);
        _usedButton->ToggleButtonInteractivity(!isActive);
    });
}

Tween BoostersView::AnimateUse(BoosterType type, Handle<CanvasGroup> overlay, bool isActive, bool togglesOthers) {
    const auto button = TryGetBoosterView(type);
    if (!button || (!isActive && _isDefaultBoostersState)) return {};
    // Another booster that is still sliding back jumps home, or it would stay half-way.
    _boostersTween.Kill(button != _usedButton);
    _usedButton = button;
    _isDefaultBoostersState = !isActive;
    if (isActive) _cancelButton->Self().SetActive(_cancelShown);
    ShiftRow(isActive && !_cancelShown ? ShiftWithoutCancel : 0, UseAnimationDuration);

    // Armed, the button crosses over the others as they fade away; on its way back it slips in under them as they come
    // back, rather than covering its neighbours on the way home.
    if (isActive) {
        button->Self().SetAsLastSibling();
    } else {
        button->Self().SetAsFirstSibling();
    }

    // Its count or price goes as it is armed. The hammer's comes back once it is home, as it is paid for on its way;
    // a magnet's or bomb's fades back in from the start of its slide home, so that it lands whole with its count.
    const bool isHammer = type == BoosterType::Hammer;
    const auto toggleCount = [this, button, type, isHammer](bool isShown) {
        const BoosterViewState state = _states.GetOr(type);
        button->ToggleAmount(isShown, isHammer);
        button->TogglePrice(isShown, state.IsRewardedAd, state.HasTickets, !isHammer);
    };
    if (isActive) {
        toggleCount(false);
        _awayButton = button;
    } else if (!isHammer) {
        if (_awayButton == button) _awayButton = nullptr;
        toggleCount(true);
    }
    // Coming back, the others stay faint while the button slides home under them, fast at first, and firm up as it
    // settles, so that the row never reads as two buttons stacked on one place.
    for (const auto& other : _viewsMap.Values()) {
        if (other == button || !togglesOthers) continue;
        const Tween fade = other->ToggleButton(!isActive, false);
        if (!isActive && fade) fade.SetEase(Ease::InCubic);
    }

    const Vector2 target = isActive ? PositionInUse : _restingPositions.GetOr(type, {0, 0});
    const float alpha = isActive ? 1 : 0;
    const Tween overlayFade = Tweens::Fade(overlay, alpha, UseAnimationDuration);
    const Tween cancelFade = Tweens::Fade(_cancelButtonGroup, alpha, UseAnimationDuration);
    if (isActive) {
        overlayFade.SetEase(OpensAsItLands);
        cancelFade.SetEase(OpensAsItLands);
    } else {
        // Leaving, the overlay fades fast at first, so that it is all but gone before the other buttons are back: at
        // their pace its words would show between and through them as they come in.
        overlayFade.SetEase(Ease::OutQuint);
    }
    return _boostersTween = Tweens::Sequence(this)
                                .Append(Tweens::AnchorMove(button->Self(), target, UseAnimationDuration))
                                .Join(overlayFade)
                                .Join(cancelFade)
                                .OnComplete(this, [this, isActive, isHammer, button, toggleCount] {
                                    SetTouchable(*_cancelButtonGroup, isActive);
                                    if (!isActive) _cancelButton->Self().SetActive(_cancelShown);
                                    if (isActive || !isHammer || _awayButton != button) return;
                                    _awayButton = nullptr;
                                    toggleCount(true);
                                });
}

void BoostersView::ScreenSpansOnGroundEnd(List<Vector2>& spans) const {
    spans.Clear();
    if (!MagnetRectRt || _magnetCanvasGroup->Alpha <= 0 || _magnetCard->Alpha <= 0 ||
        !MagnetRectRt->ActiveInHierarchy())
        return;
    const Rect card = ScreenSpace::RectOf(*MagnetRectRt);
    const float gap =
        ScreenSpace::FromLocal(*ButtonRow, {Theme::Gap, 0}).x - ScreenSpace::FromLocal(*ButtonRow, {0, 0}).x;
    spans.Add({card.Min.x - gap, card.Max().x + gap});
}

float BoostersView::ScreenTopOfQuickSolve() const {
    if (!SideLane) return 0;
    const Rect lane = SideLane->LocalRect();
    return ScreenSpace::FromLocal(*SideLane, {lane.Min.x, lane.Min.y + QuickSolveButtonView::LaneTop()}).y;
}

float BoostersView::ScreenTopOverBoard() const {
    // Asked every frame: the button slides in on the side lane itself, so only the lane's own children are looked at,
    // not every node under the bar.
    if (!SideLane) return 0;
    for (const Node* child : SideLane->Children()) {
        const Handle<QuickSolveButtonView> quick = child->Get<QuickSolveButtonView>();
        if (quick && quick->Self().ActiveInHierarchy()) return quick->ScreenTop();
    }
    return 0;
}

}  // namespace Code
