#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class EventProgressionLevelView;
struct TimerModeDifficultyData;

/// The road of a sequential event: the current stop large above the play button, the coming ones above it.
class CommonEventProgressionView : public Behaviour {
public:
    Event<> OnPlayClick;

    void Build();

    /// Lays that many blank stops out around the current one.
    void SpawnLevels(int count, int current);
    void ClearLevels();
    Handle<EventProgressionLevelView> Level(int index) const { return _levels[index]; }
    /// Rolls the road on, so that another stop is the current one.
    Tween MoveTo(int current, float duration);

    void ShowPlayButton(const TimerModeDifficultyData& difficulty);
    void HidePlayButton();

    /// The road's window, in which every stop on show stands whole.
    Handle<ScrollRect> ScrollRect() const { return _scrollRect; }

private:
    void ShowWholeStops(int current);

    Handle<Engine::ScrollRect> _scrollRect;
    Handle<Node> _line;
    Handle<Kit::PushButton> _playButton;
    Handle<Label> _difficultyText;
    List<Handle<EventProgressionLevelView>> _levels;
};

}  // namespace Code
