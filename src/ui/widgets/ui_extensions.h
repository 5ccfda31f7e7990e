#pragma once

#include "engine/ui/graphic.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/prelude.h"

/// Makes a view of the main scene the window of a tab, from the view's own .cpp:
/// `REGISTER_TAB_VIEW(GalleryView, MetaStateType::Gallery);`. A view may stand for several tabs.
#define REGISTER_TAB_VIEW(View, tab) RUN_AT_STARTUP(::Code::UiExtensions::RegisterTargetView<View>(tab))

namespace Code {
class UiWindow;
enum class MetaStateType;
}  // namespace Code

namespace Code::UiExtensions {

inline void SetFade(Graphic& graphic, float alpha) {
    graphic.Color.A = Clamp01(alpha);
}

/// Still moving, but slower than the limit.
constexpr bool IsVelocityLessThan(float velocity, float limit) {
    return velocity != 0 && -limit < velocity && velocity < limit;
}

/// The window of a tab; empty when it has none.
Handle<UiWindow> GetTargetView(MetaStateType tab, const SceneObjectContainer& scene);

using TargetViewFinder = Handle<UiWindow> (*)(const SceneObjectContainer& scene);
void RegisterTargetView(MetaStateType tab, TargetViewFinder find);

template <class View>
void RegisterTargetView(MetaStateType tab) {
    RegisterTargetView(
        tab, [](const SceneObjectContainer& scene) -> Handle<UiWindow> { return scene.TryGetObject<View>(); });
}

}  // namespace Code::UiExtensions
