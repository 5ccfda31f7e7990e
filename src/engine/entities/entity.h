#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/entities/matcher.h"

namespace Engine {

class EntityContext;

// A misuse of the entity store, with a hint at how to avoid it.
class EntityException : public std::logic_error {
public:
    EntityException(const std::string& message, std::string hint) : logic_error(message), Hint(std::move(hint)) {}

    std::string Hint;
};

// A bag of components, addressed by index. A component's memory stays with the entity, so a reference to one is good
// for as long as `this` is, and replacing one allocates nothing.
class Entity : public Object {
public:
    int CreationIndex() const { return _creationIndex; }
    // A small number that no other living entity of the context has.
    int Slot() const { return _slot; }

    bool Has(int index) const { return _held.Has(index); }
    void SetFlag(int index, bool value);
    void Remove(int index);
    void Destroy();

protected:
    template <class T>
    T& Get(int index) const {
        RequirePresent(index);
        return static_cast<Box<T>&>(*_boxes[index]).Value;
    }

    template <class T>
    void Put(int index, T value) {
        auto& box = BoxToWrite(index);
        if (!box) box = std::make_unique<Box<T>>();
        static_cast<Box<T>&>(*box).Value = std::move(value);
        Hold(index);
    }

    void RequireAbsent(int index) const;

private:
    friend class EntityContext;

    struct AnyBox {
        virtual ~AnyBox() = default;
    };

    template <class T>
    struct Box : AnyBox {
        T Value;
    };

    std::unique_ptr<AnyBox>& BoxToWrite(int index);
    void Hold(int index);
    void RequirePresent(int index) const;
    void RequireWritable() const;
    bool IsInContext() const { return _slot >= 0; }

    EntityContext* _context = nullptr;
    ComponentMask _held;
    std::vector<std::unique_ptr<AnyBox>> _boxes;
    int _creationIndex = -1;
    int _slot = -1;
};

}  // namespace Engine
