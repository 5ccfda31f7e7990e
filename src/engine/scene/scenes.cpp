/*
 * Keeps scene builders in a table by key and, on loading one, clears the old scene, builds the new
 * root and announces it.
 */
#include "engine/scene/scenes.h"

#include "engine/core/dictionary.h"
#include "engine/core/static.h"

namespace Engine::Scenes {
namespace {

Static<Handle<Node>> ActiveRoot;
Static<Event<Handle<Node>>> Loaded;

Dictionary<std::string, Action<Node&>>& Builders() {
    static Dictionary<std::string, Action<Node&>> builders;
    return builders;
}

}  // namespace

void Register(const std::string& key, Action<Node&> build) {
    Builders().Set(key, std::move(build));
}

bool Contains(const std::string& key) {
    return Builders().ContainsKey(key);
}

List<std::string> Keys() {
    return Builders().Keys();
}

Node& Load(const std::string& key) {
    if (!Contains(key)) throw std::out_of_range("There is no scene \"" + key + "\"");
    // The children are copied first, because destroying a node may change the collection being
    // walked.
    for (Node* node : List(Node::World().Children())) {
        if (!node->Persistent) node->Destroy();
    }
    // The root becomes the active one before its builder runs, so code called during the build can
    // already ask for it.
    Node& root = Node::Build(key, nullptr, [&](Node& fresh) {
        *ActiveRoot = fresh;
        Builders().At(key)(fresh);
    });
    Loaded->Raise(root);
    return root;
}

Handle<Node> Active() {
    return *ActiveRoot;
}

Event<Handle<Node>>& OnLoaded() {
    return *Loaded;
}

}  // namespace Engine::Scenes
