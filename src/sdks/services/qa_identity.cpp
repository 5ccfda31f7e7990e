/*
 * Puts the tester mark on analytics parameters and hands default parameters to the product
 * analytics as JSON. ApplyQAIdentity joins the two halves: it builds a set holding just the mark
 * and makes it the default.
 */
#include "sdks/services/qa_identity.h"

#include "foundation/prelude.h"
#include "platform/backend/install_identity.h"
#include "platform/reporting/product_analytics.h"

namespace Code {
namespace {

Static<std::optional<bool>> isTester;

}  // namespace

bool QAIdentity::IsTester() {
    // This tests whether an answer is stored, not what it is: a stored false is kept too, and the
    // platform is not asked again.
    if (!*isTester) *isTester = Platform::InstallIdentity::IsTester();
    return **isTester;
}

std::string QAIdentity::IsTesterString() {
    return IsTester() ? "true" : "false";
}

void QAIdentity::ApplyToParameters(AnalyticsParameters& parameters) {
    parameters.Set(IsTesterKey, IsTesterString());
}

AnalyticsParameters QAIdentity::CreateParametersWithIdentity() {
    AnalyticsParameters parameters;
    ApplyToParameters(parameters);
    return parameters;
}

void FirebaseDefaultParameters::SetDefaultEventParameters(const AnalyticsParameters& parameters) {
    if (parameters.IsEmpty()) return ClearDefaultParameters();
    Platform::ProductAnalytics::SetDefaultParameters(parameters.ToJson());
}

void FirebaseDefaultParameters::ClearDefaultParameters() {
    Platform::ProductAnalytics::SetDefaultParameters({});
}

void FirebaseDefaultParameters::ApplyQAIdentity() {
    SetDefaultEventParameters(QAIdentity::CreateParametersWithIdentity());
}

}  // namespace Code
