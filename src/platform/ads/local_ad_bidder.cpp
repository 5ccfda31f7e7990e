/*
 * Answers bid requests locally with a text made of the slot and size, provided Initialize has set
 * the flag that RequestBid checks.
 */
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "platform/ads/ad_bidder.h"
#include "platform/stand_in.h"

namespace Platform::AdBidder {
namespace {

Engine::Static<bool> initialized;

}  // namespace

void Initialize(const std::string& /*applicationKey*/) {
    *initialized = true;
}

Engine::Promise<std::string> RequestBid(std::string slot, Engine::Vector2Int size) {
    co_await StandIn::RoundTrip();
    // Read after the round trip, so an Initialize that lands during the wait still counts.
    if (!*initialized) throw std::logic_error("The bidder has not been initialised");
    co_return Engine::Format("bid:{0}:{1}x{2}", slot, size.x, size.y);
}

}  // namespace Platform::AdBidder
