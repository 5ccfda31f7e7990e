#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "pictures/image.h"
#include "support/errors.h"

namespace Bake {

/// Which sides of a picture its art runs into. A side that the art covers from end to end, as a ground or a sky
/// does, is a picture that fills its frame; a side that it covers only in part is one that a subject touches or
/// crosses, and that shows the subject cut off there.
struct EdgeCut {
    bool Top = false, Right = false, Bottom = false, Left = false;

    bool Any() const { return Top || Right || Bottom || Left; }
    std::string Sides() const;
};

EdgeCut FindEdgeCut(const Image& image);

/// Gathers the pictures that come out cut, from any thread, and reports them all at the end of the bake.
class EdgeCuts {
public:
    void Add(const Place& place, const std::string& key, const std::string& sides);
    /// Throws, naming each picture and its sides, when there were any.
    void Check() const;

private:
    mutable std::mutex _lock;
    std::vector<std::string> _found;
};

}  // namespace Bake
