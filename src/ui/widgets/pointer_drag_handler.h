/*
 * Turns the drag callbacks of a node into events and keeps the positions of the drag. The fields
 * are updated before each event is raised, so a listener can read the latest step as `DragCurrent`
 * less `DragPrevious`.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "foundation/prelude.h"

namespace Code {

/// Passes on the drags over its node. Positions are screen pixels.
class PointerDragHandler : public Behaviour, public DragHandler {
public:
    Event<PointerEvent> OnDragStarted;
    Event<PointerEvent> OnDragPerformed;
    Event<PointerEvent> OnDragEnded;

    bool Dragging = false;
    Vector2 DragStart{0, 0};
    Vector2 DragPrevious{0, 0};
    Vector2 DragCurrent{0, 0};

private:
    void OnBeginDrag(const PointerEvent& pointer) override {
        Dragging = true;
        // All three start together, so no step is measured from the end of an earlier drag.
        DragStart = DragPrevious = DragCurrent = pointer.Position;
        OnDragStarted.Raise(pointer);
    }

    void OnDrag(const PointerEvent& pointer) override {
        DragPrevious = std::exchange(DragCurrent, pointer.Position);
        OnDragPerformed.Raise(pointer);
    }

    void OnEndDrag(const PointerEvent& pointer) override {
        // The positions stay as the last move left them.
        Dragging = false;
        OnDragEnded.Raise(pointer);
    }
};

}  // namespace Code
