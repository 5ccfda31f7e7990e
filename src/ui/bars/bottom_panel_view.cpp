#include "ui/bars/bottom_panel_view.h"

#include <numeric>

#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/safe_area.h"
#include "ui/widgets/layout_extensions.h"

namespace Code {
namespace {

/// The bar's face runs on below the safe area, to the edge of any screen.
constexpr float Overhang = 300;
/// Keeps the outer tabs' plates off the column's sides.
constexpr float SidePadding = 20;
/// Between two captions, so that they read as two rather than one of several words.
constexpr float ClearGap = 30;

}  // namespace

REGISTER_SCENE_VIEW(BottomPanelView, SceneRoot::Master, Layers::Bars);

void BottomPanelView::Build() {
    // The bar's face reaches the sides of a wide window; its tabs keep to the column.
    const auto safeArea = Kit::Safe(Kit::Window(this), 0);
    _safeArea = safeArea;
    const auto bar = Kit::Group(safeArea, "Bar").Height(Theme::BottomBarHeight).FillWidth().Bottom();
    _buttonsRt = bar;
    Kit::Solid(bar, Theme::Line)->RaycastTarget = true;
    Kit::Solid(bar, Theme::White).FillHeight(4, -Overhang);

    // The tabs spread over the menu's column, as wide as the top bar's and the pages' on every window.
    const auto column = Kit::MenuColumn(bar);
    column->ConformY = false;
    Kit::Place(column).Fill();
    const auto row = Kit::Row(column, 0).Fill().Padding(SidePadding, 0);
    _layout = row;
    const auto tab = [&](TabButtonType type, Kit::Picture picture, std::string_view term) {
        return Kit::View<TabMainButton>(row, type, picture, term).Grow();
    };
    GalleryButton = tab(TabButtonType::Gallery, "emoji/framed-picture", "tabs.gallery");
    DailyButton = tab(TabButtonType::Calendar, "ui/calendar_page", "tabs.daily");
    StoriesButton = tab(TabButtonType::Stories, "emoji/books", "tabs.stories");
    MyWorksButton = tab(TabButtonType::MyWorks, "emoji/artist-palette", "tabs.my_works");
    RewardsButton = tab(TabButtonType::Rewards, "emoji/trophy", "tabs.rewards");
    SkinShopButton = tab(TabButtonType::SkinShop, "emoji/shopping-bags", "tabs.skins").Hidden();
}

List<Handle<TabMainButton>> BottomPanelView::Buttons() const {
    return {GalleryButton, DailyButton, StoriesButton, MyWorksButton, RewardsButton, SkinShopButton};
}

void BottomPanelView::LockTabSwitch() {
    for (const auto& button : Buttons()) button->InputBlocked = true;
}

void BottomPanelView::UnlockTabSwitch() {
    for (const auto& button : Buttons()) button->InputBlocked = false;
}

float BottomPanelView::GetBottomHeight() const {
    return _buttonsRt->Height() + Self().Height() * _safeArea->AnchorMin().y;
}

float BottomPanelView::WorldTop() const {
    return _buttonsRt->WorldRect().Max().y;
}

void BottomPanelView::ShareRoom() {
    // Asked every frame, so finding that nothing has changed takes no memory.
    unsigned showing = 0;
    for (const Handle<TabMainButton>* button :
         {&GalleryButton, &DailyButton, &StoriesButton, &MyWorksButton, &RewardsButton, &SkinShopButton})
        showing = showing << 1 | ((*button)->Self().ActiveSelf() ? 1 : 0);
    const float width = _layout->Self().Width() - 2 * SidePadding;
    const std::tuple sharedFor{Localization::Revision(), showing, width};
    if (std::exchange(_sharedFor, sharedFor) == sharedFor || showing == 0) return;

    List<Handle<TabMainButton>> shown;
    for (const auto& button : Buttons()) {
        if (button->Self().ActiveSelf()) shown.Add(button);
    }

    // The tabs share the room by their captions' words, evenly where those allow, as long as neighbouring captions
    // stand clear of each other. Where they would not, a caption of two words takes two lines, and only where even
    // that is too wide do the gaps close up.
    std::vector<float> whole, broken;
    for (const auto& button : shown) {
        whole.push_back(button->CaptionWidth(false));
        broken.push_back(button->CaptionWidth(true));
    }
    const auto share = [&](bool breaks, float inset) {
        std::vector<float> needs;
        for (int i = 0; i < shown.Count(); ++i) needs.push_back((breaks ? broken : whole)[i] + 2 * inset);
        return LayoutExtensions::ShareByNeed(needs, width);
    };
    // What a caption's words take in a share: on one line where they fit it.
    const auto ink = [&](const std::vector<float>& shares, int i) {
        return shares[i] - 2 * TabMainButton::CaptionInset >= whole[i] - 1 ? whole[i] : broken[i];
    };
    const auto clear = [&](const std::vector<float>& shares) {
        if (std::accumulate(shares.begin(), shares.end(), 0.f) > width + 1) return false;
        for (int i = 1; i < shown.Count(); ++i) {
            const float gap = (shares[i - 1] - ink(shares, i - 1) + shares[i] - ink(shares, i)) / 2;
            if (gap < ClearGap) return false;
        }
        return true;
    };
    std::vector<float> shares = share(false, TabMainButton::CaptionInset);
    for (const auto& [breaks, inset] : {std::pair{false, ClearGap / 2}, std::pair{true, ClearGap / 2}}) {
        if (clear(shares)) break;
        shares = share(breaks, inset);
    }
    if (!clear(shares)) shares = share(true, TabMainButton::CaptionInset);
    bool twoLines = false;
    for (int i = 0; i < shown.Count(); ++i) {
        Kit::Place(shown[i]->Self()).Grow(shares[i]);
        twoLines = twoLines || ink(shares, i) < whole[i];
    }
    for (const auto& button : Buttons()) button->Lift(twoLines);
    Rebuild();
}

void BottomPanelView::Rebuild() {
    LayoutExtensions::Rebuild(_layout);
}

}  // namespace Code
