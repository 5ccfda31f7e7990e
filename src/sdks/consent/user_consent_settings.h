#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "sdks/consent/consent_steps.h"

namespace Code {

struct UserConsentSettings {
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    Sprite companyLogo;
    Sprite topImage;
    /// The player is asked again when this changes.
    std::string TermsPrivacyVersion = "1.0";
    List<Ref<BaseStep>> steps;
    RECORD(termsLink, privacyLink, companyName, companyLogo, topImage, TermsPrivacyVersion, steps);

    /// Throws unless the steps begin with the window, and the form and the tracking request follow in that order.
    void CheckSteps() const;
};

}  // namespace Code
