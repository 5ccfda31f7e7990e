#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// Receives the attribution's answers, and raises an event for each value that they hold.
class AppsflyerListener : public Behaviour {
public:
    Event<std::string> OnStatusUpdate;
    Event<std::string> OnMediaSourceUpdate;
    Event<std::string> OnCampaignUpdate;
    Event<std::string> OnAdUpdate;

    /// It has nothing to show.
    void Build() {}
    void RequestConversionData();

    void onConversionDataSuccess(const std::string& text);
    void onConversionDataFail(const Error& error);
};

}  // namespace Code
