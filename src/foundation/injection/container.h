#pragma once

#include <typeindex>

#include "foundation/injection/instantiation_policy_registry.h"

namespace Code {

class FrameEventsHandler;

/// Builds and owns the game's services. Only the composition root, tools and tests talk to it; the game itself uses
/// Inject() and IFactory. What cannot be built is logged and resolves to null.
class Container final : public Object {
public:
    /// The current container, made on the first call. It ends with the engine.
    static Container& Initialize(bool withFrameEvents = true);
    /// Empty when there is none.
    static Handle<Container> Current();

    template <class Interface, std::derived_from<Interface> Class>
    void BindImplementation(InstantiationPolicy policy = InstantiationPolicy::Single) {
        _bindings.Set(Injection::KeyOf<Interface>(),
                      {&Injection::KeyOf<Class>(), Injection::ContractOf<Interface>().Cast});
        RegisterInstantiationPolicy<Class>(policy);
    }

    /// Shares in the ownership of a ready-made object.
    template <class T>
    void BindInstance(const Ref<T>& instance) {
        if (instance) Bind(Injection::KeyOf<T>(), {instance.Pointer(), AsObject(*instance)});
    }
    /// For an object that something else keeps alive until the game ends.
    template <class T>
    void BindInstance(T& instance)
        requires(!requires { instance.Pointer(); })
    {
        BindInstance(Ref<T>(std::shared_ptr<T>(std::shared_ptr<void>(), &instance)));
    }
    /// Each under its own class.
    template <class... Instances>
    void BindInstances(Instances&&... instances) {
        (BindInstance(instances), ...);
    }

    template <class T>
    void RegisterInstantiationPolicy(InstantiationPolicy policy) {
        _policies.Register(Injection::ContractOf<T>(), policy);
    }
    InstantiationPolicy DefaultInstantiationPolicy() const { return _policies.DefaultPolicy; }
    void SetDefaultInstantiationPolicy(InstantiationPolicy policy) { _policies.DefaultPolicy = policy; }

    template <class T>
    Ref<T> Resolve(std::optional<InstantiationPolicy> policy = {}) {
        return Injection::As<T>(Resolve(Injection::KeyOf<T>(), policy));
    }
    std::shared_ptr<void> Resolve(const std::type_info& key, std::optional<InstantiationPolicy> policy = {});
    /// For Inject(): abandons the construction in progress when the dependency cannot be had.
    void* ResolveDependency(const std::type_info& key);

    /// Disposes the single services, first built first, and ends their lives.
    void Dispose();

private:
    struct Instance {
        std::shared_ptr<void> Pointer;
        /// Null for a failure, and for a bound value that is no engine object.
        Object* Body = nullptr;
    };
    /// The class to build for an interface, and the way from it to that interface.
    using Binding = Injection::Contract;

    template <class T>
    static Object* AsObject(T& instance) {
        if constexpr (std::is_base_of_v<Object, T>) return &instance;
        return nullptr;
    }

    explicit Container(bool withFrameEvents);
    void Bind(const std::type_info& key, const Instance& instance);
    void Cache(const std::type_info& key, const Instance& instance);
    void Enlist(Object* object);
    const Binding* FindBinding(const std::type_info& key);
    const Binding* GuessImplementation(const std::type_info& key);
    /// `asked` is the type that was asked for, `key` the class that stands behind it.
    Instance GetInstance(const std::type_info& key, const std::type_info& asked,
                         std::optional<InstantiationPolicy> policy);
    Object* Construct(const std::type_info& key, const std::type_info& asked);
    std::string PrintPath() const;
    void DisposeServices();

    InstantiationPolicyRegistry _policies;
    Dictionary<std::type_index, Binding> _bindings;
    Dictionary<std::type_index, Instance> _instances;
    List<Object*> _singles;
    List<std::shared_ptr<void>> _injected;
    List<Handle<Object>> _disposables;
    /// The types asked for by the constructions under way, outermost first.
    List<const std::type_info*> _path;
    Handle<FrameEventsHandler> _frameEvents;
};

}  // namespace Code
