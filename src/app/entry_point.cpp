/*
 * Registers the splash scene and starts the game from it. Building the scene lays out the splash
 * views first, then EntryPoint, which reads the bundle config and makes a popup canvas. Start
 * later binds both in the new container, resolves the services and enters GameLoadingState.
 */
#include "app/entry_point.h"

#include "app/game_bindings.h"
#include "app/scene_contexts.h"
#include "content/configs/remote_bundles_config.h"
#include "ecs/contexts.h"
#include "engine/assets/asset_reader.h"
#include "engine/scene/scenes.h"
#include "foundation/injection/container.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/threading/main_thread_queue.h"
#include "playerdata/cloud/google_play_social_service.h"
#include "playerdata/cloud/remote_saver.h"
#include "sdks/services/firebase_initializer.h"
#include "states/game/analytics_and_ads_initializer.h"
#include "states/game/delayed_save_checker.h"
#include "states/game/game_loading_state.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SCENE("SplashScene", [](Node& root) {
    root.Add<SplashSceneContext>().Build();
    root.Add<EntryPoint>().Build();
});

void EntryPoint::Build() {
    _remoteBundlesConfig = ReadAsset<RemoteBundlesConfig>(NameOf<RemoteBundlesConfig>());

    Node& popups = Node::Build("SplashPopupCanvas", nullptr, [](Node& node) { node.Add<SplashPopupCanvas>().Build(); });
    popups.Persistent = true;
    _splashCanvasRoot = popups.Get<SplashPopupCanvas>();
}

void EntryPoint::Awake() {
    // Needs no container, which Start has yet to make. AssetProvider::Initialize later reads the
    // last check's outcome to decide whether to look for catalogue updates.
    ConnectionCheckUtil::Check(ConnectionCheckPlace::EntryPoint);
}

void EntryPoint::Start() {
    MainThreadQueue::Initialize();
    FirebaseInitializer::InitCrashlogs();
    Promises::SetUnhandledRejectionHandler([](const Error& error) { Log::Exception(error); });

    Container& container = Container::Initialize();
    InstallGameBindings(container);
    // InstallGameBindings has already resolved LevelKinds by now, so nothing built for that may
    // depend on these two instances.
    container.BindInstances(_remoteBundlesConfig, *_splashCanvasRoot);
    StartServices(container);
    // Entered last, so that the services are in place when loading begins.
    container.Resolve<GameStateMachine>()->Enter<GameLoadingState>();
}

/// The order here is the order in which the services tick.
void EntryPoint::StartServices(Container& container) {
    container.Resolve<Contexts>();
    container.Resolve<PopupClickDetection>();
    container.Resolve<RemoteSaver>();
    container.Resolve<DelayedSaveChecker>();
    container.Resolve<GooglePlaySocialService>();
    container.Resolve<AnalyticsAndAdsInitializer>();
    container.Resolve<ConnectionCheckUtil>()->Init();
}

}  // namespace Code
