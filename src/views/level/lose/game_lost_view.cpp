#include "views/level/lose/game_lost_view.h"

#include <algorithm>
#include <limits>

#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/windows/ui_windows_utils.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/lose_panel.h"

namespace Code {

REGISTER_TEMPLATE(GameLostView);

namespace {
constexpr float BarHeight = 130;
/// The stock's tag stands on its top edge, in the gap that the top row leaves above it, clear of the count below.
constexpr float StockTagHeight = 56;
constexpr float StockTagRise = 50;
constexpr float WidgetsWidth = 200;
constexpr float WidgetsHeight = 190;
constexpr float WidgetsRaised = 24;

/// What a part covers in another node's units, as the two stand now.
Rect RectIn(const Node& space, const Node& part) {
    const Rect world = part.WorldRect();
    const Vector2 a = space.InverseTransformPoint(world.Min), b = space.InverseTransformPoint(world.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

/// What a part covers in another node's units at its full size, however far it has grown or shrunk.
Rect FullRectIn(const Node& space, const Node& part) {
    const Node& parent = *part.Parent();
    const Rect own = part.LocalRect();
    const Vector2 at = part.LocalPosition();
    const Vector2 a = space.InverseTransformPoint(parent.TransformPoint(at + own.Min));
    const Vector2 b = space.InverseTransformPoint(parent.TransformPoint(at + own.Max()));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Rect Lerp(const Rect& from, const Rect& to, float t) {
    return {glm::mix(from.Min, to.Min, t), glm::mix(from.Size, to.Size, t)};
}
}  // namespace

void GameLostView::Build() {
    Kit::Window(this).With<CanvasGroup>();
    _back = Kit::Backdrop(this, Theme::Dim.WithAlpha(DimShare));
    const auto safe = Kit::Safe(this);

    const auto bar = Kit::Group(safe, "Bar").Size(Theme::ContentWidth, BarHeight).Top(86);
    _coinsCanvasGroup = bar.With<CanvasGroup>();
    // The coins lie exactly over the level's own, so that none of the dimmed bar peeks out beside them.
    using namespace HudMetrics;
    CoinsView = Kit::View<CoinsBarView>(bar).Size(CoinsWidth, 100);
    LieOverCoinsAt(CoinsX);
    // The stock of hearts stands in the combo bar's row, a little low so that its tag keeps clear of the coins above,
    // the tickets beside it, which leaves the top row's level hearts in view.
    const auto apart = Kit::Group(safe, "Means")
                           .Size(Theme::ContentWidth, BarHeight)
                           .Top(ComboRow - BarHeight / 2 + GameLostView::StockLowered);
    _apartCanvasGroup = apart.With<CanvasGroup>();
    const auto stock = Kit::View<Code::EnergyPanelView>(apart);
    EnergyPanelView = stock;
    // The stock says what it is for, so that it never reads as the level's hearts that the panel says are gone. It is a
    // caption, plain words on the dim with no plate, so that it is not taken for a button.
    _stockTag = Kit::Text(stock, "hearts.stock", Theme::Small.In(Theme::White))
                    .Named("StockTag")
                    .HugWidth()
                    .Height(StockTagHeight)
                    .Top(-StockTagRise)
                    .With<CanvasGroup>();
    TicketsView = Kit::View<TicketsBarView>(apart);
    FitStockRow();

    Panel = Kit::Group(safe, "Panel").Fill();
    _pairGround = Kit::FadingCard(Panel, PairGroundTone, Theme::PopupRadius + PairGroundMargin).Named("PairGround");
    _pairGround->Self().SetAnchor({0.5f, 0.5f}).SetActive(false);
    // The panels' own card, for the moment one question gives way to the next.
    _switchPlate = Kit::Card(Panel, Theme::Paper, Theme::PopupRadius).Named("SwitchPlate");
    _switchPlate->Self().SetAnchor({0.5f, 0.5f}).SetActive(false);
    ViewsParent = Kit::Group(Panel, "Views").Fill();

    // The piggy stands at the left of that row, between the top row and the panel.
    const auto widgets = Kit::Group(apart, "LeftWidgets").Size(WidgetsWidth, WidgetsHeight).Left().AtY(WidgetsRaised);
    LeftWidgetsParent = widgets;
    _leftWidgetsCanvasGroup = widgets.With<CanvasGroup>();
}

void GameLostView::LieOverCoinsAt(float x) {
    using namespace HudMetrics;
    Kit::Place(CoinsView->Self()).At(x, 0);
}

bool GameLostView::RowUnderTopIsTaken() const {
    if (EnergyPanelView->Self().ActiveSelf()) return true;
    const auto& widgets = LeftWidgetsParent->Children();
    return std::any_of(widgets.begin(), widgets.end(), [](const Node* widget) { return widget->ActiveSelf(); });
}

void GameLostView::SetStockTagged(bool isTagged) {
    _stockTag->SetActive(isTagged);
}

void GameLostView::Awake() {
    _coinsCanvasGroup->Alpha = 0;
    _apartCanvasGroup->Alpha = 0;
    CoinsView->SetActiveCoinsCanvas(false);
    TicketsView->TogglePlus(false);
    Disable();
}

void GameLostView::LateUpdate() {
    FitStockRow();
    FitPairGround();
}

namespace {

bool Shows(const Node& node) {
    const Handle<CanvasGroup> group = node.Get<CanvasGroup>();
    return node.ActiveInHierarchy() && (!group || group->Alpha > 0);
}

}  // namespace

// The stock grows about its middle as far as its line needs, short of the piggy at the row's left end and leaving the
// tickets, a gap after it, inside the row's right end.
void GameLostView::FitStockRow() {
    const float half = Theme::ContentWidth / 2;
    Node& tickets = TicketsView->Self();
    const auto& widgets = LeftWidgetsParent ? LeftWidgetsParent->Children() : List<Node*>{};
    const bool hasWidgets =
        std::any_of(widgets.begin(), widgets.end(), [](const Node* widget) { return Shows(*widget); });
    const float left = half - (hasWidgets ? WidgetsWidth + Theme::Gap : 0);
    const float right = half - (Shows(tickets) ? Theme::Gap + tickets.Width() : 0);
    EnergyPanelView->SetWidest(2 * std::min(left, right));
    const float ticketsX = EnergyPanelView->Self().Width() / 2 + Theme::Gap + tickets.Width() / 2;
    if (std::abs(tickets.AnchoredPosition().x - ticketsX) > 0.5f) Kit::Place(tickets).AtX(ticketsX);
}

std::optional<Rect> GameLostView::FitSwitchPlate() {
    Node& panel = *Panel;
    const LosePanel* leaving = nullptr;
    const Node* arriving = nullptr;
    for (const Node* part : ViewsParent->Children()) {
        if (!part->ActiveSelf()) continue;
        const Handle<LosePanel> lose = part->Get<LosePanel>();
        if (lose && lose->IsLeaving()) {
            if (!leaving) leaving = &*lose;
        } else if (!arriving) {
            arriving = part;
        }
    }
    Node& plate = _switchPlate->Self();
    // The card that a panel going leaves stays until the next has grown in.
    if (leaving && !_switchFrom) _switchFrom = FullRectIn(panel, leaving->Self());
    if (!_switchFrom) {
        plate.SetActive(false);
        return std::nullopt;
    }
    if (!arriving) {
        // Nothing grows in yet: the card shows only while the panel on it still shrinks, so that one closing the
        // screen, with no question after it, goes as it came.
        plate.SetActive(false);
        return _switchFrom;
    }
    const float grown = std::clamp(arriving->LocalScale().x, 0.f, 1.f);
    const Rect card = Lerp(*_switchFrom, FullRectIn(panel, *arriving), grown);
    if (grown >= 1) {
        EndSwitch();
        return card;
    }
    // The card comes under the panel that goes while that one still stands on it: after a panel that has already
    // shrunk away, the next grows in on the ground alone.
    if (!leaving && !plate.ActiveSelf()) return card;
    plate.SetActive(true);
    plate.SetAnchoredPosition(card.Center() - panel.LocalRect().Center()).SetSize(card.Size);
    return card;
}

void GameLostView::EndSwitch() {
    _switchFrom.reset();
    _switchPlate->Self().SetActive(false);
    ShowPanelCards();
}

void GameLostView::ShowPanelCards() {
    // While the card they change on stands, it is the only one: the panels' own would draw their edges on it, a card
    // growing or shrinking inside another.
    const bool isShown = !_switchPlate->Self().ActiveSelf();
    for (const Node* part : ViewsParent->Children()) {
        if (const Handle<LosePanel> lose = part->Get<LosePanel>()) lose->SetCardShown(isShown);
    }
}

void GameLostView::FitPairGround() {
    const std::optional<Rect> card = FitSwitchPlate();
    ShowPanelCards();
    Node& ground = _pairGround->Self();
    Node& panel = *Panel;
    // What each part covers in the panel's units, as it stands now, and how far it has grown in.
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    const auto cover = [&](const Rect& box) {
        low = glm::min(low, box.Min);
        high = glm::max(high, box.Max());
    };
    const auto grown = [](const Node& part) { return std::clamp(part.LocalScale().x, 0.f, 1.f); };
    float offerShown = 0, panelShown = 0;
    for (const Node* part : panel.Children()) {
        if (part == &ground || part == &_switchPlate->Self() || part == ViewsParent.Get() || !part->ActiveSelf())
            continue;
        cover(RectIn(panel, *part));
        offerShown = std::max(offerShown, grown(*part));
    }
    // Only with an offer under it is there a strip to hide. While one panel gives way to the next, the ground stays
    // under the card they change on, whole as before and after.
    if (offerShown > 0 && card) {
        cover(*card);
        panelShown = 1;
    } else if (offerShown > 0) {
        for (const Node* part : ViewsParent->Children()) {
            if (!part->ActiveSelf()) continue;
            cover(RectIn(panel, *part));
            panelShown = std::max(panelShown, grown(*part));
        }
    }
    const float shown = std::min(offerShown, panelShown);
    ground.SetActive(shown > 0);
    if (shown <= 0) return;
    const Vector2 margin{PairGroundMargin};
    Vector2 min = low - margin, max = high + margin;
    // The ground gives way to the means shown in the row above the panel (the stock, the tickets, the piggy), so
    // that its edge never cuts across them.
    const auto giveWay = [&](const Node& part) {
        if (!part.ActiveInHierarchy()) return;
        const Rect box = RectIn(panel, part);
        const Vector2 partLow = box.Min, partHigh = box.Max();
        const bool across = partLow.x < max.x && partHigh.x > min.x && partLow.y < max.y && partHigh.y > min.y;
        if (!across) return;
        if ((partLow.y + partHigh.y) < (low.y + high.y)) {
            min.y = std::max(min.y, partHigh.y);
        } else {
            max.y = std::min(max.y, partLow.y);
        }
    };
    giveWay(EnergyPanelView->Self());
    giveWay(TicketsView->Self());
    for (const Node* widget : LeftWidgetsParent->Children()) giveWay(*widget);
    ground.SetAnchoredPosition((min + max) * 0.5f - panel.LocalRect().Center()).SetSize(max - min);
    _pairGround->Self().Get<CanvasGroup>()->Alpha = shown;
}

Promise<> GameLostView::Show() {
    EndSwitch();
    Panel->SetActive(true);
    Tweens::Kill(_stockTag);
    _stockTag->Alpha = 1;
    FadeWidgets(1, ShowDuration);
    StandOnTop();
    return UiWindow::Show(_back, Panel);
}

Promise<> GameLostView::Hide() {
    GetCanvasGroup()->Interactable = false;
    EndSwitch();
    FadeWidgets(0, HideDuration);
    Tweens::Kill(_back);
    Tweens::Kill(Panel);
    StepDown();
    return UiWindow::Hide(_back, Panel);
}

void GameLostView::StepAside() {
    Tweens::Kill(Panel);
    // The panels give way under the window that comes in front, keeping most of their size until it has grown over
    // them, so that the level never shows bare for a moment between the one and the other.
    Tweens::Scale(Panel, 0, ShowDuration).SetEase(Ease::InCubic).SetUnscaled().OnComplete(this, [this] {
        Panel->SetActive(false);
    });
    Tweens::Kill(_stockTag);
    Tweens::Fade(_stockTag, 0, HideDuration);
}

void GameLostView::StepBack() {
    Tweens::Kill(Panel);
    Panel->SetActive(true);
    UiWindowsUtils::ShowPromise(Panel, ShowDuration);
    Tweens::Kill(_stockTag);
    Tweens::Fade(_stockTag, 1, ShowDuration);
}

void GameLostView::FadeWidgets(float alpha, float duration) {
    for (const Handle<CanvasGroup>& group : {_coinsCanvasGroup, _leftWidgetsCanvasGroup, _apartCanvasGroup}) {
        Tweens::Kill(group);
        Tweens::Fade(group, alpha, duration);
    }
}

}  // namespace Code
