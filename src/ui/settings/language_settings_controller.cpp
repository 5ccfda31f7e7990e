/*
 * Fills the language window with one pooled button per language and applies the language that is
 * tapped. Show builds the list afresh, OnButtonClick moves the selection and switches the
 * language, and Close gives the buttons back once the window has hidden. The _isOpen flag settles
 * what happens when showing and closing overlap.
 */
#include "ui/settings/language_settings_controller.h"

#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "ui/settings/settings_language_view.h"

namespace Code {

REGISTER_SERVICE(LanguageSettingsController);

void LanguageSettingsController::Show() {
    // Buttons can be left from an earlier showing, since a window reopened while it was hiding
    // skips the clean-up in Close.
    RecycleButtons();
    _settingsLanguageView = _sceneObjects.TryGetObject<SettingsLanguageView>();
    for (const std::string& language : Localization::Languages()) {
        // A language listed twice gets one button; a second Set under the same key would lose
        // track of the first, and it would not be recycled.
        if (_buttons.ContainsKey(language)) continue;
        const auto button = _buttons.Set(language, _settingsLanguageView->SpawnButton());
        button->SetState(language == Localization::CurrentLanguage());
        button->Setup(language, SettingsLanguageView::LanguageNameTerm);
        button->OnClick.Connect(this, &LanguageSettingsController::OnButtonClick);
    }
    _settingsLanguageView->OnCloseClick.Connect(this, &LanguageSettingsController::Close);
    _settingsLanguageView->Enable();
    _settingsLanguageView->Show();
    _isOpen = true;
}

void LanguageSettingsController::Close() {
    // The flag is cleared as it is read, so a second Close during the hide does nothing.
    if (!std::exchange(_isOpen, false) || !_settingsLanguageView) return;
    _settingsLanguageView->Hide().Then(this, [this] {
        if (_isOpen) return;  // shown again while it was leaving
        RecycleButtons();
        _settingsLanguageView->Disable();
    });
}

void LanguageSettingsController::OnButtonClick(const std::string& language) {
    // The chosen button is also made unpressable by SetState, and the one chosen before can be
    // pressed again.
    for (const auto& [name, button] : _buttons) button->SetState(name == language);
    Localization::SetLanguage(language);
}

void LanguageSettingsController::RecycleButtons() {
    for (const auto& button : _buttons.Values()) ObjectPool::Recycle(button);
    _buttons.Clear();
}

}  // namespace Code
