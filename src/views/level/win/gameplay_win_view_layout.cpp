#include "shop/offers/offers_container_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/layers.h"
#include "ui/kit/width_limit.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
namespace {

// Fractions of the screen's height, by which the camera places the picture.
constexpr float HeadlineLevel = 0.877f;
constexpr float PictureLevel = 0.685f;
constexpr float SpeedUpHintBottom = 90;
/// How far the headline's letters reach below its line, at most.
constexpr float HeadlineDescent = 0.16f * Theme::Display.Size;

Kit::Item<> AtLevel(Kit::Box parent, std::string_view name, float level) {
    const auto line = Kit::Group(parent, name).Size(Theme::ContentWidth, 0);
    line->SetAnchor({0.5f, level});
    return line;
}

Kit::Item<Image> Sunrise(Kit::Box parent) {
    return Kit::Gradient(parent, Theme::Sunrise);
}

}  // namespace

REGISTER_SCENE_VIEW(GameplayWinView, SceneRoot::Game, GameplayWinView::Order);

void GameplayWinView::Build() {
    const auto all = Kit::Fader(this);
    _canvasGroup = all;
    const auto ground = Sunrise(all);
    _whiteBg = ground;
    _whiteBgLayer = Kit::Layer(ground, BehindThePicture - 1);
    const auto heldPlace = Kit::Group(all, "HeldPicture").Fill();
    Kit::Layer(heldPlace, HeldPictureAboveMenu);
    const auto held = Kit::Icon(heldPlace);
    held->Self().SetAnchor({0.5f, 0.5f});
    _heldPicture = held;
    SpawnContainer = Kit::Group(all, "Spawned").Fill();

    const auto panel = Kit::Group(all, "WinPanel").Fill();
    _winPanel = panel;
    BuildBackgrounds(panel);
    // All that stands on the grounds, which leaves before them as the screen closes.
    const auto onGround = Kit::Fader(panel, "OnGround");
    _onGround = onGround;
    StoryAnimationView = Kit::View<Code::StoryAnimationView>(onGround);
    _speedUpButton = Kit::TapArea(onGround, "SpeedUp");
    BuildLowerPart(onGround);
    BuildSideColumns(onGround);
    const auto top = Kit::Group(Kit::Safe(onGround), "TopRow")
                         .Size(Theme::ContentWidth, HudMetrics::TopRowHeight)
                         .Top(HudMetrics::TopRow - HudMetrics::TopRowHeight / 2);
    // The screen has no settings button: its balance stands at the right edge of the row, where a level's settings end.
    CoinsBarView =
        Kit::View<Code::CoinsBarView>(top).Size(HudMetrics::CoinsWidth, 100).At(HudMetrics::CoinsXWithoutSettings, 0);

    // Coins fly into the balance within the screen's own order, so that a window opened over the screen stands over
    // them too; the headline, in front of them, lets them pass behind its words on their way up.
    const auto flights = Kit::Group(all, "Flights").Fill();
    Kit::Layer(flights, Layers::WinFlights);
    CoinsBarView->FlightsLayer = flights;
    _headline = AtLevel(all, "Headline", HeadlineLevel);
    Kit::Layer(_headline, Layers::WinHeadline);
    _headlineGroup = Kit::Box(_headline).With<CanvasGroup>();
    _congratText = Kit::Text(_headline, "win.congratulations", Theme::Display);
    _congratText->SetOutline(Theme::White, 0.05f);
    const auto subtitle = AtLevel(onGround, "Subtitle", HeadlineLevel);
    Kit::Layer(subtitle, Layers::WinHeadline);
    _customWinText = Kit::Text(subtitle, {}, Theme::Body).AtY(-105);
    _blocker = Kit::Backdrop(this, Theme::Clear);
}

