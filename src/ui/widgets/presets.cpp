/*
 * Applies stored placements in list order, so the later of two for one node wins.
 */
#include "ui/widgets/presets.h"

namespace Code {

void RectTransformPreset::Apply() const {
    (TargetObject ? TargetObject : RectTransform)->SetActive(IsActive);
    // A preset that hides leaves the old placement untouched.
    if (IsActive) RectTransform->SetAnchoredPosition(Position).SetSizeDelta(Size).SetLocalScale(Scale);
}

void PresetsList::Apply() const {
    for (const RectTransformPreset& preset : Presets) preset.Apply();
}

}  // namespace Code
