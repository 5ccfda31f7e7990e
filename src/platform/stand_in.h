#pragma once

#include "engine/core/promise.h"
#include "platform/files.h"

/// What the local stand-ins for outside services share.
namespace Platform::StandIn {

/// A file or folder under `services/` in the data folder.
Path File(const Path& name);

/// Resolves when a real service would have answered: a few frames later, or at once once `AnswerAtOnce` is on.
Engine::Promise<> Latency();
/// Like `Latency`, for an SDK that answers from its own thread: its answer reaches the main thread in a later frame
/// than the call, so it comes on the next frame even once `AnswerAtOnce` is on.
Engine::Promise<> Callback();
/// Like `Latency`, but rejects with "No connection" while the stand-ins are failing.
Engine::Promise<> RoundTrip();

/// The game in a window has no outside service to wait for, so its stand-ins answer within the call, but for
/// `Callback`, which answers on the next frame. Left off, as under the driver, they answer a few frames later like
/// real services, and scripts meet those waits.
void AnswerAtOnce(bool value);

/// The one switch that takes every stand-in, and HTTP, off the network.
bool IsFailing();
void SetFailing(bool value);

}  // namespace Platform::StandIn
