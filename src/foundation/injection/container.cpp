/*
 * Builds objects on request together with what their constructors ask for, and keeps those that
 * are single. A request goes from a type to its binding or a guessed implementation, then to the
 * cache, and failing that to a constructor. Injected members come back here through
 * ResolveDependency(), so building recurses, and _path holds the chain of types under
 * construction. One current container serves the program; at its end it first disposes the
 * services and then retires the objects.
 */
#include "foundation/injection/container.h"

#include "engine/scene/loop.h"
#include "foundation/injection/frame_events_handler.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/injection/service_catalogue.h"

namespace Code {
namespace {

Static<Handle<Container>> CurrentContainer;

/// Unwinds a constructor whose dependency could not be had. The reason has been logged.
struct DependencyFailed {};

}  // namespace

std::shared_ptr<void> Injection::Resolve(const std::type_info& key, std::optional<InstantiationPolicy> policy) {
    // A callback that outlives the services while the game quits may still ask for one.
    const Handle<Container> container = Container::Current();
    if (!container) {
        Log::Error(Format("[container] No container to build {0} from", FullTypeName(key)));
        return {};
    }
    return container->Resolve(key, policy);
}

void* Injection::ResolveDependency(const std::type_info& key) {
    // Needs a current container, since it is meant for members of an object that one is building.
    return Container::Current()->ResolveDependency(key);
}

Container& Container::Initialize(bool withFrameEvents) {
    if (!Current()) {
        *CurrentContainer = new Container(withFrameEvents);
        // Comes after the container is made current, because injected members look for it there. A
        // later call to Initialize() returns the same container and ignores its argument.
        Current()->Resolve<SceneObjectContainer>();
    }
    return *Current();
}

Handle<Container> Container::Current() {
    return *CurrentContainer;
}

Container::Container(bool withFrameEvents) {
    if (withFrameEvents) {
        _frameEvents = FrameEventsHandler::Create();
        _frameEvents->Destroyed.Connect(this, &Container::Dispose);
    }
    // Services wind down while their views still stand, and then live on until the scene has gone.
    Loop::OnQuit().Connect(this, withFrameEvents ? &Container::DisposeServices : &Container::Dispose);
}

std::shared_ptr<void> Container::Resolve(const std::type_info& key, std::optional<InstantiationPolicy> policy) {
    const Binding* binding = FindBinding(key);
    // Without a binding the type stands for itself.
    if (!binding) return GetInstance(key, key, policy).Pointer;

    const Instance target = GetInstance(*binding->Key, key, policy);
    // Shares ownership with the implementation but points at the part of it that was asked for,
    // which may lie at another address.
    return {target.Pointer, binding->Cast(target.Body)};
}

void* Container::ResolveDependency(const std::type_info& key) {
    // An empty path means that no constructor is running on the container's behalf.
    if (_path.IsEmpty()) {
        throw std::logic_error("[container] " + FullTypeName(key) + " is injected into something it did not build");
    }
    std::shared_ptr<void> dependency = Resolve(key);
    // Construct() catches this and returns null, so a failure climbs the chain: if A needs B and B
    // needs a C that cannot be built, B comes back null and A fails in turn.
    if (!dependency.get()) throw DependencyFailed();
    // A plain reference keeps nothing alive, so a transient dependency is kept here.
    return _instances.ContainsKey(key) ? dependency.get() : _injected.Add(dependency).get();
}

void Container::Dispose() {
    // Makes a second call harmless, such as the one that destroying the frame events object below
    // can bring about.
    if (Current().Get() != this) return;
    DisposeServices();
    *CurrentContainer = nullptr;
    if (_frameEvents) _frameEvents->Self().Destroy();

    // The last retired is the first freed, so each service goes before those it depends on.
    Retire(this);
    // A dependency is finished, and so listed, before the object that needed it; retiring in list
    // order therefore frees the dependents first.
    for (Object* single : _singles) Retire(single);
}

void Container::DisposeServices() {
    // Takes entries off one at a time, so a service added by another's Dispose() is still reached,
    // and a later call does not dispose a service twice.
    while (!_disposables.IsEmpty()) {
        const Handle<Object> service = _disposables.RemoveFirst();
        if (service) Guarded([&] { dynamic_cast<IDisposable&>(*service).Dispose(); });
    }
}

void Container::Bind(const std::type_info& key, const Instance& instance) {
    // FindBinding() looks at the bindings first, so an old or guessed one would hide the instance
    // given here.
    _bindings.Remove(key);
    Cache(key, instance);
    Enlist(instance.Body);
}

void Container::Cache(const std::type_info& key, const Instance& instance) {
    _instances.Set(key, instance);
    if (dynamic_cast<IDisposable*>(instance.Body)) _disposables.Add(instance.Body);
}

void Container::Enlist(Object* object) {
    if (object && _frameEvents) _frameEvents->TryRegisterInstance(*object);
}

const Container::Binding* Container::FindBinding(const std::type_info& key) {
    if (const Binding* binding = _bindings.Find(key)) return binding;
    // A type that is cached or has a definition of its own needs no binding; guessing is left for
    // the rest, such as interfaces.
    return _instances.ContainsKey(key) || Injection::FindDefinition(key) ? nullptr : GuessImplementation(key);
}

const Container::Binding* Container::GuessImplementation(const std::type_info& key) {
    const List<const Injection::Definition*> candidates = Injection::FindImplementations(key);
    if (candidates.IsEmpty()) {
        Log::Error(Format("[container] No implementation found for {0}!", FullTypeName(key)));
        return nullptr;
    }

    const List<std::string> names = candidates.Select([](auto* candidate) { return FullTypeName(candidate->Key()); });
    Log::Warning(Format("[container] Implementation guessed {0} : {1}", names.First(), FullTypeName(key)));
    if (names.Count() > 1) {
        Log::Error(
            Format("[container] Ambiguous implementations found for {0} -> ({1}), "
                   "intended implementation should be binded!",
                   FullTypeName(key), Join(names, " | ")));
    }
    const Injection::Definition& guess = *candidates.First();
    const auto* contract = guess.Contracts.Find([&](const auto& offered) { return *offered.Key == key; });
    // The guess is kept as a binding, so later requests for the type take the same implementation
    // without searching or logging again.
    return &_bindings.Set(key, {&guess.Key(), contract->Cast});
}

// The key is the type to build and asked is the type requested, which differ when a binding led
// here. A policy given by the caller overrides the configured one, so a cached single is passed
// over when a transient is wanted.
Container::Instance Container::GetInstance(const std::type_info& key, const std::type_info& asked,
                                           std::optional<InstantiationPolicy> policy) {
    const auto isSingle = [&](Object* sample) {
        return (policy ? *policy : _policies.GetPolicy(key, sample)) == InstantiationPolicy::Single;
    };
    if (const Instance* cached = _instances.Find(key); cached && isSingle(cached->Body)) return *cached;

    Object* object = Construct(key, asked);
    if (!object) {
        // A single that could not be built is cached as empty, and later requests get nothing
        // without another attempt.
        if (isSingle(nullptr)) Cache(key, {});
        return {};
    }

    Enlist(object);
    void* pointer = Injection::FindDefinition(key)->Contracts.First().Cast(object);
    // A transient belongs to its references and is retired when the last one goes.
    if (!isSingle(object)) return {{std::shared_ptr<Object>(object, &Retire), pointer}, object};

    // No Ref to a single service decides when it ends; Dispose() does.
    const Instance single{{std::shared_ptr<Object>(object, [](Object*) {}), pointer}, object};
    _singles.Add(object);
    Cache(key, single);
    return single;
}

Object* Container::Construct(const std::type_info& key, const std::type_info& asked) {
    // If A needs B and B needs A, the path is A, B when A is asked for again; stopping here keeps
    // the constructors from calling each other without end.
    if (_path.Any([&](const std::type_info* outer) { return *outer == asked; })) {
        Log::Error("[container] Circular dependency found!\n" + PrintPath());
        return nullptr;
    }

    // Takes the type off the path however the function ends, including by an exception from a
    // constructor.
    struct Step {
        List<const std::type_info*>& Path;
        ~Step() { Path.RemoveLast(); }
    };
    _path.Add(&asked);
    const Step step{_path};

    const Injection::Definition* definition = Injection::FindDefinition(key);
    if (!definition) {
        Log::Error(Format("[container] Can't create instantiation info for {0}: type is invalid\n{1}",
                          FullTypeName(key), PrintPath()));
        return nullptr;
    }
    try {
        return definition->Construct();
    } catch (const DependencyFailed&) {
        return nullptr;
    }
}

std::string Container::PrintPath() const {
    return Join(_path.Select([](const std::type_info* type) { return FullTypeName(*type); }), " -> \n");
}

}  // namespace Code
