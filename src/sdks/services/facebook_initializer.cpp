/*
 * Starts the social analytics, settles the tracking permission and then activates the app, in that
 * order. Events and ad revenue need just an initialized service, not an activated one, and are
 * dropped, not queued, before that.
 */
#include "sdks/services/facebook_initializer.h"

#include "platform/ads/ad_mediation.h"
#include "platform/reporting/social_analytics.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/consent/user_consent_manager.h"

namespace Code {

namespace SocialAnalytics = Platform::SocialAnalytics;

REGISTER_SERVICE(FacebookInitializer);

Promise<> FacebookInitializer::Initialize() {
    if (!SocialAnalytics::IsInitialized()) co_await SocialAnalytics::Initialize();
    // Checked again because the start may have ended without success. The flag keeps a repeated
    // call from activating the app twice.
    if (_activated || !SocialAnalytics::IsInitialized()) co_return;

    // Turns the callback into something to await. Any status other than Authorised leaves
    // advertiser tracking off.
    const auto tracking = Promise<ATTManagerAuthorizationStatus>::Pending();
    UserConsentManager::Instance().CheckATTStatus([tracking](auto status) { tracking.Resolve(status); });
    SocialAnalytics::SetAdvertiserTrackingEnabled(co_await tracking == ATTManagerAuthorizationStatus::Authorised);
    SocialAnalytics::ActivateApp();
    _activated = true;
}

void FacebookInitializer::Send(std::string_view eventName, const AnalyticsParameters& data) {
    if (!SocialAnalytics::IsInitialized() || !AnalyticEventNames::FacebookEvents.Contains(eventName)) return;
    SocialAnalytics::LogAppEvent(eventName, std::nullopt, data.ToJson());
}

void FacebookInitializer::SendAdRevenue(const Platform::AdMediation::AdInfo& adInfo) {
    if (!SocialAnalytics::IsInitialized()) return;
    const AnalyticsParameters data{
        {"fb_content_type", adInfo.AdFormat}, {"fb_content_id", adInfo.NetworkName}, {"fb_currency", "USD"}};
    // Revenue travels as the event's numeric value, narrowed to float, while the parameters carry
    // its currency.
    SocialAnalytics::LogAppEvent("fb_mobile_purchase", static_cast<float>(adInfo.Revenue), data.ToJson());
}

}  // namespace Code
