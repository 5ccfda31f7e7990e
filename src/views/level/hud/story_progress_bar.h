#pragma once

#include "ui/view.h"

namespace Code {

/// The three stages of a story: those reached are lit, and those won are ticked.
class StoryProgressBar : public Behaviour {
public:
    void Build();

    void SetState(bool isActive) { SetActive(isActive); }
    void SetIndex(int index);
    /// Ticks the stage before `index`, and lights that one if there is one.
    Promise<> ShowNext(int index);

private:
    List<Handle<Node>> _stageMarks;
    List<Handle<Node>> _checkMarks;
    /// The empty slots' discs and numbers, and the lit marks, each shown only while nothing covers it.
    List<Handle<Image>> _slots;
    List<Handle<Node>> _slotNumbers;
};

}  // namespace Code
