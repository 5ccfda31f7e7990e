#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Node;
class UiBehaviour;

/// What a canvas draws, in the order it draws it: the nodes of its branch on show and their parts, kept while the
/// branch stays as it is. A frame then walks one array instead of the nodes' lists of children and behaviours, and
/// touches only the nodes and parts that draw. What changes without a change to the branch is read as it is drawn:
/// a group's alpha, a node's scale, and whether a canvas inside takes a place of its own.
class DrawnBranch {
public:
    void Draw(const Node& root, DrawList& list, float alpha);
    /// Whether the branch, as it was when last drawn and still is, holds no part that draws: a canvas that only holds
    /// others, or whose views are all away, then draws nothing without first asking whether it is on show.
    bool IsKnownEmpty(const Node& root) const;
    /// Lets go of the memory, for a canvas that stops drawing.
    void Forget();

private:
    struct Entry {
        const Node* Node;
        const CanvasGroup* Group;
        /// The canvas on a node inside the root's: while it has its own place, it draws its branch itself.
        const Canvas* OwnCanvas;
        std::uint32_t FirstPart;
        /// The entry after the node's branch.
        std::uint32_t End;
        std::uint16_t PartCount;
        bool HasChildren;
        /// The node's branch version when it was collected: while it stays the same, so does all of its branch.
        unsigned Version;
    };
    /// A node whose parts have been asked to draw before its children, and are yet to be told that they are done.
    struct Open {
        std::uint32_t Index;
        float Alpha;
    };

    /// `previous` is the node's entry in the list collected before, if it had one.
    void Collect(const Node& node, const Canvas* ownCanvas, std::optional<std::uint32_t> previous);
    /// Takes the branch of an entry collected before as it was.
    void Reuse(std::uint32_t previous);
    /// The entry collected before of a child, looked for among the next few children's entries from `cursor`, short of
    /// `end`; `cursor` moves past it when found.
    std::optional<std::uint32_t> FindPrevious(const Node& child, std::uint32_t& cursor, std::uint32_t end) const;
    std::span<UiBehaviour* const> PartsOf(const Entry& entry) const;
    /// Tells the parts of the nodes whose branches end before `index` that their children are drawn.
    void CloseUpTo(std::uint32_t index, DrawList& list);

    std::vector<Entry> _entries;
    std::vector<UiBehaviour*> _parts;
    /// The last lists but one, read while the branch is collected anew: most of a branch stays as it was when a node
    /// in it changes, and what stayed is copied rather than walked again.
    std::vector<Entry> _previousEntries;
    std::vector<UiBehaviour*> _previousParts;
    std::vector<Open> _open;
    std::optional<unsigned> _branchVersion;
};

}  // namespace Engine
