#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// One text drawn by all the labels at and below its node, such as a face and its shadow copies. The first is the
/// main one. Add it once the labels are there: `Kit::Text(...).With<ZelvoTextUI>()`.
class ZelvoTextUI : public UiBehaviour {
public:
    bool AutoSetOutlineColor = false;
    /// What the main label's underlay is set to on waking, if `AutoSetOutlineColor` says so.
    Color OutlineColor;

    Label& MainLabel() const;

    void SetText(std::string_view text) const;
    void SetTranslation(std::string_view term) const;
    void SetAlpha(float alpha) const;
    Tween Fade(float alpha, float duration) const;

    int Lines() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    Material& FontMaterial() const;
    void SetOutlineColor(Color color) const;

private:
    void Awake() override;
    const List<Handle<Label>>& Texts() const;

    mutable List<Handle<Label>> _texts;
};

/// Gives the label on its node an underlay colour when it wakes.
class TextOutlineColor : public UiBehaviour {
public:
    Engine::Color Color;

private:
    void Awake() override;
};

}  // namespace Code
