/*
 * Fills the public dictionaries of data assets, one label request per asset type. Initialize
 * starts the loads together and combines their promises, so a family can be read reliably only
 * after that promise resolves. The member pointer passed to LoadConfigs selects both the asset
 * type and the dictionary to fill.
 */
#include "content/assets/game_assets.h"

#include "content/assets/asset_provider.h"
#include "content/data/achievement_data.h"
#include "content/data/bank_bundle.h"
#include "content/data/no_hearts_offer_data.h"
#include "scripted/tutorials/tutorial_step.h"

namespace Code {

REGISTER_SERVICE(GameAssets);

template <class T>
Promise<> GameAssets::LoadConfigs(Family<T> GameAssets::* collection) {
    (this->*collection).Clear();
    return _assetProvider.LoadByLabel<T>(NameOf<T>()).Then(this, [this, collection](const List<Ref<T>>& assets) {
        // An empty result counts as an error: the throw rejects this load's promise, and through
        // Promises::All the one from Initialize.
        if (assets.IsEmpty()) throw std::runtime_error("The catalogue has no " + NameOf<T>());
        for (const Ref<T>& asset : assets) (this->*collection).Set(asset->id, asset);
    });
}

Promise<> GameAssets::Initialize() {
    return Promises::All({
        LoadConfigs(&GameAssets::Tutorials),
        LoadConfigs(&GameAssets::Bundles),
        LoadConfigs(&GameAssets::NoHeartsOfferData),
        LoadConfigs(&GameAssets::Achievements),
    });
}

}  // namespace Code
