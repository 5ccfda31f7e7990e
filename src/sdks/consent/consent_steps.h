#pragma once

#include "foundation/prelude.h"
#include "platform/consent/consent_form.h"

namespace Code {

class UserConsentManager;

/// What the steps of one run have learnt and shown.
struct UserConsentContext {
    Platform::ConsentForm::ConsentStatus CmpConsentStatus{};
    bool CmpInitializationError = false;
    bool IsAttShownThisTime = false;
    bool IsGdprShownThisTime = false;
    bool IsCmpShownThisTime = false;

    /// The form's provider has neither answered nor failed.
    bool IsUndecided() const {
        return CmpConsentStatus == Platform::ConsentForm::ConsentStatus::Unknown && !CmpInitializationError;
    }
};

/// One step of the consent flow. The manager holds the settings, the texts and the context that it works with.
class BaseStep : public Object {
public:
    virtual bool IsStepReadyToDo(const UserConsentContext& /*context*/) const { return true; }
    virtual Promise<> DoStep(UserConsentManager& manager) = 0;

    RECORD();
};

/// Finds out, beside the other steps, whether this player needs the consent form.
class InitStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingInit = 15;

    Promise<> DoStep(UserConsentManager& manager) override;

private:
    Promise<> AskProvider(UserConsentManager& manager);

    bool _timedOut = false;
};

/// Shows the terms until their current version is accepted.
class GdprStep : public BaseStep {
public:
    Promise<> DoStep(UserConsentManager& manager) override;
};

/// Shows the consent form where the init step found that it is required.
class CmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20;

    Promise<> DoStep(UserConsentManager& manager) override;

private:
    Promise<bool> WaitForStatus(UserConsentManager& manager);
    Promise<> ShowForm(UserConsentManager& manager);
};

/// Lets the player change the answer to the consent form.
class SettingsCmpStep : public BaseStep {
public:
    static constexpr float MaxTimeWaitingFormLoad = 20;

    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    Promise<> DoStep(UserConsentManager& manager) override;

private:
    bool _showing = false;
};

/// The request to allow tracking, which this platform does not have.
class AttStep : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext& /*context*/) const override { return false; }
    Promise<> DoStep(UserConsentManager& manager) override;
};

/// The explanation before that request.
class PrewarmedAttStep : public BaseStep {
public:
    Promise<> DoStep(UserConsentManager& manager) override;
};

}  // namespace Code
