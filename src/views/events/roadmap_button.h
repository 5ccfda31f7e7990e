#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

enum class RoadmapButtonActiveState { Current, Locked, Completed };

/// One numbered stop of a roadmap.
class RoadmapButton : public Behaviour {
public:
    /// With its index, and only while it is the current stop.
    Event<int> OnClick;

    void Build();
    void Setup(int index);
    void SetState(RoadmapButtonActiveState activeState, bool isFinal);
    void SetRewardView(const Sprite& sprite);
    Tween SetProgress(float progress, bool isInit);
    Tween OpenLock();
    Tween HideAnim();
    Tween ShowAnim();
    void Cleanup();

private:
    void Click();

    Handle<Node> _main;
    Handle<Node> _animationCircle;
    Handle<Label> _number;
    Handle<Node> _check;
    Handle<Node> _lock;
    Handle<Kit::ProgressBar> _progress;
    Handle<Image> _finalReward;
    int _index = 0;
    RoadmapButtonActiveState _state = RoadmapButtonActiveState::Locked;
    Tween _progressSequence;
};

}  // namespace Code
