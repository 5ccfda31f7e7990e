#pragma once

#include "foundation/prelude.h"

namespace Code {

struct UserConsentLanguage {
    std::string languageIso;
    std::string GDPRHeader;
    /// The title of the window reopened from the settings, where a returning player is not being welcomed.
    std::string GDPRSettingsHeader;
    std::string GDPRDescription;  ///< Holds "<companyname>".
    std::string GDPRAcceptButton;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    RECORD(languageIso, GDPRHeader, GDPRSettingsHeader, GDPRDescription, GDPRAcceptButton, GDPRTermsButton,
           GDPRPrivacyButton);
};

/// The consent window's own texts, which follow the device's language rather than the game's. Arabic and Hebrew stay
/// in reading order: labels join the letters and lay them out from right to left.
class UserConsentLocalization {
public:
    List<UserConsentLanguage> languages;
    RECORD(languages);

    /// Takes the entry for the code, else one for its base language, else English, else the first.
    void SetLanguage(std::string_view code);
    /// The device's language and country, such as "pt-br".
    std::string GetLanguageIso() const;
    std::string GetCurrentLanguage() const { return GetLanguageIso(); }

    bool GetIsHindi() const { return Current().languageIso == "hi"; }
    bool GetIsThai() const { return Current().languageIso == "th"; }
    bool GetIsArabic() const { return Current().languageIso == "ar"; }
    /// Right-to-left descriptions bring their own line breaks.
    bool IsOverflowRequired() const { return GetIsArabic() || Current().languageIso == "iw-IL"; }

    std::string GetGDPRHeaderLocalized() const;
    /// The settings' own title, or the welcome where a language has none.
    std::string GetGDPRSettingsHeaderLocalized() const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;

private:
    const UserConsentLanguage& Current() const { return languages[_currentLanguageIndex]; }
    int IndexFor(const std::string& code) const;

    int _currentLanguageIndex = 0;
};

}  // namespace Code
