/*
 * Collects the views that register at startup and lists them by scene root; nothing is built until
 * a caller runs an entry's Build.
 */
#include "foundation/scenes/scene_view.h"

namespace Code::SceneViews {
namespace {

List<Entry>& Entries() {
    // Made on first use, because registrations from other .cpp files may run before this file's
    // own globals are ready.
    static List<Entry> entries;
    return entries;
}

List<Finder>& Finders() {
    static List<Finder> finders;
    return finders;
}

}  // namespace

void Register(const Entry& entry) {
    Entries().Add(entry);
}

void RegisterNested(Finder find) {
    Finders().Add(find);
}

List<Entry> Under(SceneRoot root) {
    List<Entry> entries = Entries().Where([root](const Entry& entry) { return entry.Root == root; });
    entries.SortBy([](const Entry& entry) { return std::pair(entry.Order, entry.Name); });
    return entries;
}

List<Handle<Behaviour>> FindNested(Node& scene) {
    return Finders().Select([&](Finder find) { return find(scene); });
}

}  // namespace Code::SceneViews
