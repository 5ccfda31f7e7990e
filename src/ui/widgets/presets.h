#pragma once

#include "ui/view.h"

/// Placements that a view keeps ready and applies when its state changes.
namespace Code {

struct RectTransformCustomAnchors {
    Handle<Node> RectTransform;
    Vector2 AnchorsMin{0, 0};
    Vector2 AnchorsMax{0, 0};

    void Apply() const { RectTransform->SetAnchors(AnchorsMin, AnchorsMax); }
};

struct TransformPresetData {
    Vector2 Position{0, 0};
    Vector2 Size{0, 0};
    Vector2 Scale{1, 1};

    RECORD(Position, Size, Scale);
};

/// One placement for each element that a view lays out.
struct TransformPreset {
    List<TransformPresetData> Data;

    RECORD(Data);
};

struct RectTransformPreset {
    Handle<Node> RectTransform;
    Vector2 Position{0, 0};
    Vector2 Size{0, 0};
    Vector2 Scale{1, 1};
    bool IsActive = true;
    /// What is shown or hidden, when that is not the rectangle itself.
    Handle<Node> TargetObject;

    void Apply() const;
};

struct PresetsList {
    List<RectTransformPreset> Presets;

    void Apply() const;
};

}  // namespace Code
