#pragma once

#include "states/game/meta_state_payload.h"
#include "ui/windows/ui_window.h"

namespace Code {

class BadgesButtonView;

/// The screen of stories and collections: two sub-tabs over one scrolling grid of cards.
class BadgesView : public UiWindow {
public:
    Handle<Node> Content;
    Handle<GridLayoutGroup> LayoutGroup;
    /// Where the coins of a level won just before burst out on their way to the bar.
    Handle<Node> CoinsSpawnRt;

    void Build();

    Handle<BadgesButtonView> StoriesButton() const { return _storiesButton; }
    Handle<BadgesButtonView> CollectionsButton() const { return _collectionButton; }
    Handle<ScrollRect> ScrollRect() const { return _scrollRect; }
    Node& ScrollViewRect() const { return *_scrollViewRect; }

    void Initialize(BadgesViewState state, int storiesLevelLockedCount, bool storiesUnlocked);
    void SetViewState(BadgesViewState state);
    BadgesViewState ShownState() const { return _shownState; }
    void Translate();
    void SetLayout(bool isCollections);
    /// Lays the cards out, and keeps the grid above the bottom bar.
    void Rebuild(float bottomViewOffset, bool collections);
    /// Whether a span of the content, measured down from its top, lies wholly in view.
    bool IsViewVisible(float yMin, float yMax) const;
    bool IsViewVisible(const Node& card) const;
    void ToggleScrolls(bool isActive);
    void Clear() { ToggleScrolls(false); }
    void SetActiveTopBarObj(bool isActive);
    void ToggleGrid(bool isActive);
    void CollectionsInformer(bool active);
    void StoriesInformer(bool active);

    /// The content's distance scrolled down from the top.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

private:
    void Awake() override;

    Handle<BadgesButtonView> _storiesButton;
    Handle<BadgesButtonView> _collectionButton;
    Handle<Label> _titleText;
    std::string _titleTerm;
    std::string _storiesTerm = "badges.stories_title";
    std::string _collectionsTerm = "badges.collections_title";
    Handle<Label> _storiesLockedText;
    std::string _storiesLockedTerm = "badges.stories_locked";
    Handle<Node> _lockedStoriesGo;
    int _storiesLevelLockedCount = 0;
    bool _storiesUnlocked = false;
    BadgesViewState _shownState = BadgesViewState::Story;
    Handle<Engine::ScrollRect> _scrollRect;
    Handle<Node> _scrollViewRect;
    Handle<Node> _topBarObj;
    Handle<Node> _safeArea;
    Vector2 _collectionsElementSize;
    Vector2 _storiesElementSize;
};

}  // namespace Code
