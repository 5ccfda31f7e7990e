#pragma once

#include "foundation/prelude.h"

namespace Code {

struct UserConsentLanguage {
    std::string languageIso;
    std::string GDPRHeader;
    /// The title of the window reopened from the settings, where a returning player is not being welcomed.
    std::string GDPRSettingsHeader;
    std::string GDPRDescription;  ///< Holds "<companyname>".
    /// The same window for a player who has already agreed: it says so, where the first one asks.
    std::string GDPRSettingsDescription;
    std::string GDPRAcceptButton;
    /// The button that closes that window, which takes no new answer.
    std::string GDPRSettingsAcceptButton;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    RECORD(languageIso, GDPRHeader, GDPRSettingsHeader, GDPRDescription, GDPRSettingsDescription, GDPRAcceptButton,
           GDPRSettingsAcceptButton, GDPRTermsButton, GDPRPrivacyButton);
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
    /// The settings' own description and button, or the first launch's where a language has none.
    std::string GetGDPRSettingsDescriptionLocalized(const std::string& companyName) const;
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;
    std::string GetSettingsAcceptText() const;

private:
    const UserConsentLanguage& Current() const { return languages[_currentLanguageIndex]; }
    int IndexFor(const std::string& code) const;
    std::string Description(std::string_view text, const std::string& companyName) const;

    int _currentLanguageIndex = 0;
};

}  // namespace Code
