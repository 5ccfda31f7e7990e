#pragma once

#include "scripted/scriptable_action.h"

namespace Engine {
class Button;
class Node;
}  // namespace Engine

namespace Code {

/// Finds the element of the interface that an action points at. All records of a kind share one provider.
class IUiDataProvider : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Single;

    virtual Vector2 GetPosition() = 0;
    /// Both are empty when the element has none.
    virtual Handle<Button> GetButton() = 0;
    virtual Handle<Node> GetTransform() = 0;
    /// True when `GetPosition` is a point of the overlay, to be used as it is; otherwise the caller projects the
    /// element's world position through the camera.
    virtual bool GetManualPosition() = 0;

    virtual bool HasAdditionalActionOnTap() { return false; }
    virtual Ref<IScriptableActionData> AdditionalActionOnTap() { return nullptr; }
    /// True when the overlay's blocker must be off for the tap to reach the real control.
    virtual bool GetDisableBlocker() { return false; }
};

struct IUiData : ScriptedRecord<IUiData, IUiDataProvider> {};

template <class T>
using UiDataProvider = ScriptedKind<T>;

}  // namespace Code
