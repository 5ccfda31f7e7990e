#pragma once

#include "ui/kit/kit.h"
#include "ui/view.h"

namespace Code {

/// What the events' buttons on the win screen share: a picture on a card, with a word on a tag below it.
class IEventWinButtonView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetIcon(const Sprite& icon);

protected:
    Handle<Label> _caption;

private:
    Handle<Image> _icon;
};

}  // namespace Code
