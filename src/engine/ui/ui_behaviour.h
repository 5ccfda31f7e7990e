#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class DrawList;

enum class Axis { Horizontal, Vertical };

/// The index of that axis in a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// The kinds of part that the layout looks for at every node it settles, as bits: a part carries those it is, so that a
/// walk tells them apart by a look at its flags. A cast that fails costs far more, and most parts fail most of them.
struct PartKinds {
    static constexpr std::uint8_t Fitter = 1;
    static constexpr std::uint8_t Element = 2;
    static constexpr std::uint8_t Group = 4;
    static constexpr std::uint8_t LinearGroup = 8;
    static constexpr std::uint8_t Label = 16;
    /// One that draws, or acts around the drawing of its node's children: a part that overrides `Draw`,
    /// `BeforeChildren` or `AfterChildren` must carry it, as the canvas asks no other part to draw.
    static constexpr std::uint8_t Draws = 32;
};

/// The kind bit of a class of part, for those that have one. It is the class's own, and not its subclasses': a part
/// with the bit is one of that class or of a subclass.
template <class T>
inline constexpr std::uint8_t PartKindOf = 0;

/// A building block of the interface. The canvas above it asks it to draw and to say whether a touch lands on it.
/// Points are in the node's own space.
class UiBehaviour : public Behaviour {
public:
    UiBehaviour() { MarkAsUiPart(); }

    std::uint8_t Kinds() const { return _kinds; }

    /// `alpha` is what the canvas groups above leave of it.
    virtual void Draw(DrawList&, float /*alpha*/) {}
    virtual void BeforeChildren(DrawList&) {}
    virtual void AfterChildren(DrawList&) {}

    virtual bool Catches(Vector2 /*point*/) const { return false; }
    /// The rectangle outside of which `Catches` is false, or none where it catches nowhere: an override of the one
    /// overrides the other.
    virtual std::optional<Rect> CatchArea() const { return std::nullopt; }
    virtual bool LetsChildrenCatch(Vector2 /*point*/) const { return true; }

    /// The length that its content asks for.
    virtual float Preferred(Axis) const { return 0; }

protected:
    void MarkKind(std::uint8_t kind) { _kinds |= kind; }

private:
    std::uint8_t _kinds = 0;
};

}  // namespace Engine
