/*
 * Asks the platform for its app-set identifier in timed attempts and settles for the device's own
 * identifier once they are used up. AskPlatform turns a timeout, an exception or an unusable
 * answer into a failed OperationResult, so AskWithRetries handles them alike. RequestAsync raises
 * the shared event with the final result before its own promise resolves.
 */
#include "sdks/services/application_identity.h"

#include "engine/core/time.h"
#include "platform/backend/install_identity.h"
#include "platform/device.h"

namespace Code::ApplicationIdentity {
namespace {

constexpr std::string_view Version = "3.1.0";

Static<Event<OperationResult>> completed;

void Note(const std::string& message) {
    Log::Info("[ApplicationIdentity]: " + message);
}

Promise<OperationResult> AskPlatform(float timeoutSeconds) {
    const Promise<std::string> request = Platform::InstallIdentity::GetAppSetId();
    try {
        co_await Promises::Race({request, Delay(timeoutSeconds, TimeMode::Unscaled)});
    } catch (const std::exception& error) {
        co_return OperationResult::Failure(Trim(error.what()).empty() ? "Unknown error" : error.what());
    }
    // Still pending here means that the delay won the race, so there is no result to read yet.
    if (request.IsPending()) co_return OperationResult::Failure(Format("Timeout ({0})", timeoutSeconds));
    const std::string identifier = request.Result();
    co_return IsValid(identifier) ? OperationResult::Success(identifier)
                                  : OperationResult::Failure("Invalid identity [" + identifier + "] received");
}

Promise<OperationResult> AskWithRetries(Options options) {
    // Zero or negative attempts count as one. With the defaults, three waits of 0.5 s and two
    // pauses of 0.1 s make about 1.7 s at worst.
    const int attempts = std::max(options.RetryAttempts, 1);
    const float started = Time::UnscaledNow();
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const OperationResult result = co_await AskPlatform(options.TimeoutSeconds);
        if (result.IsSuccess) {
            Note(result.Result);
            Note(Format("Time to retrieve identity: {0}", Time::UnscaledNow() - started));
            co_return result;
        }
        Note(Format("({0}) {1}", attempt, result.Message));
        if (attempt < attempts) co_await Delay(options.RetryIntervalSeconds, TimeMode::Unscaled);
    }
    Note(
        Format("Failed to request application identity after {0} attempts. [RegularIdentity] was requested as fallback",
               attempts));
    // The fallback is reported as a success and does not pass through IsValid.
    co_return OperationResult::Success(Platform::Device::UniqueIdentifier());
}

}  // namespace

Event<OperationResult>& Completed() {
    return *completed;
}

Promise<OperationResult> RequestAsync(Options options) {
    const OperationResult result = co_await AskWithRetries(options);
    completed->Raise(result);
    co_return result;
}

bool IsValid(std::string_view identifier) {
    // Decoding first lets a multi-byte dash match as one character. "00-00" and an empty text are
    // invalid, "00-0a" is valid.
    return ToCharacters(identifier).find_first_not_of(U"-‐‑‒–—―0 \t\r\n") != std::u32string::npos;
}

void PrintVersion() {
    Note(Format("v.{0}", Version));
}

}  // namespace Code::ApplicationIdentity
