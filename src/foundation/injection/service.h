#pragma once

#include <initializer_list>
#include <memory>
#include <typeinfo>

#include "foundation/prelude.h"

/// Lets the container build a class, and offer it for the interfaces that follow:
/// `REGISTER_SERVICE(StateFactory, IStateFactory);`. It goes in the class's own .cpp.
#define REGISTER_SERVICE(...) RUN_AT_STARTUP(::Code::Injection::Register<__VA_ARGS__>())

namespace Code {

/// Base of everything that the container builds: controllers, states, systems, conditions.
class Service : public Object {};

/// Whatever the container builds gets the calls of those of these that it implements, in the order of building.
struct ITickable {
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

struct IFixedTickable {
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

struct ILateTickable {
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// Follows the window's focus. Both calls go from the last built to the first.
struct IPausable {
    virtual ~IPausable() = default;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

/// A single service is disposed when the game quits, while the scene and the other services are still there.
struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

enum class InstantiationPolicy {
    Single,     // one instance, owned by the container
    Transient,  // a new one for each request, owned by whoever asked
};

template <class Base>
class IFactory;

/// What the templates of this header stand on.
namespace Injection {

/// Identifies a class, even one that is only forward-declared.
template <class T>
const std::type_info& KeyOf() {
    return typeid(std::remove_cv_t<T>*);
}

/// One of the types that a registered class can be asked for by.
struct Contract {
    const std::type_info* Key;
    void* (*Cast)(Object* object);
};

/// The first contract is the class itself.
void Register(Object* (*construct)(), std::initializer_list<Contract> contracts);
std::shared_ptr<void> Resolve(const std::type_info& key, std::optional<InstantiationPolicy> policy = {});
void* ResolveDependency(const std::type_info& key);

template <class T>
Contract ContractOf() {
    return {&KeyOf<T>(), [](Object* object) -> void* { return dynamic_cast<T*>(object); }};
}

template <class Class, class... Interfaces>
void Register() {
    static_assert((std::is_base_of_v<Interfaces, Class> && ...));
    Register([]() -> Object* { return new Class; }, {ContractOf<Class>(), ContractOf<Interfaces>()...});
}

template <class T>
Ref<T> As(const std::shared_ptr<void>& instance) {
    return Ref<T>(std::static_pointer_cast<T>(instance));
}

struct Dependency {
    template <class T>
    operator T&() const {
        return *static_cast<T*>(ResolveDependency(KeyOf<T>()));
    }
    template <class Base>
    operator IFactory<Base>&() const {
        static IFactory<Base> factory;
        return factory;
    }
};

}  // namespace Injection

/// Fills a field of a service while the container builds it: `TimeProvider& _timeProvider = Inject();`.
/// The class only has to be forward-declared. Anywhere else it throws.
inline Injection::Dependency Inject() {
    return {};
}

/// Gets classes of one family from the container on demand: `IFactory<ICondition>& _conditions = Inject();`.
/// A class that cannot be built is logged and comes back null.
template <class Base>
class IFactory {
public:
    template <std::derived_from<Base> Concrete>
    Ref<Concrete> Resolve(std::optional<InstantiationPolicy> policy = {}) const {
        return Injection::As<Concrete>(Injection::Resolve(Injection::KeyOf<Concrete>(), policy));
    }
};

}  // namespace Code
