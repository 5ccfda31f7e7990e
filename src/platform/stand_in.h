#pragma once

#include "engine/core/promise.h"
#include "platform/files.h"

/// What the local stand-ins for outside services share.
namespace Platform::StandIn {

/// A file or folder under `services/` in the data folder.
Path File(const Path& name);

/// Resolves a few frames later, when a real service would have answered.
Engine::Promise<> Latency();
/// Like `Latency`, but rejects with "No connection" while the stand-ins are failing.
Engine::Promise<> RoundTrip();

/// The one switch that takes every stand-in, and HTTP, off the network.
bool IsFailing();
void SetFailing(bool value);

}  // namespace Platform::StandIn
