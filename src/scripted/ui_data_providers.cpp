// The elements of the interface that a tutorial can point at. Each is looked up anew at every call.

#include "content/configs/booster_type.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "scripted/register_kind.h"
#include "scripted/ui_data_provider.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/settings/settings_view.h"
#include "ui/settings/slider_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

namespace Code::Scripted {

/// The menu's world positions are screen pixels; a level's bars are seen through the camera.
enum class Home { Menu, Level };

// A subclass must supply GetTransform; the rest has defaults built on it. The second template
// argument is fixed for each kind, so one provider cannot point at menu and level elements alike.
template <class T, Home Where>
class ElementProvider : public UiDataProvider<T> {
protected:
    // The node comes from the subclass's GetTransform at this call, so anything that method does
    // on the way also happens when a position is asked for. With no node the result is (0, 0), so
    // ask GetTransform whether the element is there.
    Vector2 GetPosition() override {
        const Handle<Node> element = this->GetTransform();
        return element ? element->Position() : Vector2(0, 0);
    }
    Handle<Button> GetButton() override { return nullptr; }
    bool GetManualPosition() override { return Where == Home::Menu; }

    SceneObjectContainer& _scene = Inject();
};

struct BoosterUiData : IUiData {
    // Selects the booster whose button is pointed at.
    BoosterType Type{};
    RECORD(Type);
};

class BoosterUiDataProvider : public ElementProvider<BoosterUiData, Home::Level> {
    // With no view for the booster, the button and the node are both empty, and GetPosition falls
    // back to (0, 0).
    Handle<Button> GetButton() override { return View() ? View()->Button : nullptr; }
    Handle<Node> GetTransform() override { return View() ? &View()->Self() : nullptr; }
    Handle<BoosterButtonView> View() const { return _scene.TryGetObject<BoostersView>()->TryGetBoosterView(Data.Type); }
};
REGISTER_SCRIPTED_KIND(BoosterUiDataProvider);

struct ComboBarUiData : IUiData {};

class ComboBarUiDataProvider : public ElementProvider<ComboBarUiData, Home::Level> {
    // GetButton is not overridden, so the bar can be pointed at but gives the caller no control to
    // press.
    Handle<Node> GetTransform() override { return _scene.TryGetObject<GameplayBarsView>()->ChainTransformForMask; }
};
REGISTER_SCRIPTED_KIND(ComboBarUiDataProvider);

struct MagnetUiData : IUiData {};

class MagnetUiDataProvider : public ElementProvider<MagnetUiData, Home::Level> {
    Handle<Node> GetTransform() override { return _scene.TryGetObject<BoostersView>()->MagnetRectRt; }
};
REGISTER_SCRIPTED_KIND(MagnetUiDataProvider);

struct NextButtonUiData : IUiData {};

class NextButtonUiDataProvider : public ElementProvider<NextButtonUiData, Home::Level> {
    Handle<Button> GetButton() override { return Buttons().ContinueButton(); }
    Handle<Node> GetTransform() override { return Buttons().ContinueButtonRt(); }
    WinScreenButtonsView& Buttons() const { return *_scene.TryGetObject<GameplayWinView>()->WinScreenButtonsView; }
};
REGISTER_SCRIPTED_KIND(NextButtonUiDataProvider);

struct GalleryLevelUiData : IUiData {
    // The key by which the gallery item is found.
    std::string Level;
    RECORD(Level);
};

class GalleryLevelUiDataProvider : public ElementProvider<GalleryLevelUiData, Home::Menu> {
    Handle<Button> GetButton() override { return Item() ? Item()->Button : nullptr; }
    Handle<Node> GetTransform() override { return Item() ? Item()->Transform() : nullptr; }
    // Looked up in the gallery helper rather than in the scene. An empty result makes both getters
    // above answer with nothing.
    Handle<GalleryItemView> Item() const { return _gallery.FindItem(Data.Level); }

    GalleryViewHelper& _gallery = Inject();
};
REGISTER_SCRIPTED_KIND(GalleryLevelUiDataProvider);

struct RowRemoveToggleUiData : IUiData {
    // On unless the record says otherwise, the reverse of the interface's default.
    bool DisableBlocker = true;
    RECORD(DisableBlocker);
};

class RowRemoveToggleUiDataProvider : public ElementProvider<RowRemoveToggleUiData, Home::Menu> {
    // The button belongs to the slider, while the node below is a separate field of the settings
    // view, so the area pointed at need not be the button's own.
    Handle<Button> GetButton() override { return Settings().RowRemoveSlider->Button(); }
    Handle<Node> GetTransform() override {
        // Must come before the rect is read, so that the caller gets it as the rebuild left it.
        // GetPosition passes through here too, so asking for the position also rebuilds the view.
        Settings().Rebuild();
        return Settings().RowRemoveRectTransform;
    }
    bool GetDisableBlocker() override { return Data.DisableBlocker; }
    SettingsView& Settings() const { return *_scene.TryGetObject<SettingsView>(); }
};
REGISTER_SCRIPTED_KIND(RowRemoveToggleUiDataProvider);

struct SettingsButtonUiData : IUiData {};

class SettingsButtonUiDataProvider : public ElementProvider<SettingsButtonUiData, Home::Menu> {
    Handle<Button> GetButton() override { return _scene.TryGetObject<TopPanelView>()->SettingsButton; }
    // Taken from the button itself, so the node and the control cannot come apart.
    Handle<Node> GetTransform() override { return GetButton()->Self(); }
};
REGISTER_SCRIPTED_KIND(SettingsButtonUiDataProvider);

}  // namespace Code::Scripted
