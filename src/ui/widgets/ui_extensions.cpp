#include "ui/widgets/ui_extensions.h"

#include "foundation/injection/scene_object_container.h"
#include "meta/badges/badges_view.h"
#include "meta/calendar/calendar_view.h"
#include "meta/collections/collections_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/rewards_view.h"
#include "shop/skins/skin_shop_view.h"
#include "states/game/meta_state_payload.h"

namespace Code::UiExtensions {

Handle<UiWindow> GetTargetView(MetaStateType tab, const SceneObjectContainer& scene) {
    switch (tab) {
        case MetaStateType::Gallery: return scene.TryGetObject<GalleryView>();
        case MetaStateType::MyWorks: return scene.TryGetObject<MyWorkView>();
        case MetaStateType::Calendar: return scene.TryGetObject<CalendarView>();
        case MetaStateType::SkinShop: return scene.TryGetObject<SkinShopView>();
        case MetaStateType::TutorialLevel: return nullptr;
        case MetaStateType::Badges:
        case MetaStateType::Stories: return scene.TryGetObject<BadgesView>();
        case MetaStateType::Collections: return scene.TryGetObject<CollectionsView>();
        case MetaStateType::Rewards: return scene.TryGetObject<RewardsView>();
        default: throw std::out_of_range("This screen is no tab");
    }
}

}  // namespace Code::UiExtensions
