#pragma once

#include <cstddef>
#include <string>

#include "engine/core/promise.h"

/// The game's own servers: an anonymous account, a folder of files for each player, and functions to call.
/// A call rejects when the servers cannot be reached or refuse it.
namespace Platform::Backend {

bool IsSignedIn();
Engine::Promise<> SignInAnonymously();
Engine::Promise<> RefreshToken(bool force);

Engine::Promise<> Upload(std::string folder, std::string fileName, std::string bytes);
Engine::Promise<std::string> Download(std::string folder, std::string fileName, size_t maxBytes);

/// Takes and gives JSON text. The stand-in knows "getReward": it hands over the packages of `services/rewards.json`,
/// which then leave the file.
Engine::Promise<std::string> CallFunction(std::string region, std::string name, std::string payload);

}  // namespace Platform::Backend
