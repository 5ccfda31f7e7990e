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
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}

    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}
};

// Systems that take each step in the order in which they were added.
class Feature : public System {
public:
    // The system must outlive the feature.
    void Add(System& system) { _systems.push_back(&system); }

    void Initialize() override { Each(&System::Initialize); }
    void Execute() override { Each(&System::Execute); }
    void Cleanup() override { Each(&System::Cleanup); }
    void TearDown() override { Each(&System::TearDown); }
    void ActivateReactiveSystems() override { Each(&System::ActivateReactiveSystems); }
    void DeactivateReactiveSystems() override { Each(&System::DeactivateReactiveSystems); }

private:
    void Each(void (System::*step)()) {
        for (System* system : _systems) (system->*step)();
    }

    std::vector<System*> _systems;
};

// A system that acts only in frames in which its triggers fired. It collects from its construction on.
// An entity destroyed since it was collected arrives as a blank one, so the removal of a unique component is seen too.
template <class E>
class ReactiveSystem : public System {
public:
    void Execute() final {
        if (_collector->Collected().empty()) return;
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
    Context<E>* _context = nullptr;
    std::shared_ptr<Collector> _collector = std::make_shared<Collector>();
    List<Handle<E>> _batch;
};

}  // namespace Engine
