#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/function.h"
#include "engine/core/promise.h"

/// The form in which a player chooses the purposes that data may be used for. A call rejects when it fails.
namespace Platform::ConsentForm {

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

Engine::Promise<> UpdateConsentInformation();
ConsentStatus Status();
bool PrivacyOptionsRequired();

Engine::Promise<> Load();
/// Resolves once the player has answered. An earlier answer is shown, and can be changed.
Engine::Promise<> Show();

/// One '1' or '0' for each purpose, the first purpose first; empty before any answer.
std::string PurposeConsents();
/// Forgets the answer.
void Reset();

/// The engine's own record of whether the player agreed to ads and analytics.
void SetEndUserConsent(bool granted);
bool EndUserConsent();

/// Gives the stand-in its window: it takes the earlier purposes and resolves with the chosen ones.
void SetWindow(Engine::Function<Engine::Promise<std::string>(std::string)> ask);

}  // namespace Platform::ConsentForm
