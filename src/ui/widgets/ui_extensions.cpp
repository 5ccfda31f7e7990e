/*
 * Maps tabs to functions that find their windows in a scene.
 */
#include "ui/widgets/ui_extensions.h"

#include "states/game/meta_state_payload.h"

namespace Code::UiExtensions {
namespace {

Dictionary<MetaStateType, TargetViewFinder>& TargetViews() {
    // Views register at startup from their own .cpp files, so the table is made on first use,
    // whichever of them comes first.
    static Dictionary<MetaStateType, TargetViewFinder> views;
    return views;
}

}  // namespace

Handle<UiWindow> GetTargetView(MetaStateType tab, const SceneObjectContainer& scene) {
    if (const TargetViewFinder* find = TargetViews().Find(tab)) return (*find)(scene);
    if (tab == MetaStateType::TutorialLevel) return nullptr;
    throw std::out_of_range("This screen is no tab");
}

void RegisterTargetView(MetaStateType tab, TargetViewFinder find) {
    TargetViews().Set(tab, find);
}

}  // namespace Code::UiExtensions
