/*
 * Limits the number of pools first in, first out; asking again for a listed key does not make it
 * any younger.
 */
#include "foundation/pools/object_pool_controller.h"

#include "foundation/pools/object_pool.h"

namespace Code::ObjectPoolController {
namespace {

Static<List<std::string>> PooledKeys;

}  // namespace

void CreatePool(const std::string& key) {
    if (PooledKeys->Contains(key)) return;
    ObjectPool::CreatePool(key, InitialPoolSize);
    PooledKeys->Add(key);
    // The 51st key pushes out the first, whose waiting copies are destroyed with its pool.
    if (PooledKeys->Count() > PoolBufferSize) ObjectPool::RemovePool(PooledKeys->RemoveFirst());
}

void Clear(bool destroyObjects) {
    for (const std::string& key : std::exchange(*PooledKeys, {})) ObjectPool::RemovePool(key, destroyObjects);
}

}  // namespace Code::ObjectPoolController
