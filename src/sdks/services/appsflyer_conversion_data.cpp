/*
 * Keeps four attribution texts in memory, each backed by its own preferences key. Load fills them
 * from the preferences, and until then the getters return the initial empty texts. The update
 * functions write a changed text to both places, so the getters need no access to the preferences.
 */
#include "sdks/services/appsflyer_conversion_data.h"

#include "foundation/prelude.h"
#include "platform/preferences.h"

namespace Code::AppsflyerConversionData {
namespace {

struct StoredText {
    std::string_view Key;
    std::string Text;

    void Load() { Text = Platform::Preferences::GetString(Key); }
    void Update(const std::string& text) {
        // An unchanged text costs no write. The comparison is with the copy in memory, so Load
        // should come before the first update.
        if (text == Text) return;
        Platform::Preferences::SetString(Key, text);
        Text = text;
    }
};

struct Values {
    // The keys name data already stored on devices; after a rename, Load would no longer find the
    // old values.
    StoredText InstallType{"zelvo/AppsflyerConversionData_installType"};
    StoredText MediaSource{"zelvo/AppsflyerConversionData_mediaSource"};
    StoredText CampaignName{"zelvo/AppsflyerConversionData_campaign"};
    StoredText AdName{"zelvo/AppsflyerConversionData_af_ad"};
};

Static<Values> values;

}  // namespace

void Load() {
    for (StoredText* value : {&values->InstallType, &values->MediaSource, &values->CampaignName, &values->AdName})
        value->Load();
}

const std::string& InstallType() {
    // The reference is to the shared text, so a later update shows through it; copy it to keep the
    // old value.
    return values->InstallType.Text;
}

const std::string& MediaSource() {
    return values->MediaSource.Text;
}

const std::string& CampaignName() {
    return values->CampaignName.Text;
}

const std::string& AdName() {
    return values->AdName.Text;
}

void UpdateInstallType(const std::string& text) {
    values->InstallType.Update(text);
}

void UpdateMediaSource(const std::string& text) {
    values->MediaSource.Update(text);
}

void UpdateCampaignName(const std::string& text) {
    values->CampaignName.Update(text);
}

void UpdateAdName(const std::string& text) {
    values->AdName.Update(text);
}

}  // namespace Code::AppsflyerConversionData
