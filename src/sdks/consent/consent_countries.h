#pragma once

#include "foundation/prelude.h"

/// Where the consent rules apply.
namespace Code::ConsentCountries {

bool IsCountryInGdprRegion(const std::string& code);
bool IsCmpRequiredForCountry(const std::string& code);
/// Refreshes the list of countries that need the form from the setting "cmp_regions_url", at most once a day.
/// Failing that, the last download or the built-in list holds.
Promise<> UpdateCountries();

}  // namespace Code::ConsentCountries
