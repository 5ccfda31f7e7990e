#pragma once

#include "foundation/injection/service.h"

namespace Code {

class LanguageSelectButton;
class SceneObjectContainer;
class SettingsLanguageView;

/// Runs the language window. A choice takes effect at once, and the window stays open.
class LanguageSettingsController : public Service {
public:
    void Show();
    /// Does nothing while the window is not up.
    void Close();
    /// Up, and not on its way out.
    bool IsOpen() const { return _isOpen; }

private:
    void OnButtonClick(const std::string& language);
    void RecycleButtons();

    SceneObjectContainer& _sceneObjects = Inject();

    Handle<SettingsLanguageView> _settingsLanguageView;
    Dictionary<std::string, Handle<LanguageSelectButton>> _buttons;
    bool _isOpen = false;
};

}  // namespace Code
