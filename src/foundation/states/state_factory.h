#pragma once

#include "foundation/states/state.h"

namespace Code {

/// Where state machines get their state objects.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    template <std::derived_from<IExitable> State>
    Ref<State> GetState() {
        return Injection::As<State>(GetState(Injection::KeyOf<State>()));
    }

private:
    virtual std::shared_ptr<void> GetState(const std::type_info& key) = 0;
};

/// Has the container build each state on its first entry.
class StateFactory : public Service, public IStateFactory {
    std::shared_ptr<void> GetState(const std::type_info& key) override;
};

}  // namespace Code
