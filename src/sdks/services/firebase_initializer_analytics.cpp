/*
 * Shapes events and user properties to the limits of the product analytics and sends them. Send
 * refreshes the player's counters, filters and trims the parameters, adds the A/B group and logs
 * the event. Counters go through SetProperty, which remembers what it sent and passes on just the
 * changes. Until IsInitialized is set, events and properties are dropped, not queued.
 */
#include <cmath>

#include "content/configs/booster_type.h"
#include "content/remote/ab_group_utils.h"
#include "platform/reporting/crash_reports.h"
#include "platform/reporting/product_analytics.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/services/firebase_initializer.h"
#include "sdks/services/parameter_filter.h"

namespace Code {

using namespace Platform;

namespace {

constexpr int ParametersMaxCount = 25;
constexpr size_t ParameterNameMaxLength = 40;
constexpr size_t ParameterValueMaxLength = 100;
constexpr size_t UserPropertyValueMaxLength = 36;

std::string Shortened(const std::string& text, size_t maxLength, std::string_view warning) {
    // The limit counts characters, not bytes, so a cut cannot split a multi-byte character. The
    // full text goes to the warning.
    const std::u32string characters = ToCharacters(text);
    if (characters.size() <= maxLength) return text;
    Log::Warning(Format("[FirebaseAnalytics] {0}{1}", warning, text));
    return FromCharacters(characters.substr(0, maxLength));
}

std::string ParameterName(const std::string& name) {
    return Shortened(name, ParameterNameMaxLength, "Parameter name is too long: ");
}

std::string ParameterText(const std::string& text) {
    return Shortened(text, ParameterValueMaxLength, "Parameter value is too long: ");
}

// The service knows only real numbers and texts.
AnalyticsValue ParameterValue(const AnalyticsValue& value) {
    if (const bool* flag = std::get_if<bool>(&value.Stored())) return *flag ? 1.0 : 0.0;
    const std::string text = value.ToString();
    const std::optional<double> number = ParseDouble(text);
    // Numeric text becomes a number: "12" is sent as 12.0. Infinity and NaN stay text, as JSON has
    // no number for them.
    if (number && std::isfinite(*number)) return *number;
    return ParameterText(text);
}

AnalyticsParameters BuildParameters(std::string_view eventName, const AnalyticsParameters& data) {
    AnalyticsParameters parameters;
    int count = 0;
    for (const auto& [key, value] : data) {
        if (value.IsNull()) continue;
        // Null values are skipped and take no place. Of 30 usable parameters the first 25 are
        // kept, and the 26th logs the error and ends the loop.
        if (count == ParametersMaxCount) {
            Log::Error(Format("[FirebaseAnalytics] Event {0} has more than {1} parameters!", eventName, count));
            break;
        }
        parameters.Set(ParameterName(key), ParameterValue(value));
        ++count;
    }
    // A group named by the caller takes precedence over the current one.
    if (data.Contains("ab_group")) return parameters;
    // The group needs a free place: 24 parameters plus the group make 25, while with 25 already
    // set it is left out and an error logged.
    if (count == ParametersMaxCount) {
        Log::Error(
            Format("[FirebaseAnalytics] Event {0} has more than {1} parameters with ab group!", eventName, count));
    } else {
        parameters.Set("ab_group", ParameterText(AbGroupUtils::CurrentAbGroupString()));
    }
    return parameters;
}

AnalyticsParameters UserProperties(const PlayerModel& model) {
    AnalyticsParameters properties{{"level_count", model.LevelStartCount},
                                   {"level_completed_count", model.TotalCompleteCount}};
    // The count is left out while the number of main levels is unknown, since zero would read as
    // everything completed. With 120 active and 45 completed levels it is 75; more completed than
    // active gives 0, not a negative number.
    if (model.ActiveMainLevelsCount > 0) {
        properties.Set("num_uncompleted_levels",
                       std::max(0, model.ActiveMainLevelsCount - model.CompletedLevels.Count()));
    }
    const auto stock = [&](BoosterType type) { return model.BoostersAmount.GetOr(static_cast<int>(type)); };
    properties.Append({{"daily_levels_completed", model.CompletedCalendarDays.Count()},
                       {"story_levels_completed", model.CompletedStories.Count()},
                       {"secret_levels_completed", model.CompletedSecretLevels.Count()},
                       {"coins_balance", model.Coins},
                       {"tickets_balance", model.Tickets},
                       {"energy_balance", model.Energy},
                       {"booster_hint", stock(BoosterType::Hint)},
                       {"booster_bomb", stock(BoosterType::Bomb)},
                       {"booster_magnet", stock(BoosterType::Magnet)},
                       {"rewarded_watched", model.RewardedWatchedTotal},
                       {"interstitial_watched", model.InterstitialWatched},
                       {"banners_watched", model.BannerWatched},
                       {"active_days", model.ActiveDays},
                       {"life_for_money_balance", model.CoinsConfigFlagSet},
                       {"badges", model.GainedBadges.Count()},
                       {"test_user", false}});
    return properties;
}

std::string PropertyText(const AnalyticsValue& value) {
    // Flags become "1" or "0" here, because a user property is sent as text, unlike the numbers of
    // ParameterValue.
    if (const bool* flag = std::get_if<bool>(&value.Stored())) return *flag ? "1" : "0";
    return value.ToString();
}

}  // namespace

void FirebaseInitializer::Send(std::string_view eventName, const AnalyticsParameters& data) {
    if (!IsInitialized || !AnalyticEventNames::FirebaseEvents.Contains(eventName)) return;
    // Refreshed before the event is logged, so that it is counted under the player's present
    // state.
    RefreshUserProperties();

    // Firebase reserves app_update for its own event. The allowed list and the filter still go by
    // the game's name; just the logged name differs.
    const std::string_view name = eventName == "app_update" ? "game_app_update" : eventName;
    const AnalyticsParameters parameters =
        data.IsEmpty() ? data : BuildParameters(eventName, TryFilterParameters(eventName, data).value_or(data));
    ProductAnalytics::LogEvent(name, parameters.ToJson());
}

void FirebaseInitializer::SetProperty(std::string_view propertyName, const AnalyticsValue& value) {
    if (value.IsNull() || !IsInitialized || !UserPropertyNames::FirebaseProperties.Contains(propertyName)) return;

    const std::string name(propertyName);
    const std::string text =
        Shortened(PropertyText(value), UserPropertyValueMaxLength, "User property value is too long: " + name + " = ");
    // Compares the shortened text, so two values that share their first 36 characters count as
    // unchanged. The record lives in this object, not in the preferences, so a new run sends the
    // values again.
    if (const std::string* sent = _sentUserProperties.Find(name); sent && *sent == text) return;
    _sentUserProperties.Set(name, text);
    ProductAnalytics::SetUserProperty(name, text);
}

void FirebaseInitializer::UpdateUserProperties() {
    // The same player identifier goes to both services, so that crashes and events can be matched.
    CrashReports::SetUserId(PlayerDataController::GetPlayerID());
    ProductAnalytics::SetUserId(PlayerDataController::GetPlayerID());
}

void FirebaseInitializer::RefreshUserProperties() {
    if (!IsInitialized || AnalyticsSink::IsMuted()) return;
    // Runs for each event that Send accepts, and relies on SetProperty to drop unchanged values
    // and names that are not on the allowed list.
    for (const auto& [name, value] : UserProperties(_playerDataController.Model())) SetProperty(name, value);
}

}  // namespace Code
