#pragma once

#include "foundation/prelude.h"

/// The player's answers, as the preferences keep them between launches.
namespace Code::ConsentRecords {

bool GdprConsent();
bool GdprEverAnswered();
void SaveGdprConsent();

bool IsTermsPrivacyVersionMatch(std::string_view version);
void SaveTermsPrivacyVersion(std::string_view version);

/// An answer to the consent form counts for 30 days.
bool CmpEverShown();
void SaveCmpShown();

bool AttEverAnswered();
void SaveManagerVersion(std::string_view version);
/// Forgets the acceptance and the date of the form.
void Remove();

/// The local date, as the day-long caches note it.
std::string Today();

}  // namespace Code::ConsentRecords
