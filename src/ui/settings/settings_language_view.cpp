/*
 * Holds the language window and the button that stands for one language in it. SpawnButton takes a
 * button from the pool into the window's column; the caller then sets it up, listens to it and
 * recycles it. A press travels from the inner button to OnClick together with the language code.
 */
#include "ui/settings/settings_language_view.h"

#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LanguageSelectButton);
// Ten above the layer that the settings window uses, so that this one covers it.
REGISTER_SCENE_VIEW(SettingsLanguageView, SceneRoot::Master, Layers::Popups + 10);

void LanguageSelectButton::Build() {
    _button = Kit::SmallButton(Kit::Place(this).Size(720, Kit::SmallButtonHeight), "Language").Fill();
}

void LanguageSelectButton::Awake() {
    // The code is read at the moment of the press, so a reused button raises the language of its
    // latest Setup.
    _button->OnClick.Connect(this, [this] { OnClick.Raise(_code); });
}

void LanguageSelectButton::Setup(const std::string& language, std::string_view languageTerm) {
    _code = language;
    // Translated into the button's own language rather than the current one, so the caption stays
    // right when the player switches.
    _button->Caption->SetText(Localization::TranslateInto(languageTerm, language));
}

void LanguageSelectButton::SetState(bool isSelected) {
    _button->SetTone(isSelected ? Theme::Blue : Theme::Mist);
    // The current language cannot be pressed, so it is not applied a second time.
    _button->Interactable = !isSelected;
}

void SettingsLanguageView::Build() {
    const auto popup = BuildPopup(840);
    Kit::Title(popup, "settings.language");
    _contentLayoutTransform = Kit::Column(popup, 20);
    Kit::CloseButton(popup)->OnClick.Connect(this, OnCloseClick);
    popup.BackgroundButton()->OnClick.Connect(this, OnCloseClick);
}

Handle<LanguageSelectButton> SettingsLanguageView::SpawnButton() {
    return ObjectPool::Spawn(Template<LanguageSelectButton>::Default(), _contentLayoutTransform);
}

}  // namespace Code
