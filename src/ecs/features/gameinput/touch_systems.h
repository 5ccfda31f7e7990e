#pragma once

#include <optional>

#include "ecs/input_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class GameVariables;
class LevelContext;
class LevelImageContext;
class SceneObjectContainer;
class TutorialController;

/// Hands the scene's camera to the other systems.
class InitInputSystem : public Service, public System {
    void Initialize() override;

    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    SceneObjectContainer& _scene = Inject();
};

/// Samples the frame's touches into the input context.
class CreateInputSystem : public Service, public System {
    void Initialize() override;
    void Execute() override;

    /// A touch was in progress in the frame before.
    bool WasPressed() const;
    /// Follows the finger on the screen whether or not touches are taken; `taken`: they are this frame.
    void FollowFinger(bool taken);
    void ProcessTouch();
    void TrackPinch(Vector2 first, Vector2 second);
    void EndTouch();

    InputContext& _input = Inject();
    ConfigsProvider& _configs = Inject();
    /// Where the finger now down first touched, in viewport units, and whether it has since gone a drag's length from
    /// there while touches were not taken, or before they were.
    std::optional<Vector2> _fingerStart;
    bool _fingerTravelled = false;
};

/// Turns a touch that ends on the cell where it began into a tap.
class ProcessTouchUpSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    static constexpr float DoubleTapSeconds = 0.2f;

    ProcessTouchUpSystem() { Watch(_input, InputMatcher::TouchEndPosition.Added()); }

private:
    bool Filter(Handle<InputEntity>) const override;
    void React(const List<Handle<InputEntity>>&) override;

    InputContext& _input = Inject();
    LevelImageContext& _cells = Inject();
    GameVariables& _variables = Inject();
};

/// While the board takes no taps, as in the shake after a wrong move, a tap on an arrow shakes that arrow on its
/// square, so that it is plainly seen and plainly held back: it moves nothing and costs nothing.
class AnswerHeldTapSystem : public Service, public System {
    void Initialize() override;
    void Execute() override;

    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    TutorialController& _tutorials = Inject();
    /// Where the touch that began while taps were held back began, on the screen.
    std::optional<Vector2> _start;
    /// That touch has gone a drag's length from there: it is a drag, and no tap is answered.
    bool _travelled = false;
};

/// Retires a tap that no second one has followed.
class ProcessPictureSingleTapSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ProcessPictureSingleTapSystem() { Watch(_input, InputMatcher::Timer.Removed()); }

private:
    bool Filter(Handle<InputEntity> tap) const override { return tap->hasPictureTap() && !tap->hasTimer(); }
    void React(const List<Handle<InputEntity>>& taps) override;

    InputContext& _input = Inject();
};

/// Pairs two quick taps on the open picture.
class ProcessPictureDoubleTapSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_taps; }
    bool IsOnArrow(const InputEntity& tap) const;

    InputContext& _input = Inject();
    LevelImageContext& _cells = Inject();
    Group<InputEntity>& _taps = _input.GetGroup(
        InputMatcher::AllOf(InputMatcher::PictureTap, InputMatcher::Timer).NoneOf(InputMatcher::Cleanup));
};

/// A click request lasts one frame.
class CleanupAllClickRequestsSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_requests; }

    InputContext& _input = Inject();
    Group<InputEntity>& _requests = _input.GetGroup(InputMatcher::ColorRecipeClickRequest);
};

/// Forgets a touch at the end of the frame in which it ended.
class CleanupInputSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    CleanupInputSystem() { Watch(_input, InputMatcher::CurrentTouchPosition.Removed()); }

private:
    bool Filter(Handle<InputEntity> entity) const override { return !entity->hasCurrentTouchPosition(); }
    void React(const List<Handle<InputEntity>>&) override;

    InputContext& _input = Inject();
};

}  // namespace Code
