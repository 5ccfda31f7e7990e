#include "ui/bars/bottom_panel_view.h"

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

    std::vector<float> needs;
    for (const auto& button : shown) needs.push_back(button->NeededWidth());
    const std::vector<float> shares = LayoutExtensions::ShareByNeed(needs, width);
    for (int i = 0; i < shown.Count(); ++i) Kit::Place(shown[i]->Self()).Grow(shares[i]);
    Rebuild();
}

void BottomPanelView::Rebuild() {
    LayoutExtensions::Rebuild(_layout);
}

}  // namespace Code
