#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/errors.h"

namespace Engine {

/// Names one life in the table of all lives. A slot's generation moves on when its life ends.
struct LifeId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    /// The life that never ends. The default value is one that never began.
    static constexpr LifeId Forever() { return {0, 1}; }
    bool IsAlive() const { return Generations[Slot] == Generation; }
    bool operator==(const LifeId&) const = default;

    static const uint32_t* Generations;
};

/// A span of time that callbacks can be tied to: one visit of a screen, one attempt, one use of a pooled view.
/// It is the engine's means of cancellation.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    /// Drops everything that was tied to this lifetime.
    void End();
    /// Ends it and begins a new one.
    void Renew();
    LifeId Id() const { return _id; }
    bool IsAlive() const { return _id.IsAlive(); }

    /// How many lifetimes, and so objects, are running; for finding leaks.
    static int Count();
    /// The running lifetimes by the class of the object that has each, and under "" those that belong to no object
    /// (a node's current use, a visit of a screen); for telling which kind of object grows.
    static std::map<std::string, int> Census();

private:
    LifeId _id;
};

/// Base of everything that handles point at and that owns callbacks or coroutines. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();

    LifeId Life() const { return _lifetime.Id(); }
    bool IsAlive() const { return _lifetime.IsAlive(); }

    /// Ends the object's life at once and frees it when the frame is over, so that running calls keep a valid `this`.
    static void Retire(Object* object);
    /// Frees the retired objects. Only for the frame loop, with no game code on the stack.
    static void FreeRetired();

protected:
    /// For pooled objects: all handles to it go dead, and new ones can be taken.
    void EndLife() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

/// A checked pointer to an object owned elsewhere. It tests false once the object is destroyed, and using it then
/// throws. T only has to be complete where a handle is made from the object itself.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->Life() : LifeId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Get()), _life(other.Life()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowNullReference(typeid(T*));
        return *_object;
    }

    /// The object, or null when it is gone.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    /// The same object as a U; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    LifeId Life() const { return _life; }

    bool operator==(const Handle& other) const { return _life == other._life; }
    bool operator==(std::nullptr_t) const { return !_life.IsAlive(); }

private:
    T* _object = nullptr;
    LifeId _life;
};

/// A shared pointer that throws when a null one is used. Made by New().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Pointer()) {}

    explicit operator bool() const { return _pointer.get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_pointer.get()) ThrowNullReference(typeid(T*));
        return *_pointer.get();
    }

    T* Get() const { return _pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return _pointer; }
    /// The same object as a U; null when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(_pointer));
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<T> _pointer;
};

namespace Detail {
/// Puts an object under shared ownership; it is retired when its last Ref goes.
std::shared_ptr<Object> Share(Object* object);
}  // namespace Detail

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        T* object = new T(std::forward<Args>(args)...);
        return Ref<T>(std::shared_ptr<T>(Detail::Share(object), object));
    } else {
        return Ref<T>(std::shared_ptr<T>(new T(std::forward<Args>(args)...)));
    }
}

/// Another Ref to an object that New() made, as in `RefTo(this)`; null for any other object.
template <class T>
Ref<T> RefTo(T* object) {
    const auto shared = object->weak_from_this().lock();
    return shared ? Ref<T>(std::shared_ptr<T>(shared, object)) : nullptr;
}

/// Whom a callback belongs to: an object, a Lifetime, or nullptr for nobody. The callback is dropped with its owner.
class Owner {
public:
    Owner(std::nullptr_t = nullptr) {}
    Owner(const Object* object) : _life(object ? object->Life() : LifeId{}), _object(object) {}
    Owner(const Object& object) : Owner(&object) {}
    Owner(const Lifetime& lifetime) : _life(lifetime.Id()) {}
    template <class T>
    Owner(const Handle<T>& handle) : _life(handle.Life()) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(dynamic_cast<const Object*>(ref.Get())) {}

    bool IsAlive() const { return _life.IsAlive(); }
    LifeId Life() const { return _life; }
    bool operator==(const Owner& other) const { return _life == other._life; }

private:
    friend class KeptOwner;
    LifeId _life = LifeId::Forever();
    const Object* _object = nullptr;
};

/// The owner of work in progress. A shared object stays alive until that work is done.
class KeptOwner {
public:
    KeptOwner(const Owner& owner);
    KeptOwner(const KeptOwner&);
    KeptOwner& operator=(const KeptOwner&);
    ~KeptOwner();

    bool IsAlive() const { return _life.IsAlive(); }

private:
    LifeId _life;
    std::shared_ptr<const Object> _kept;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    size_t operator()(const Engine::Handle<T>& handle) const { return handle.Life().Slot; }
};

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return reinterpret_cast<size_t>(ref.Get()); }
};
