#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class EventProgressionLevelView;
struct TimerModeDifficultyData;

/// The road of a sequential event, drawn as a race's track: the current stop large above the play button with the
/// player's runner beside it, the coming ones above it, and the finish with its gift at the top.
class CommonEventProgressionView : public Behaviour {
public:
    Event<> OnPlayClick;

    void Build();

    /// Lays that many blank stops out around the current one; the finish counts those of them still to win.
    void SpawnLevels(int count, int current, int won);
    void ClearLevels();
    Handle<EventProgressionLevelView> Level(int index) const { return _levels[index]; }
    /// Rolls the road on, so that another stop is the current one.
    Tween MoveTo(int current, float duration);

    /// What the finish pays: the big gift's picture.
    void SetFinishPrize(const Sprite& gift);
    void ShowPlayButton(const TimerModeDifficultyData& difficulty);
    void HidePlayButton();

    /// The road's window, in which every stop on show stands whole.
    Handle<ScrollRect> ScrollRect() const { return _scrollRect; }

private:
    void LateUpdate() override;
    void ShowWholeStops(int current);
    /// Shows the sights on the track, as it rests with its top there, that stand clear of the shade at its foot.
    void ShowWholeSights(float trackTop);
    /// The sights roll up under the finish fading out, and stand clear of it; those on the runner's side fade out as
    /// they pass it.
    void FadeSights();
    /// How high above the road's foot a stop may reach and stand whole below the finish.
    float Room() const;
    /// Whether a stop stands whole between the play button and the finish.
    bool InView(int index, int current) const;
    void WriteAhead();
    /// The checkered line once the road's last stop is on show, else the track fading out towards it.
    void ShowFinishLine();
    void CountStopsBeyond(int current);

    Handle<Engine::ScrollRect> _scrollRect;
    Handle<Node> _line;
    /// A sight beside the track, which rolls by with it at its depth below the track's top.
    struct Sight {
        Handle<Node> View;
        float Depth = 0;
        bool BesideRunner = false;
    };
    List<Sight> _sights;
    float _trackLength = 0;
    Handle<Node> _runner;
    Handle<Image> _finishPrize;
    Handle<Image> _finishLine;
    Handle<Node> _beyond;
    Handle<Kit::Plate> _ahead;
    /// How many levels lie past the stops shown whole, on the track under the finish.
    Handle<Kit::Plate> _beyondCount;
    /// The levels still to win before the finish, the one to play too: with those the gifts' bar counts as won, the
    /// road's length.
    int _aheadCount = 0;
    /// The stops past the one to play that lie out of sight beyond the road's end, as the count under the finish says.
    int _beyondStops = 0;
    /// The scale of the road's stops, fitted to its room when they are laid out.
    float _fit = 1;
    Handle<Kit::PushButton> _playButton;
    Handle<Label> _difficultyText;
    List<Handle<EventProgressionLevelView>> _levels;
};

}  // namespace Code
