/*
 * Checks the configured order of the consent steps and throws at the first broken rule, with a
 * message that names it.
 */
#include "sdks/consent/user_consent_settings.h"

#include "sdks/consent/consent_log.h"

namespace Code {
namespace {

// Gives the first match at or after `from`, or -1.
template <class Step>
int IndexOfStep(const List<Ref<BaseStep>>& steps, int from = 0) {
    for (int i = from; i < steps.Count(); ++i) {
        if (steps[i].Is<Step>()) return i;
    }
    return -1;
}

void Require(bool holds, const std::string& message) {
    if (!holds) throw std::runtime_error(ConsentLog::Prefix + message);
}

}  // namespace

void UserConsentSettings::CheckSteps() const {
    Require(IndexOfStep<GdprStep>(steps) >= 0, "GDPR step is required!");
    Require(IndexOfStep<GdprStep>(steps) == 0, "GDPR step should be first!");
    const int cmpStep = IndexOfStep<CmpStep>(steps);
    // Must hold before cmpStep serves as a starting index below, where -1 would read outside the
    // list.
    Require(cmpStep >= 0, "CMP step is required!");
    Require(IndexOfStep<AttStep>(steps) >= 0, "ATT step is required for IOS 14.5+!");
    // Searches from the form onwards: with the order GDPR, ATT, CMP the check above finds ATT at
    // 1, but this one starts at 2, finds none and throws.
    Require(IndexOfStep<AttStep>(steps, cmpStep) >= 0, "ATT step should be after CMP step!");
}

}  // namespace Code
