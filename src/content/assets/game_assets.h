#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
struct AchievementData;
struct BankBundle;
struct NoHeartsOfferData;
struct TutorialStep;

/// The families of small data assets, each loaded whole by its label at start and kept by id.
class GameAssets : public Service {
public:
    template <class T>
    using Family = Dictionary<std::string, Ref<T>>;

    Family<TutorialStep> Tutorials;
    Family<Code::NoHeartsOfferData> NoHeartsOfferData;
    Family<BankBundle> Bundles;
    Family<AchievementData> Achievements;

    /// Rejects when the catalogue lacks a family.
    Promise<> Initialize();

private:
    template <class T>
    Promise<> LoadConfigs(Family<T> GameAssets::* collection);

    AssetProvider& _assetProvider = Inject();
};

}  // namespace Code
