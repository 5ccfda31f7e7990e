#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// One language, in its own words.
class LanguageSelectButton : public Behaviour {
public:
    /// Raised with the language.
    Event<std::string> OnClick;

    void Build();

    void Setup(const std::string& language, std::string_view languageTerm);
    void SetState(bool isSelected);

private:
    void Awake() override;

    Handle<Kit::PushButton> _button;
    std::string _code;
};

/// The list of languages, above the settings.
class SettingsLanguageView : public PopupWindow {
public:
    /// In each language, that language's name.
    static constexpr const char* LanguageNameTerm = "language.name";

    Event<> OnCloseClick;

    void Build();
    Handle<LanguageSelectButton> SpawnButton();

private:
    Handle<Node> _contentLayoutTransform;
};

}  // namespace Code
