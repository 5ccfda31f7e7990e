#pragma once

#include "content/assets/load_list_item.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class PlayerDataController;
struct RemoteBundlesConfig;

/// Works out which bundles the player wants by now, from their progress and the days they have played.
class BundleLoadList : public Service {
public:
    static constexpr int SecretLevelsPerBundle = 18;

    static int CountBundlesToLoad(int secretLevels);

    /// Appends the wanted bundles that the catalogue knows.
    void FillLoadList(List<LoadListItem>& list, bool ignoreLoadDays) const;
    /// Queues all of them for download in the background.
    void LoadAssetsOnDayUpdate();

private:
    void AddRemoteBuildLevels(List<LoadListItem>& list) const;
    void AddLaterGalleryLevels(List<LoadListItem>& list) const;
    void AddComingNewLevels(List<LoadListItem>& list) const;
    void AddSecretLevels(List<LoadListItem>& list) const;
    void AddOwnedCollections(List<LoadListItem>& list) const;
    void AddLaterCollections(List<LoadListItem>& list) const;
    void AddStories(List<LoadListItem>& list) const;
    void AddCalendarMonths(List<LoadListItem>& list) const;
    void AddIfKnown(List<LoadListItem>& list, LoadListItem item) const;
    int NewLevelsAtHand() const;

    AssetProvider& _assetProvider = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    RemoteBundlesConfig& _plan = Inject();
};

}  // namespace Code
