#pragma once

#include "sdks/analytics/analytics_parameters.h"

namespace Code {

/// Marks the analytics of a tester's device. No rule of the game depends on it.
namespace QAIdentity {

inline constexpr std::string_view IsTesterKey = "is_tester";

/// Asked once a run.
bool IsTester();
std::string IsTesterString();
void ApplyToParameters(AnalyticsParameters& parameters);
AnalyticsParameters CreateParametersWithIdentity();

}  // namespace QAIdentity

/// Parameters that the product analytics adds to every event.
namespace FirebaseDefaultParameters {

void SetDefaultEventParameters(const AnalyticsParameters& parameters);
void ClearDefaultParameters();
void ApplyQAIdentity();

}  // namespace FirebaseDefaultParameters
}  // namespace Code
