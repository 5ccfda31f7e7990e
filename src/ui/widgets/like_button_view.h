#pragma once

#include "ui/view.h"

namespace Code {

/// A heart that a player lights for a picture they like.
class LikeButtonView : public Behaviour {
public:
    Event<> OnClick;

    void Build();

    bool State() const { return _state; }
    void SetState(bool isLike);
    void SetIsActive(bool isActive) { SetActive(isActive); }
    void Punch();

private:
    Handle<Image> _icon;
    Handle<Image> _burst;
    bool _state = false;
};

/// Says what the heart is for.
class LikeButtonPopupView : public Behaviour {
public:
    Event<> OnClose;

    void Build(std::string_view titleTerm, std::string_view gotTerm);
    Promise<> Show();
    Promise<> Hide();
};

}  // namespace Code
