#pragma once

#include "engine/tween/tween.h"
#include "views/events/event_main_view.h"

namespace Code {

class LineAnimationView;
class ScrollEdgeFade;
class LinesEventMainItemView;

/// The Lines event's window: a map of its levels from the bottom up, stage by stage, with the play button below.
class LinesEventMainView : public EventMainView {
public:
    static constexpr float FocusDelay = 0.2f;
    static constexpr float ScrollDuration = 0.6f;
    static constexpr float ScrollRestrictAmount = 100;

    Event<> OnPlayClick;
    Handle<Node> PlayButtonRect;
    std::string LockedInfoTerm = "lines.locked_level";

    void Build();
    void SetupMap(bool allCompleted);
    void SpawnItems(const List<int>& stageSizes);
    const List<Handle<LinesEventMainItemView>>& Items() const { return _items; }
    Handle<Engine::ScrollRect> ScrollRect() const { return _scroll; }
    void SetScrollLimit(Handle<LinesEventMainItemView> topItem);
    void ScrollTo(Handle<LinesEventMainItemView> item);
    /// In the map's own terms: 0 shows its bottom, and lower values what lies above.
    float GetScrollPosY(Handle<LinesEventMainItemView> item) const;
    float GetMinScrollPosY() const;
    Promise<> ShowLevelCompletion(Handle<LinesEventMainItemView> completed, Handle<LinesEventMainItemView> next);
    Promise<> FocusNext(Handle<LinesEventMainItemView> next);
    void PunchPlayButton();
    void Dispose();

private:
    void Awake() override;
    void OnScroll();
    void SetMapY(float y);
    float MapY() const;
    float ContentHeight() const;
    /// Shades the map's foot no higher than the foot of the level to play, where the map is rolled to y.
    void ShadeBelow(Handle<LinesEventMainItemView> item, float y);
    void FollowShade();

    Handle<Engine::ScrollRect> _scroll;
    Handle<Kit::PushButton> _playButton;
    Handle<LineAnimationView> _lineAnimationView;
    Handle<ScrollEdgeFade> _fades;
    /// The depth of the shade at the map's foot while the map rests where the level to play set it, at `_shallowAt`.
    float _shallowFoot = 0;
    float _shallowAt = 0;
    List<Color> _connectorColors;
    Color _startConnectorColor;
    float _bottomPadding = 0;
    float _topPadding = 330;
    float _levelStep;
    float _stageExtraStep;
    float _levelSideOffset;
    /// Low, so that the levels ahead, up to the stage's gift, are on show.
    float _focusViewportPosition = 0.2f;
    List<Handle<LinesEventMainItemView>> _items;
    Tween _sequence;
};

}  // namespace Code
