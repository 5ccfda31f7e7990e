#pragma once

#include "ui/view.h"

namespace Code {

enum class KeyLevelState { Empty, Full, Missed };

/// One key of a level: still to be won, won, or lost on the way.
class KeyLevelItemView : public Behaviour {
public:
    void Build(float size);
    void SetState(KeyLevelState state);
    bool IsEmpty() const { return _currentState == KeyLevelState::Empty; }

private:
    Handle<Image> _image;
    KeyLevelState _currentState = KeyLevelState::Empty;
};

/// A row of keys.
class KeySlotsView : public Behaviour {
public:
    void Build(float keySize);

    /// A level's result: all empty before its first win, and after it the keys kept and the keys missed.
    void SetKeys(int amount, int collected);
    /// The first `full` keys are full, and the others in the state `rest`.
    void Show(int amount, int full, KeyLevelState rest);
    /// Empty past the row's end.
    Handle<KeyLevelItemView> Slot(int index) const { return index < _shown ? _slots.GetOr(index) : nullptr; }

private:
    float _keySize = 0;
    List<Handle<KeyLevelItemView>> _slots;
    int _shown = 0;
};

}  // namespace Code
