#pragma once

#include <typeindex>

#include "foundation/prelude.h"

namespace Code {

/// Plain objects kept for reuse, by class. They come back as they were returned.
class ClassPool {
public:
    template <class T>
    Ref<T> Get() {
        List<std::shared_ptr<void>>& idle = _data[typeid(T)];
        return idle.IsEmpty() ? New<T>() : Ref<T>(std::static_pointer_cast<T>(idle.RemoveLast()));
    }

    template <class T>
    void Return(const Ref<T>& instance) {
        _data[typeid(T)].Add(instance.Pointer());
    }

private:
    Dictionary<std::type_index, List<std::shared_ptr<void>>> _data;
};

}  // namespace Code
