#pragma once

#include "content/assets/asset_provider.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"
#include "platform/http.h"
#include "support/service_test.h"

/// Starts the asset provider over the baked assets, as the game's loading does.
class ContentTest : public ServiceTest {
protected:
    /// Runs frames until the promise settles. Throws if it rejects, or never settles.
    template <class T>
    static T Await(Engine::Promise<T> promise) {
        for (int frame = 0; promise.IsPending() && frame < 1000; ++frame) {
            Platform::Http::WaitForAnswers();
            Engine::Loop::Frame();
        }
        return promise.Result();
    }

    static Code::AssetProvider& Assets() { return Get<Code::AssetProvider>(); }

    static void StartAssets() {
        Await(Code::ConnectionCheckUtil::Check(Code::ConnectionCheckPlace::EntryPoint));
        Await(Get<Code::PreferredCDNChecker>().PickPreferredCDN());
        Await(Assets().Initialize());
    }
};
