#pragma once

#include <memory>
#include <vector>

#include "engine/entities/context.h"

namespace Engine {

// One rule of a simulation. It overrides the steps that it takes part in.
class System {
public:
    virtual ~System() = default;

    virtual void Initialize() {}
    /// The defaults of the steps taken in every frame tell the feature that this system takes no part in them, so that
    /// it is not asked again.
    virtual void Execute() { _skips |= SkipsExecute; }
    virtual void Cleanup() { _skips |= SkipsCleanup; }
    virtual void TearDown() {}

    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}

protected:
    /// A system whose Execute does nothing while one group is empty names that group here, so that a feature need not
    /// call it, nor read the system, in a frame in which the group holds none. Its other steps are taken as before.
    virtual const EntityGroup* ActsOn() const { return nullptr; }

private:
    friend class Feature;
    template <class E>
    friend class ReactiveSystem;

    static constexpr unsigned SkipsExecute = 1, SkipsCleanup = 2;

    /// Where a system that acts only on what it collected, or on the members of the group it names, is told whether
    /// there is anything: a feature that looks there need not call it, nor read the system, in a frame with nothing.
    virtual const bool* DueFlag() const {
        const EntityGroup* group = ActsOn();
        return group ? group->OccupiedFlag() : nullptr;
    }

    unsigned _skips = 0;
};

// Systems that take each step in the order in which they were added.
class Feature : public System {
public:
    // The system must outlive the feature.
    void Add(System& system) {
        _systems.push_back(&system);
        _executed.push_back({&system, system.DueFlag()});
        _cleaned.push_back(&system);
    }

    void Initialize() override { Each(&System::Initialize); }
    void Execute() override;
    void Cleanup() override;
    void TearDown() override { Each(&System::TearDown); }
    void ActivateReactiveSystems() override { Each(&System::ActivateReactiveSystems); }
    void DeactivateReactiveSystems() override { Each(&System::DeactivateReactiveSystems); }

private:
    struct Executed {
        System* Rule;
        /// Null for a system asked in every frame.
        const bool* Due;
    };

    void Each(void (System::*step)()) {
        for (System* system : _systems) (system->*step)();
    }

    std::vector<System*> _systems;
    // Those still taking part in each frame's steps, in their order.
    std::vector<Executed> _executed;
    std::vector<System*> _cleaned;
};

// A system that acts only in frames in which its triggers fired. It collects from its construction on.
// An entity destroyed since it was collected arrives as a blank one, so the removal of a unique component is seen too.
template <class E>
class ReactiveSystem : public System {
public:
    void Execute() final {
        if (!_collector->HasCollected()) return;
        _batch.Clear();
        for (const Handle<Entity>& collected : _collector->Collected()) {
            const Handle<E> entity = static_cast<E*>(collected ? collected.Get() : &_context->Blank());
            if (Filter(entity)) _batch.Add(entity);
        }
        _collector->Clear();
        if (_batch.Count() > 0) React(_batch);
    }

    void ActivateReactiveSystems() final { _collector->IsActive = true; }

    void DeactivateReactiveSystems() final {
        _collector->IsActive = false;
        _collector->Clear();
    }

protected:
    // For the constructor, once for each trigger.
    void Watch(Context<E>& context, const Trigger<E>& trigger) {
        _context = &context;
        context.GetGroup({trigger.Filter}).AddCollector(_collector, trigger.OnAdded, trigger.OnRemoved);
    }

    virtual bool Filter(Handle<E>) const { return true; }
    virtual void React(const List<Handle<E>>& entities) = 0;

private:
    const bool* DueFlag() const final { return _collector->CollectedFlag(); }

    Context<E>* _context = nullptr;
    std::shared_ptr<Collector> _collector = std::make_shared<Collector>();
    List<Handle<E>> _batch;
};

}  // namespace Engine
