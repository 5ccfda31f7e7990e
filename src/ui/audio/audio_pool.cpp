#include "ui/audio/audio_pool.h"

namespace Code {

REGISTER_SERVICE(AudioPool);

Promise<> AudioPool::Initialize() {
    // UNFINISHED: make the sources
    return Promise<>::Resolved();
}

}  // namespace Code
