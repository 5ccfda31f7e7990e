#include "engine/ui/drawn_branch.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

// The nodes and parts lie apart on the heap: each entry's are asked for a few entries before its turn.
constexpr std::size_t LookAhead = 6;

// How many of a parent's old children are looked through for a child's entry before it is collected afresh.
constexpr std::uint32_t SearchSpan = 8;

}  // namespace

void DrawnBranch::Forget() {
    _entries = {};
    _parts = {};
    _previousEntries = {};
    _previousParts = {};
    _open = {};
    _branchVersion.reset();
}

// Depth first, each node before its children, as the nodes are drawn. A node's branch version changes with any change
// in its branch, and never comes back to a value it had: a node made since, even where a freed one lay, has another.
void DrawnBranch::Collect(const Node& node, const Canvas* ownCanvas, std::optional<std::uint32_t> previous) {
    if (previous && _previousEntries[*previous].Version == node.BranchVersion()) return Reuse(*previous);
    const auto index = static_cast<std::uint32_t>(_entries.size());
    const auto firstPart = static_cast<std::uint32_t>(_parts.size());
    const CanvasGroup* group = nullptr;
    for (Behaviour* behaviour : node.Behaviours()) {
        if (!behaviour->Enabled() || !behaviour->IsUiPart()) continue;
        auto* part = static_cast<UiBehaviour*>(behaviour);
        if (!group) group = dynamic_cast<const CanvasGroup*>(part);
        // Most parts only lay out or take touches: the walk need not read them.
        if (part->Kinds() & PartKinds::Draws) _parts.push_back(part);
    }
    _entries.push_back({.Node = &node,
                        .Group = group,
                        .OwnCanvas = ownCanvas,
                        .FirstPart = firstPart,
                        .End = 0,
                        .PartCount = static_cast<std::uint16_t>(_parts.size() - firstPart),
                        .HasChildren = !node.Children().IsEmpty(),
                        .Version = node.BranchVersion()});
    std::uint32_t cursor = previous ? *previous + 1 : 0;
    const std::uint32_t end = previous ? _previousEntries[*previous].End : 0;
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const Handle<Canvas> canvas = child->Get<Canvas>();
        if (!canvas || canvas->Enabled()) Collect(*child, canvas.Get(), FindPrevious(*child, cursor, end));
    }
    _entries[index].End = static_cast<std::uint32_t>(_entries.size());
}

// The children keep their order unless their parent's changes, and so the search mostly finds a child's entry first.
// It looks only a few entries on: a child made since, or moved from far along, is collected afresh, and the cursor
// stays where it was, so that neither a parent whose children were all replaced nor one child moved to the front costs
// a search through all the old ones.
std::optional<std::uint32_t> DrawnBranch::FindPrevious(const Node& child, std::uint32_t& cursor,
                                                       std::uint32_t end) const {
    for (std::uint32_t index = cursor, looked = 0; index < end && looked < SearchSpan;
         index = _previousEntries[index].End, ++looked) {
        if (_previousEntries[index].Node != &child) continue;
        cursor = _previousEntries[index].End;
        return index;
    }
    return std::nullopt;
}

void DrawnBranch::Reuse(std::uint32_t previous) {
    const auto index = static_cast<std::uint32_t>(_entries.size());
    const auto firstPart = static_cast<std::uint32_t>(_parts.size());
    const Entry& first = _previousEntries[previous];
    const Entry& last = _previousEntries[first.End - 1];
    _parts.insert(_parts.end(), _previousParts.begin() + first.FirstPart,
                  _previousParts.begin() + last.FirstPart + last.PartCount);
    for (std::uint32_t at = previous; at < first.End; ++at) {
        Entry entry = _previousEntries[at];
        entry.FirstPart = entry.FirstPart - first.FirstPart + firstPart;
        entry.End = entry.End - previous + index;
        _entries.push_back(entry);
    }
}

bool DrawnBranch::IsKnownEmpty(const Node& root) const {
    return _parts.empty() && _branchVersion == root.BranchVersion();
}

std::span<UiBehaviour* const> DrawnBranch::PartsOf(const Entry& entry) const {
    return std::span(_parts).subspan(entry.FirstPart, entry.PartCount);
}

void DrawnBranch::CloseUpTo(std::uint32_t index, DrawList& list) {
    while (!_open.empty() && _entries[_open.back().Index].End <= index) {
        const Entry& entry = _entries[_open.back().Index];
        _open.pop_back();
        for (UiBehaviour* part : PartsOf(entry)) part->AfterChildren(list);
    }
}

void DrawnBranch::Draw(const Node& root, DrawList& list, float alpha) {
    if (_branchVersion != root.BranchVersion()) {
        std::swap(_entries, _previousEntries);
        std::swap(_parts, _previousParts);
        _entries.clear();
        _parts.clear();
        const bool hasRoot = !_previousEntries.empty() && _previousEntries.front().Node == &root;
        Collect(root, nullptr, hasRoot ? std::optional<std::uint32_t>(0) : std::nullopt);
        _branchVersion = root.BranchVersion();
    }
    _open.clear();
    const auto count = static_cast<std::uint32_t>(_entries.size());
    for (std::uint32_t index = 0; index < count;) {
        if (index + LookAhead < count) {
            const Entry& ahead = _entries[index + LookAhead];
            ahead.Node->Prefetch();
            const std::span<UiBehaviour* const> aheadParts =
                PartsOf(ahead).first(std::min<std::size_t>(ahead.PartCount, 2));
            for (const UiBehaviour* part : aheadParts) {
                // A part's flags and what it draws with lie in its first lines.
                __builtin_prefetch(part);
                __builtin_prefetch(reinterpret_cast<const char*>(part) + 64);
                __builtin_prefetch(reinterpret_cast<const char*>(part) + 128);
            }
        }
        const Entry& entry = _entries[index];
        const float shown = (_open.empty() ? alpha : _open.back().Alpha) * (entry.Group ? entry.Group->Alpha : 1);
        const Vector2 scale = entry.Node->LocalScale();
        const bool isDrawn =
            !(entry.OwnCanvas && entry.OwnCanvas->OverrideSorting) && shown > 0 && scale.x != 0 && scale.y != 0;
        if (!isDrawn) {
            index = entry.End;
        } else {
            const std::span<UiBehaviour* const> parts = PartsOf(entry);
            for (UiBehaviour* part : parts) part->Draw(list, shown);
            if (entry.HasChildren) {
                for (UiBehaviour* part : parts) part->BeforeChildren(list);
                _open.push_back({index, shown});
            }
            ++index;
        }
        CloseUpTo(index, list);
    }
}

}  // namespace Engine
