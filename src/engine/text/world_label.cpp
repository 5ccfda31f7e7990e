/*
 * Adds its label to the node on first request, and draws it only while it exists and is enabled.
 */
#include "engine/text/world_label.h"

#include "engine/scene/node.h"

namespace Engine {

Handle<Label> WorldLabel::Label() {
    if (!_label) {
        _label = Self().Add<Engine::Label>();
        _label->FontSize = 1;
        _label->MinFontScale = 1;
    }
    return _label;
}

void WorldLabel::Draw(DrawList& list) {
    if (_label && _label->Enabled()) _label->Draw(list, 1);
}

}  // namespace Engine
