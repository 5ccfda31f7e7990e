/*
 * Picks one language entry and prepares its texts for the consent window. SetLanguage stores the
 * index that the getters read through Current, so the list must be filled before a text is asked
 * for. Settings texts fall back to the first-launch ones when blank. Descriptions get the
 * company's name and, in Arabic, line breaks; link captions may be split in two.
 */
#include "sdks/consent/user_consent_localization.h"

#include "platform/device.h"
#include "sdks/consent/consent_log.h"

namespace Code {
namespace {

constexpr std::string_view CompanyPlaceholder = "<companyname>";
constexpr int LongButtonText = 18;
constexpr int LongCompanyName = 12;

// Hebrew has an old code and a new one.
std::string BaseLanguage(std::string_view code) {
    // Both Hebrew codes end as "iw", so "he-IL" and "iw-IL" match each other.
    const std::string base = ToLower(Split(code, "-").First());
    return base == "he" ? "iw" : base;
}

std::string OnTwoLines(std::string_view caption) {
    std::string text = Trim(caption);
    const size_t lastSpace = text.rfind(' ');
    // "Terms and Conditions" has 20 characters and breaks before its last word; "Privacy Policy"
    // has 14 and stays whole. A long caption without a space is left alone.
    if (CharacterCount(text) >= LongButtonText && lastSpace != std::string::npos) text[lastSpace] = '\n';
    return text;
}

// Swaps one byte for another, so the text keeps its length and positions found earlier stay valid.
void BreakAtSpace(std::string& text, size_t position) {
    if (position < text.size() && text[position] == ' ') text[position] = '\n';
}

// A line ends after the company's name, which stands alone when it is long, and after the last word that ends in tah.
std::string BreakArabicLines(std::string text, const std::string& companyName) {
    constexpr std::string_view Tah = "\u0637";
    if (const size_t name = text.find(companyName); name != std::string::npos) {
        BreakAtSpace(text, name + companyName.size());
        if (name > 0 && CharacterCount(companyName) >= LongCompanyName) BreakAtSpace(text, name - 1);
    }
    // The letter takes two bytes in UTF-8, so its size is added to reach what follows; if that is
    // not a space, no line ends here.
    if (const size_t tah = text.rfind(Tah); tah != std::string::npos) BreakAtSpace(text, tah + Tah.size());
    return text;
}

}  // namespace

void UserConsentLocalization::SetLanguage(std::string_view code) {
    const int index = IndexFor(ToLower(code));
    // Without an English entry the second search is negative, and max turns that into the first
    // entry.
    _currentLanguageIndex = index >= 0 ? index : std::max(0, IndexFor("en"));
}

// Expects a lower-case code, since the exact pass lowers only the entry's side. That pass covers
// the whole list first, so "pt-br" finds "pt-BR" even behind "pt-PT", while "pt-ao" takes
// whichever "pt" entry comes first.
int UserConsentLocalization::IndexFor(const std::string& code) const {
    const int exact = languages.FindIndex([&](const auto& entry) { return ToLower(entry.languageIso) == code; });
    if (exact >= 0) return exact;
    return languages.FindIndex(
        [&](const auto& entry) { return BaseLanguage(entry.languageIso) == BaseLanguage(code); });
}

// Reads the device on each call, so a language chosen through SetLanguage does not show here.
std::string UserConsentLocalization::GetLanguageIso() const {
    const std::string code = ToLower(Platform::Device::LanguageCode() + "-" + Platform::Device::CountryCode());
    ConsentLog::Info("Lang ISO " + code);
    return code;
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const {
    return Trim(Current().GDPRHeader);
}

std::string UserConsentLocalization::GetGDPRSettingsHeaderLocalized() const {
    const std::string header = Trim(Current().GDPRSettingsHeader);
    return header.empty() ? GetGDPRHeaderLocalized() : header;
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName) const {
    return Description(Current().GDPRDescription, companyName);
}

std::string UserConsentLocalization::GetGDPRSettingsDescriptionLocalized(const std::string& companyName) const {
    const std::string& text = Current().GDPRSettingsDescription;
    // Blank text counts as missing, hence the trim in the test alone; Description trims the result
    // itself.
    return Trim(text).empty() ? GetGDPRDescriptionLocalized(companyName) : Description(text, companyName);
}

std::string UserConsentLocalization::Description(std::string_view text, const std::string& companyName) const {
    // The name goes in before the Arabic breaks, which are placed by searching for it.
    const std::string description = Trim(Replace(text, CompanyPlaceholder, companyName));
    return GetIsArabic() ? BreakArabicLines(description, companyName) : description;
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return OnTwoLines(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return OnTwoLines(Current().GDPRPrivacyButton);
}

std::string UserConsentLocalization::GetAcceptText() const {
    return Trim(Current().GDPRAcceptButton);
}

std::string UserConsentLocalization::GetSettingsAcceptText() const {
    const std::string text = Trim(Current().GDPRSettingsAcceptButton);
    return text.empty() ? GetAcceptText() : text;
}

}  // namespace Code
