#pragma once

#include "app/game_bindings.h"
#include "content/configs/remote_bundles_config.h"
#include "foundation/injection/container.h"
#include "foundation/threading/main_thread_queue.h"
#include "support/engine_test.h"

/// Gives each test the game's container, which ticks with the frames, over a temporary data folder of its own.
class ServiceTest : public EngineTest {
protected:
    ServiceTest() {
        Code::MainThreadQueue::Initialize();
        Services();
    }

    static Code::Container& Services() {
        if (!Code::Container::Current()) {
            Code::InstallGameBindings(Code::Container::Initialize());
            Code::Container::Current()->BindInstance(Engine::New<Code::RemoteBundlesConfig>());
        }
        return *Code::Container::Current();
    }

    template <class T>
    static T& Get() {
        return *Services().Resolve<T>();
    }

    /// Ends every service, as quitting does. The data folder, the device's clocks and static state stay.
    static void RestartServices() { Services().Dispose(); }
};
