#pragma once

#include "engine/tween/tween.h"
#include "views/events/event_main_view.h"

namespace Code {

class CloudView;
class LineAnimationView;
class TravelEventMainItemView;
struct EventArtPositionSettings;

/// The travel event's window: a map of levels that zigzags up from the bottom, the clouds that hide the next stage,
/// and the play button, which gives way to the journey's end and a way back to the gallery once every level is won.
class TravelEventMainView : public EventMainView {
public:
    Event<> OnPlayClick;
    /// The way on from a finished journey.
    Event<> OnDoneClick;
    Handle<Node> PlayButtonRect;
    /// Where the state puts the energy bar.
    Handle<Node> EnergyContainerRect;
    std::string LockedInfoTerm = "travel_event.locked";

    void Build();

    /// A finished journey says so with `finishedTerm`.
    void Setup(bool allCompleted, std::string_view finishedTerm);
    /// A journey whose time is up says that the one of `titleTerm` is over, in the language shown, where its play
    /// button and its timer stood, over the way back to the gallery. The map, whose foot moves up, rests on `current`
    /// again, or on its last island without one. Clouds over a stage that will not come say `timeUpTerm`, as the
    /// window's timer does. `smoothly`, in sight, the change fades and glides rather than swaps.
    void ShowEnded(std::string titleTerm, std::string timeUpTerm, Handle<TravelEventMainItemView> current,
                   bool smoothly = false);
    /// The way on from a journey over waits grey while its window still pays what it owes.
    void SetDoneReady(bool isReady);
    /// Items are spawned from the top of the map down: the newest first, map index 0 last.
    Handle<TravelEventMainItemView> SpawnView(int index);
    void Rebuild(bool hasNextStage, bool isEnergy);
    void SetCloudsState(bool isActive);

    float GetScrollToPosY(Handle<TravelEventMainItemView> item) const;
    void ScrollTo(Handle<TravelEventMainItemView> item);

    /// Resolves with the item just completed, the one below `openedView`.
    Promise<Handle<TravelEventMainItemView>> ShowLevelCompletion(Handle<TravelEventMainItemView> openedView,
                                                                 bool hasUnclaimedRewards);
    Promise<> ShowNextLevel(Handle<TravelEventMainItemView> openedView, Handle<TravelEventMainItemView> completedView);
    /// Resolves with the last level of the finished stage, or empty.
    Promise<Handle<TravelEventMainItemView>> SetStageOpen(int openedStage, bool hasNextStage);
    Promise<> ShowStageOpen(int openedStage, Handle<TravelEventMainItemView> currentView, bool spawnClouds);
    Promise<> ShowStageAnimation(int stage, bool spawnClouds);
    void HideStageViews(int stage);
    void HideDashes(int stage);
    /// While the ship sails on to its next island, the play button keeps its green but takes no press, as the map
    /// takes no taps; it turns ready with a pop once the ship has landed.
    void SetPlayReady(bool isReady);
    /// Gives the items back for recycling.
    List<Handle<TravelEventMainItemView>> Dispose();

private:
    void BuildFinished(Kit::Box sheet);
    void Update() override;
    /// Fades out each island whose picture slips under the map's faded foot.
    void FadeStopsUnderTheFoot() const;
    float EndPosition() const;
    void Place(TravelEventMainItemView& item, int index) const;
    /// Lays the bank of clouds over the map's slot whose middle stands that high; gives the height of its foot.
    float PlaceCloudsOver(float slotY);
    /// The clouds fly off, and the map then moves to the item given, when one is.
    Promise<> AnimateClouds(Handle<TravelEventMainItemView> currentView);
    void ResetClouds();
    /// The finished note and its way on stand in the play button's place, and the map ends above them. Answers whether
    /// the map's foot or top moved.
    bool ShowFinished(bool isFinished);
    /// How far below its slot's middle the island the map rests on may reach.
    float LowestReachNow() const;
    /// The island won just before `current`; `current` itself when it is the first.
    Handle<TravelEventMainItemView> LastWon(Handle<TravelEventMainItemView> current) const;
    void WriteEnded();
    void LayOutEnded(Handle<TravelEventMainItemView> current);

    Handle<Node> _map;
    Handle<Engine::ScrollRect> _scrollRect;
    Handle<Node> _content;
    Handle<CanvasGroup> _clouds;
    /// The bank under the clouds, with its words.
    Handle<CanvasGroup> _cloudsBack;
    List<Handle<CloudView>> _leftClouds;
    List<Handle<CloudView>> _rightClouds;
    Handle<Node> _waves;
    Handle<LineAnimationView> _lineAnimationView;
    Handle<Kit::PushButton> _playButton;
    Handle<Node> _finished;
    Handle<Kit::PushButton> _doneButton;
    /// The words on the bank of clouds, and the lock beside them.
    Handle<Node> _bankLock;
    Handle<Label> _bankText;
    static constexpr std::string_view BankTerm = "travel_event.next_stage";
    Handle<Label> _finishedText;
    List<Handle<TravelEventMainItemView>> _views;
    float _topPadding = 200;
    float _bottomPadding = 40;
    bool _allCompleted = false;
    /// As last laid out by `Rebuild`.
    bool _hasNextStage = false;
    bool _isEnergy = false;
    /// The title of the journey whose time is up; empty while it runs.
    std::string _endedTitleTerm;
    /// What the clouds say once the journey is over.
    std::string _timeUpTerm;
    /// From one level to the next: less than an item's height where the map is short.
    float _spacing;
    Tween _showSequence;
    Tween _cloudsTween;
    Tween _endedTween;
    static constexpr float EndedFade = 0.3f;
    bool _playWaits = false;
};

}  // namespace Code
