#pragma once

#include "engine/core/function.h"
#include "engine/core/record.h"
#include "engine/scene/behaviour.h"

/// Files a view's `Build()` as the template whose key is the view's class name.
#define REGISTER_TEMPLATE(View) REGISTER_TEMPLATE_AS(View, ::Engine::NameOf<View>(), [](View& view) { view.Build(); })

/// Files a variant: `REGISTER_TEMPLATE_AS(CardView, "ReefCard", [](CardView& view) { view.Build(Reef); });`
#define REGISTER_TEMPLATE_AS(View, key, ...) RUN_AT_STARTUP(::Engine::Templates::Register<View>(key, __VA_ARGS__))

namespace Engine {

/// The table of all templates, by asset key.
namespace Templates {

/// Fills a new node, as for Node::Build().
using Builder = Action<Node&>;

void Register(const std::string& key, Builder build);
bool Contains(const std::string& key);
List<std::string> Keys();
/// Builds a copy. Its behaviours wake once it is whole, if it is active. Throws for an unknown key.
Node& Instantiate(const std::string& key, Handle<Node> parent = nullptr, bool active = true);

template <class View, class Build>
void Register(const std::string& key, Build build) {
    Register(key, [build](Node& node) { build(node.Add<View>()); });
}

}  // namespace Templates

/// Names a template whose root carries a T. It is a small value, stored in configs as its key.
template <class T>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(std::string key) : _key(std::move(key)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Template(const Template<U>& other) : _key(other.Key()) {}

    /// The one that REGISTER_TEMPLATE(T) filed.
    static Template Default() { return Template(NameOf<T>()); }

    const std::string& Key() const { return _key; }
    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const Template&) const = default;

    T& Instantiate(Handle<Node> parent = nullptr, bool active = true) const {
        return *Templates::Instantiate(_key, parent, active).template Get<T>();
    }

private:
    std::string _key;
};

/// Builds a view that is a fixed part of another, passing the arguments to its `Build()`.
template <class View, class... Args>
View& AddView(Node& parent, Args&&... args) {
    Node& node =
        Node::Build(NameOf<View>(), parent, [&](Node& fresh) { fresh.Add<View>().Build(std::forward<Args>(args)...); });
    return *node.Get<View>();
}

}  // namespace Engine
