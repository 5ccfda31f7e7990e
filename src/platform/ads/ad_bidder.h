#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/promise.h"

/// An ad network that bids before the mediation asks the others.
namespace Platform::AdBidder {

void Initialize(const std::string& applicationKey);
/// Resolves with the bid, to be handed to the mediation; rejects when there is none. An interstitial has no size.
Engine::Promise<std::string> RequestBid(std::string slot, Engine::Vector2Int size = {});

}  // namespace Platform::AdBidder
