#pragma once

#include <string>

/// Where this installation came from, as the attribution last told it. It is kept in the preferences.
namespace Code::AppsflyerConversionData {

void Load();

const std::string& InstallType();
const std::string& MediaSource();
const std::string& CampaignName();
const std::string& AdName();

void UpdateInstallType(const std::string& text);
void UpdateMediaSource(const std::string& text);
void UpdateCampaignName(const std::string& text);
void UpdateAdName(const std::string& text);

}  // namespace Code::AppsflyerConversionData
