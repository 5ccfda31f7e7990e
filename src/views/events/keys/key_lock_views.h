#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class CalendarGiftInfoView;
class CommonKeysEventItemView;
struct EventTheme;

/// What stands below the open levels: a prize, and a button that spends keys on it.
class KeyLockView : public Behaviour {
public:
    /// The chest's; a lock is taller, for the levels it holds back.
    static constexpr float Height = 700;

    Event<> OnClick;
    Event<> OnGiftClick;

    Handle<CalendarGiftInfoView> GiftInfo;
    Handle<Node> GiftRect;
    Handle<Node> LockRect;
    Handle<Node> ButtonRect;

    /// It shines when the keys are enough.
    void Setup(const EventTheme& theme, int keysToOpen, int collectedKeys);

protected:
    void Awake() override;
    /// Lies over whatever was built before.
    void BuildLock(const Sprite& prize, float prizeSize, float opacity, float height);

    Handle<Image> _plate;
    Handle<Image> _prize;
    Handle<Image> _rays;

private:
    void WriteButton();

    Handle<Kit::PushButton> _button;
    /// Until it is set up, -1.
    int _keysToOpen = -1;
};

/// The lock before the next stage, over a glimpse of that stage's first two levels.
class CommonKeyLockedView : public KeyLockView {
public:
    std::array<Handle<CommonKeysEventItemView>, 2> Levels;

    void Build();
    void SetGift(const Sprite& icon);
    /// The lock springs off, the chain parts and the cover fades.
    Tween Hide();

private:
    std::array<Handle<Node>, 2> _lines;
};

/// The chest that ends the last stage.
class CommonKeyChestView : public KeyLockView {
public:
    void Build();
    Sprite ChestSprite() const;
};

}  // namespace Code
