#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class AudioController;
class ConfigsProvider;
class MetaStateMachine;
class PlayerDataController;
class PopupShower;
class SceneObjectContainer;
class ScriptableEventsFactory;
class StoriesUnlockedView;
enum class PopupShowResult;
enum class WindowShowPosition;
struct StoryInfo;

/// Celebrates, once, that the stories have opened: a popup over the gallery that leads to them.
class StoriesUnlockedController : public Service {
public:
    /// Asks the menu for the stories.
    Event<> OnBadgesEnter;

    void Init();
    /// The stories are open and their tab has never been looked at.
    bool AreStoriesRecentlyUnlocked() const;
    /// After every completed level.
    void ProcessNeedToShowStoriesWindow();
    /// At every entry into the menu: a mode that opened without a popup due never shows one.
    void ProcessStoriesSeenWindow();

    bool CanShowPopup(WindowShowPosition position) const;
    Promise<PopupShowResult> ShowWindow(WindowShowPosition position);

private:
    void PopupShowerOnOnPositionTriggered(WindowShowPosition position);
    Promise<> Present();
    Promise<Ref<StoryInfo>> LoadStory(std::string id);
    void EnterStories();
    void GoBack();
    void Unsubscribe();
    void Answer(PopupShowResult result);
    bool ConditionsPass() const;

    ScriptableEventsFactory& _factory = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    AudioController& _audio = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PopupShower& _popups = Inject();
    MetaStateMachine& _menu = Inject();

    Handle<StoriesUnlockedView> _storiesUnlockedView;
    Ref<StoryInfo> _storyInfo1;
    Ref<StoryInfo> _storyInfo2;
    Ref<StoryInfo> _storyInfo3;
    Promise<PopupShowResult> _promise;
    bool _hasPromise = false;
};

}  // namespace Code
