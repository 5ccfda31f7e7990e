#pragma once

#include "ui/bars/tab_main_button.h"
#include "ui/windows/popup_window.h"

namespace Code {

class AssetProvider;
class CalendarLevelsProvider;
class ConfigsProvider;
class GalleryItemView;

/// Explains row removal with a miniature gallery whose rows fly into the works tab over and over.
class GalleryRowTutorView : public PopupWindow {
public:
    /// Its OK, the one way out of it.
    Event<> OnOkClick;

    void Build();

    /// Fills a freshly spawned window with the configured pictures, shows it, and then starts the demonstration. Its
    /// line says what tidying does while it is on, and where to switch it on while it is off. The bar's calendar
    /// shows today, as the menu's does.
    Promise<> Present(AssetProvider& assets, ConfigsProvider& configs, const CalendarLevelsProvider& calendar,
                      bool tidying);
    /// Hides it and returns it to its pool.
    Promise<> Dismiss();

private:
    using Row = List<Handle<GalleryItemView>>;

    void BuildMiniatureBar(Kit::Box stage);
    void Awake() override;

    void Setup();
    void PlayAnimation();
    void StopAnimation() { _sequence.Kill(); }
    void InsertFlight(Handle<Node> icon, int column, float start);
    void Rest(Node& icon, int column, float y) const;

    /// Holds the icons while they fly, clear of the miniature gallery's clipping.
    Handle<Node> _stage;
    Handle<Node> _rowParentRect;
    Handle<Node> _worksRect;
    Handle<Node> _calendarPage;
    CalendarPageDate _date;
    Handle<Button> _button;
    Handle<Label> _description;
    /// The upper row and the lower; they trade places with every removal.
    Row _row1Items;
    Row _row2Items;
    Tween _sequence;
};

}  // namespace Code
