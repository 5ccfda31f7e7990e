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

}  // namespace

void DrawnBranch::Forget() {
    _entries = {};
    _parts = {};
    _open = {};
    _branchVersion.reset();
}

// Depth first, each node before its children, as the nodes are drawn.
void DrawnBranch::Collect(const Node& node, const Canvas* ownCanvas) {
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
                        .HasChildren = !node.Children().IsEmpty()});
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const Handle<Canvas> canvas = child->Get<Canvas>();
        if (!canvas || canvas->Enabled()) Collect(*child, canvas.Get());
    }
    _entries[index].End = static_cast<std::uint32_t>(_entries.size());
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
        _entries.clear();
        _parts.clear();
        Collect(root, nullptr);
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
