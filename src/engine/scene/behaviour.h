#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// Something attached to a node: a view, an image, a camera. Made by Node::Add().
/// An exception from any callback is logged, and the frame goes on.
class Behaviour : public Object {
public:
    /// The node that this is attached to. Not yet there in the constructor.
    Node& Self() const { return *_node; }
    void SetActive(bool active) const { Self().SetActive(active); }
    /// See Node::CurrentUse().
    Owner CurrentUse() const { return Self().CurrentUse(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Whether this is a part of an interface, which a canvas walks through without a cast for every behaviour.
    bool IsUiPart() const { return _isUiPart; }
    /// Removes this behaviour alone. `Self().Destroy()` removes the whole object.
    void Destroy();

    /// For the frame loop.
    static void StartAll();
    static void FixedUpdateAll();
    static void UpdateAll();
    static void LateUpdateAll();

protected:
    /// Only for the interface's building block.
    void MarkAsUiPart() { _isUiPart = true; }
    /// For what only lays out, shades or moves what is on show: while a disabled canvas hides its branch, its updates
    /// are skipped, and what they would read stays out of the cache. It keeps its turn among the others, so a branch
    /// back on show before the frame's late updates has them that frame, in the order it had them before.
    void PauseWhileHidden();
    /// For a canvas: while it is disabled, its branch is hidden.
    void HideBranchWhileDisabled() { _hidesBranch = true; }
    /// As its branch is hidden, for one that pauses while hidden.
    virtual void OnHidden() {}
    /// As its branch is back on show, for one that pauses while hidden: before any update of that frame that is yet to
    /// come, and before anything that reads what it lays out as the branch comes back.
    virtual void OnShown() {}
    /// Once, when the node is first active. Children wake before their parents.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    /// Once its node reports moves: as the node's place in the world may have changed. It runs inside the change, so
    /// it must only take note.
    virtual void OnMoved() {}

private:
    friend class Node;

    enum class Tick { Fixed, Frame, Late };

    /// Override these to be called while active and enabled. The defaults take the behaviour off the list for good,
    /// so one that needs no updates costs nothing.
    virtual void FixedUpdate() { Decline(Tick::Fixed); }
    virtual void Update() { Decline(Tick::Frame); }
    virtual void LateUpdate() { Decline(Tick::Late); }

    static unsigned Bit(Tick tick) { return 1u << static_cast<unsigned>(tick); }
    static void TickAll(Tick tick, void (Behaviour::*callback)());
    void Decline(Tick tick) { _declined |= Bit(tick); }
    void Enlist();
    /// Back from resting, as it is shown again.
    void Wake();
    void Refresh();
    /// Follows its node's branch being hidden or shown.
    void FollowHidden(bool hidden);
    void NotifyDestroy();

    Node* _node = nullptr;
    unsigned _declined = 0;
    unsigned _listed = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _dying = false;
    bool _isUiPart = false;
    bool _pausesWhileHidden = false;
    bool _paused = false;
    bool _hidesBranch = false;
    /// The ticks whose lists it rests apart on while paused; it still counts as listed on them.
    std::uint8_t _resting = 0;
};

}  // namespace Engine
