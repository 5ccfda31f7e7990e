#pragma once

#include <string>

/// Pools for an open-ended set of templates: beyond a limit, the oldest pool goes.
namespace Code::ObjectPoolController {

constexpr int PoolBufferSize = 50;
constexpr int InitialPoolSize = 3;

void CreatePool(const std::string& key);
void Clear(bool destroyObjects);

}  // namespace Code::ObjectPoolController
