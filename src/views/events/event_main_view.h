#pragma once

#include "ui/windows/ui_window.h"
#include "views/events/event_art.h"

namespace Code {

struct EventTheme;
struct ThemedEventData;

/// Base of an event's main window: title, hero and timer on the event's gradient, above a sheet for its own content.
class EventMainView : public UiWindow {
public:
    Event<> OnInfoClick;
    /// Where coins won in a level start their flight to the top bar.
    Handle<Node> CoinsSpawnRt;

    void Setup(const ThemedEventData& data);
    void SetTheme(const EventTheme& theme, const EventArtPositionSettings& settings);
    void UpdateTime(std::string_view timer);
    /// Once time is up the timer says so in that term's words, which follow the language shown.
    void ShowTimeUp(std::string_view term);
    /// The plate that counts the time left.
    Handle<Node> TimerRect() const;
    /// The event's hero, as its header shows it.
    Sprite Hero() const;
    /// Words before the time that say what it counts down to, such as "Next run in"; an empty term shows none.
    void SetTimerLead(std::string_view term);
    /// What a press on the window's Play takes, on the button as the gallery's Play shows it: "-N" beside a heart, the
    /// refill's plus where the player `isShort` of it, and nothing for a free start.
    void ShowPlayCost(int hearts, bool isShort);

protected:
    /// What a play button takes at the foot of the sheet: what lies above it ends this high.
    static constexpr float PlayBand = 250;

    /// Gives the sheet: the menu's column less its margins, from under the timer down to the bottom bar.
    Kit::Box BuildEventWindow(float headerHeight = 740);
    /// A window taller than its sheet needs gives the header that much more height, which its hero's disc grows into,
    /// and the sheet starts that much lower; 0 gives it back.
    void GrowHeader(float extra);
    float HeaderGrowth() const { return _headerGrowth; }
    /// The window's way on into a level, at the foot of its sheet, with the tag of what it takes.
    Handle<Kit::PushButton> BuildPlayButton(Kit::Box sheet, std::string_view term = "common.play");
    /// Gives a play button of the window's own making the tag of what a press takes: every way on into the level that
    /// the window's Play starts wears it.
    void TagPlayCost(Kit::PushButton& play);

    Handle<Node> _header;
    Handle<Label> _titleText;
    Handle<Node> _heroDisc;
    Handle<Kit::Plate> _timer;
    Handle<Label> _timerLead;
    Handle<Image> _sheet;
    Handle<Button> _infoButton;
    /// The header's gradient, which reaches the sides of a wide window.
    Handle<Image> _gradient;

private:
    List<Handle<Label>> _playCosts;
    /// What shows behind a notch.
    Handle<Image> _page;
    /// What shows beside the sheet on a window wider than the menu's column.
    Handle<Image> _beside;
    /// What stands below the header, its sheet's content.
    Handle<Node> _below;
    float _discSize = 0;
    float _discY = 0;
    float _headerGrowth = 0;
    EventArt _art;
};

}  // namespace Code
