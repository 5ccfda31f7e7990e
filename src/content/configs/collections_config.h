/*
 * Holds plain settings for collections: what is listed, in what order, and which notices appear.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

struct CollectionsConfig {
    // Both switches start off and are independent fields; neither implies the other.
    bool NotificationViewEnabled = false;
    bool ShowBannerNotificationOnGameStart = false;
    List<std::string> CollectionsData;  ///< `LevelCollection` ids, in display order
    Sprite DefaultRewardIcon;

    RECORD(NotificationViewEnabled, ShowBannerNotificationOnGameStart, CollectionsData, DefaultRewardIcon);
};

}  // namespace Code
