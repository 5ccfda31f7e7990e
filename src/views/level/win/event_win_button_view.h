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
    /// A tag on the card, no wider than the card.
    static Kit::Item<Kit::Plate> CardBadge(Kit::Box parent, std::string_view term, const Theme::Tone& tone,
                                           float height);

    Handle<Label> _caption;

private:
    Handle<Image> _icon;
};

}  // namespace Code