void GameplayWinView::StandHeadlineOverFrame(bool overFrame) {
    Node& line = *_headline;
    const float half = Theme::ContentWidth / 2;
    if (!overFrame) {
        line.SetAnchor({0.5f, HeadlineLevel});
        line.SetOffsets({-half, 0}, {half, 0});
        return;
    }
    // Midway between the balance's row and the frame, which lies lower on a taller screen, a little nearer the row:
    // the letters that reach below the line, in the languages that have them, keep as clear of the frame.
    line.SetAnchors({0.5f, 1 - StoryAnimationView::FrameTopShare}, {0.5f, 1});
    line.SetOffsets({-half, HeadlineDescent}, {half, -(HudMetrics::TopRow + HudMetrics::TopRowHeight / 2)});
}

float GameplayWinView::HeadlineFoot() const {
    const Node& root = Self();
    float foot = root.WorldRect().Max().y;
    for (const Handle<Label>& line : {_congratText, _customWinText}) {
        if (line->Self().ActiveInHierarchy() && !line->Text().empty())
            foot = std::min(foot, line->Self().WorldRect().Min.y);
    }
    return (root.WorldRect().Max().y - foot) / root.WorldScale().y;
}

void GameplayWinView::BuildBackgrounds(Kit::Box parent) {
    const auto back = Kit::Group(parent, "Backgrounds").Fill();
    _backgroundsLayer = Kit::Layer(back, BehindThePicture);

    const auto sunburst = Kit::Fader(back, "Sunburst");
    _sunburst = sunburst;
    Sunrise(sunburst);
    Kit::Rays(AtLevel(sunburst, "Rays", PictureLevel), 1350, Theme::Gold.WithAlpha(0.3f), 6);

    const auto custom = Kit::Fader(back, "Custom");
    _customBg = custom;
    _bgGradient = Kit::Solid(custom, Theme::White);
    _bgPattern = Kit::Solid(custom, Theme::Clear).Fill(-600);
    _bgPattern->Type = ImageType::Tiled;
}

void GameplayWinView::BuildSideColumns(Kit::Box parent) {
    const auto columns = Kit::Fader(parent, "Columns");
    _offersCanvasGroup = columns;
    // Inside the content's edges by as much as the timers under the widgets are wider, so that those keep the margin
    // from the screen's; a wide window moves them out to the column's edges, clear of a wide picture, and shows its
    // ground beside them.
    const auto spread = Kit::WideColumn(columns, Theme::ColumnWidth);
    _columnsSpread = spread->Get<WidthLimit>();
    const auto line = Kit::Group(spread, "Line").FillWidth().Height(0);
    line->SetAnchors({0, ColumnsLevel}, {1, ColumnsLevel});
    _columnsLine = line;
    WinScreenEventButtons = Kit::View<WinScreenEventButtonsContainer>(line).Left(0).Pivot(0.5f, 0.5f);
    WinScreenOffersParent = Kit::View<OffersContainerView>(line).Right(0).Pivot(0.5f, 0.5f);
}

void GameplayWinView::BuildLowerPart(Kit::Box parent) {
    _bottPart = Kit::Group(parent, "LowerPart").Fill();
    _bottPanel = Kit::Group(_bottPart, "BottomPanel").Size(Theme::ContentWidth, 0).Bottom();
    CardsScrollWinView = Kit::View<Code::CardsScrollWinView>(_bottPanel);
    CardsScrollWinView->SetGround(_whiteBg);
    WinScreenRewardsPanelView = Kit::View<Code::WinScreenRewardsPanelView>(_bottPanel);
    WinScreenButtonsView = Kit::View<Code::WinScreenButtonsView>(_bottPanel);
    // Where the buttons will come, while the rewards count up.
    const auto hint = Kit::Fader(_bottPanel, "SpeedUpHint").Hidden();
    Kit::Badge(hint, "win.tap_to_hurry", Theme::Paper, 96).Bottom(SpeedUpHintBottom);
    _speedUpHint = hint;
}

}  // namespace Code
