#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// One badge with its name and the day it was won.
class EventBadgeView : public PopupWindow {
public:
    Event<> OnExitClick;

    void Build();
    Promise<> Show(const Sprite& sprite, std::string_view term, int rewardTimestamp);
    Promise<> Hide();

private:
    void Awake() override;

    Handle<Image> _image;
    Handle<Label> _titleText;
    Handle<Label> _dateText;
    Handle<Kit::PushButton> _exitButton;
};

/// A badge as the reward of an event, with a button to go on.
class EventRewardBadgeView : public PopupWindow {
public:
    Event<> OnContinueClick;

    void Build();
    void Translate();
    /// An empty term goes back to the usual description.
    void SetDescriptionTerm(std::string_view term) { _descriptionCustomTerm = term; }
    Promise<> Show(const Sprite& sprite, bool isBadgesState);
    Promise<> Hide();

private:
    void Awake() override;

    Handle<Kit::PushButton> _startButton;
    Handle<Button> _bgButton;
    Handle<Image> _badgeImage;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    std::string _descriptionCustomTerm;
};

/// A small event panel: a title, a timer and a play button, or the word that it is done.
class EventWidget : public Behaviour {
public:
    Event<> OnButtonClick;

    void Build();
    void Setup(std::string_view titleTerm);
    void Translate();
    void SetIsActive(bool isActive);
    void SetState(bool isComplete);
    /// Left as it is once the event is complete.
    void SetTimeText(const std::string& timeText);

private:
    void Awake() override;

    Handle<Node> _rootObject;
    Handle<Node> _completedGo;
    Handle<Node> _timerGo;
    Handle<Kit::PushButton> _button;
    Handle<Label> _timerText;
    Handle<Label> _titleText;
    std::string _titleTerm;
    bool _isComplete = false;
};

/// Holds the rectangle of a cup's picture, for what flies to it.
class CupAnimationView : public Behaviour {
public:
    void Build();
    Handle<Node> CupRect() const { return _cupRect; }

private:
    Handle<Node> _cupRect;
};

}  // namespace Code
