#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ui/ui_behaviour.h"

namespace Engine {

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// How a node takes part in its parent's layout group.
class LayoutElement final : public UiBehaviour {
public:
    LayoutElement() { MarkKind(PartKinds::Element); }

    bool IgnoreLayout = false;
    /// Its share of the room that a row or column has left. With 0 it keeps its own size.
    float Flexible = 0;
};

/// Places its node's active children, anchored to the top left. While it is enabled and on show it does so whenever
/// they or their sizes change, and otherwise leaves them alone, so that they can be animated.
class LayoutGroup : public UiBehaviour {
public:
    LayoutGroup() { MarkKind(PartKinds::Group); }

    Engine::Padding Padding;
    /// Where the children gather: (0, 0) is the bottom left, (1, 1) the top right.
    Vector2 ChildAlignment{0.5f, 0.5f};

    float PreferredWidth() const { return Preferred(Axis::Horizontal); }
    float PreferredHeight() const { return Preferred(Axis::Vertical); }

    /// Lays out now, from the innermost child outward, even while disabled or hidden.
    void Rebuild();
    bool ArrangeIfChanged();

protected:
    virtual void Arrange() = 0;
    virtual uint64_t SettingsHash() const = 0;

private:
    uint64_t Signature() const;

    uint64_t _arranged = 0;
};

/// A row or a column. A child anchored to stretch across it is made as broad as the padding allows.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(Axis direction) : Direction(direction) { MarkKind(PartKinds::LinearGroup); }

    const Axis Direction;
    float Spacing = 0;
    bool ReverseArrangement = false;

    float Preferred(Axis axis) const override;

private:
    void Arrange() override;
    uint64_t SettingsHash() const override;
    void ShareSpareRoom();
    void PlaceAcross(Node& child) const;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing{0, 0};
    /// The number of columns.
    int ConstraintCount = 1;
    /// Aligns a short last row by `ChildAlignment` instead of starting it in the first column.
    bool AlignLastRow = false;

    float Preferred(Axis axis) const override;

private:
    void Arrange() override;
    uint64_t SettingsHash() const override;
};

/// Marks a node that a layout of the game's own sizes to the words in it, whatever their language, as a row of tabs
/// does. The words below it need no room for another language's.
class SizedByItsText final : public UiBehaviour {};

/// Sizes its node to what the label or layout group on it prefers.
class ContentSizeFitter final : public UiBehaviour {
public:
    ContentSizeFitter() { MarkKind(PartKinds::Fitter); }

    bool FitWidth = false;
    bool FitHeight = false;
    Vector2 MinSize{0, 0};
    Vector2 MaxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    /// Says whether the size changed.
    bool Fit();
};

/// The groups and fitters below a root canvas that no disabled canvas hides, kept while its branch stays as it is.
template <>
inline constexpr std::uint8_t PartKindOf<LayoutElement> = PartKinds::Element;
template <>
inline constexpr std::uint8_t PartKindOf<LayoutGroup> = PartKinds::Group;
template <>
inline constexpr std::uint8_t PartKindOf<LinearLayoutGroup> = PartKinds::LinearGroup;
template <>
inline constexpr std::uint8_t PartKindOf<ContentSizeFitter> = PartKinds::Fitter;

class ShownLayouts {
public:
    struct Entry {
        ContentSizeFitter* Fitter;
        LayoutGroup* Group;
    };

    void Settle(Node& root);

private:
    std::vector<Entry> _entries;
    unsigned _branchVersion = 0;
};

namespace Layout {

/// Settles the enabled groups and fitters at and below a node now, rather than at the end of the frame.
void Refresh(Node& node);

}  // namespace Layout
}  // namespace Engine
