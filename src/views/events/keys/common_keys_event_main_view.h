#pragma once

#include "views/events/event_main_view.h"

namespace Code {

class CommonKeysEventItemView;
class KeyLockView;

/// The keys event's window: the key counter, and a list of levels in two columns that ends in a lock or the chest.
class CommonKeysEventMainView : public EventMainView {
public:
    /// How far the list fades out under the line that says how to play.
    static constexpr float ListFade = 40;
    /// How far it fades out at its foot, which ends this far clear of the menu's bar.
    static constexpr float ListFootFade = 90;
    static constexpr float ListFootGap = 20;

    void Build();

    void SetKeys(int current, int max);
    void ToggleKeysPanel(bool isVisible);
    void BounceKeysText();
    /// Where won keys fly to, in screen pixels.
    Vector2 KeysPosition() const;

    /// The new card takes its place at the next `RebuildScroll`.
    Handle<CommonKeysEventItemView> SpawnLevelItem();
    void RebuildScroll();
    /// Puts a lock or the chest below the cards.
    void Append(KeyLockView& lock);
    /// Gives the cards back for recycling.
    List<Handle<CommonKeysEventItemView>> Clear();

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    void ShowBottom() { SetScrollPosition(EndPosition()); }
    Promise<> ScrollToTop(Handle<CommonKeysEventItemView> item);
    /// Centres the first card with the fewest keys.
    void ShowFirstNoKeysView(bool instant);
    /// The list closes up as the chest sinks.
    Promise<> HideChestAnim(Handle<Node> chest);

private:
    void Update() override;
    /// Places the cards, and gives their height.
    float CountContentSize();
    float EndPosition() const;
    Tween ScrollTo(float position, float duration);
    void ScrollToEnd();

    Handle<ScrollRect> _scroll;
    Handle<Button> _keysButton;
    Handle<Kit::Plate> _keysPanel;
    List<Handle<CommonKeysEventItemView>> _views;
    /// The list cannot be pulled on past a lock.
    bool _isLockedScroll = false;
    Tween _bounce;
    Tween _showSequence;
    Tween _keysScroll;
};

}  // namespace Code
