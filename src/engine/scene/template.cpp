/*
 * Keeps template builders in a table by key and runs the matching one on a new node for each copy
 * asked for.
 */
#include "engine/scene/template.h"

#include "engine/core/dictionary.h"

namespace Engine::Templates {
namespace {

Dictionary<std::string, Builder>& Builders() {
    static Dictionary<std::string, Builder> builders;
    return builders;
}

}  // namespace

void Register(const std::string& key, Builder build) {
    // A second builder under a key throws instead of replacing the first.
    if (!Builders().TryAdd(key, std::move(build))) throw std::logic_error("Two templates have the key " + key);
}

bool Contains(const std::string& key) {
    return Builders().ContainsKey(key);
}

List<std::string> Keys() {
    List<std::string> keys = Builders().Keys();
    keys.Sort();
    return keys;
}

Node& Instantiate(const std::string& key, Handle<Node> parent, bool active) {
    const Builder* build = Builders().Find(key);
    if (!build) throw std::out_of_range("There is no template \"" + key + "\"");
    return Node::Build(key, parent, [&](Node& node) {
        (*build)(node);
        // Switched off inside the build callback, before the node counts as whole, so its
        // behaviours do not wake.
        if (!active) node.SetActive(false);
    });
}

}  // namespace Engine::Templates
