#include "views/level/boosters/boosters_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(BoostersView, SceneRoot::Game, Layers::Level);

void BoostersView::Build() {
    Panel = Kit::Group(this, "Panel").Fill();
    ButtonRow = Kit::Group(Panel, "Buttons").Size(Theme::ContentWidth, 200).Bottom(140);
}

}  // namespace Code
