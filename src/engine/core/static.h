#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Puts every Static back to its first value and drops all waiting promises and retired objects.
void ResetStatics();

namespace Detail {

class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

protected:
    StaticBase();
    ~StaticBase() = default;

private:
    friend void Engine::ResetStatics();
    virtual void Reset() = 0;

    StaticBase* _next;
};

}  // namespace Detail

/// Mutable state of static duration, reached through `*` and `->`. Only numbers, flags and enumerations take a
/// first value; everything else starts default-constructed.
template <class T>
class Static final : Detail::StaticBase {
    struct NoValue {};
    using First = std::conditional_t<std::is_scalar_v<T>, T, NoValue>;

public:
    Static() = default;
    explicit Static(First first) : _value(first), _first(first) {}

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override {
        if constexpr (std::is_scalar_v<T>) {
            _value = _first;
        } else if constexpr (std::is_move_assignable_v<T>) {
            std::exchange(_value, T());
        } else {
            std::destroy_at(&_value);
            std::construct_at(&_value);
        }
    }

    T _value{};
    [[no_unique_address]] First _first{};
};

}  // namespace Engine
