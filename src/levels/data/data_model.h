#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Sprite;
}

namespace Code {

/// Base of every data asset that is loaded, and referred to, by its id. An asset that names no id gets its key.
struct DataModel {
    virtual ~DataModel() = default;

    std::string id;
    /// The key of the asset it was read from, which it cannot name otherwise: analytics know it by this.
    std::string name;

    RECORD(id);

    const std::string& ID() const { return id; }
};

/// A data asset that has a picture to stand for it.
struct IRenderable {
    virtual ~IRenderable() = default;
    virtual Sprite Icon() const = 0;
};

}  // namespace Code
