#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CardsScrollWinView;
class ConfigsProvider;
class LevelContext;
class LevelUtilsProvider;
class PlayerDataController;
class PremiumLevelsHelper;
class SceneObjectContainer;
class WinNextLevelItemView;
class WinNextLevelSelectPanel;
struct LevelStartData;

/// Puts a card of suggested levels into the win screen's carousel.
class WinNextLevelSelectPanelHelper : public Service {
public:
    static constexpr int ItemsCount = 3;

    /// A suggestion was tapped.
    Event<Ref<LevelStartData>> OnStart;

    List<std::string> SuggestionLevels;
    /// A suggestion has been tapped since the card was made.
    bool SelectedLevel = false;

    /// Suggests more of the won level's collection or event, or else gallery levels. False when there are none.
    bool TryCreatePanel();
    bool TryCreateMainLevelsPanel(const std::string& levelId);
    /// From now on taps count.
    void OnEndLevelAnimations() { _canProcessClick = true; }
    /// While the win screen offers a bigger reward than `reward`, the card says that a level started from it takes
    /// the plain one, as the claim button does.
    void SayItClaims(const std::string& reward);
    void Dispose();

private:
    void BeginDraft();
    void FillSuggestionLevels();
    bool CreatePanel();
    Promise<> LoadData(Handle<WinNextLevelItemView> item, std::string levelId);
    void TryEnterLevel(Handle<WinNextLevelItemView> item);

    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelContext& _level = Inject();
    LevelUtilsProvider& _levels = Inject();
    PlayerDataController& _playerData = Inject();

    Handle<CardsScrollWinView> _carousel;
    Handle<WinNextLevelSelectPanel> _selectPanel;
    List<Handle<WinNextLevelItemView>> _views;
    /// What the starts of all the suggestions have in common.
    Ref<LevelStartData> _currentStartDataDraft;
    bool _canProcessClick = false;
};

}  // namespace Code
