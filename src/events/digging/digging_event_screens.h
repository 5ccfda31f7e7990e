#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

class DiggingEvent;
class DiggingEventWinButtonView;
class EventCardView;
struct DiggingEventProgress;

/// The digging event's own screens, as the event asks for them: its window, what its card shows, and its button on
/// the win screen. The views implement it.
struct IDiggingEventScreens {
    virtual ~IDiggingEventScreens() = default;

    /// Opens the digging window on the menu, unless it is open already; `isLastTimeShow` once the event has ended.
    virtual void OpenWindow(Ref<DiggingEvent> event, Ref<DiggingEventProgress> progress, std::string source,
                            bool isLastTimeShow) = 0;

    virtual void SetCardPickaxes(EventCardView& card, int pickaxes) = 0;
    /// A ready card pumps in focus and goes first among the gallery's cards; one no longer ready goes back.
    virtual void SetCardReady(EventCardView& card, bool ready) = 0;

    /// Resolves once the win screen's button can be made.
    virtual Promise<> LoadWinButton() = 0;
    /// Sets the event's button on the win screen, made there if it is not given, and hands it back; none while no
    /// win screen stands.
    virtual Handle<DiggingEventWinButtonView> ShowWinButton(Handle<DiggingEventWinButtonView> button,
                                                            Ref<DiggingEvent> event, const Sprite& icon,
                                                            const std::string& term) = 0;
    /// Takes the button off the win screen, and lets it go.
    virtual void RemoveWinButton(Handle<DiggingEventWinButtonView> button) = 0;
};

}  // namespace Code
