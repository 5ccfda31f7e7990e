#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

NAMED_ENUM(TabButtonType, None, Gallery, Calendar, MyWorks, Rewards, Stories, SkinShop);
enum class TabButtonState { Pressed, NotPressed, Disabled };

/// One tab of the menu's bottom bar. The open tab rises out of the bar on a pale plate.
class TabMainButton : public Behaviour {
public:
    Event<TabButtonType> OnClick;
    bool InputBlocked = false;

    void Build(TabButtonType type, const Sprite& picture, std::string_view term);

    Handle<Node> Transform() const { return Self(); }
    /// Does what a tap does.
    void Invoke();
    void SetIsActive(bool isActive) { SetActive(isActive); }
    /// The mark for news. The open tab shows none, since the player is already looking at what it marks.
    void ToggleInformer(bool isVisible);
    void SetState(TabButtonState state);
    /// Writes a day on the icon's page: its month's short name in the band, its number below.
    void ShowDate(std::string_view monthTerm, int day);
    /// What its caption needs of the bar's width in any language, in the weight of the open tab and with a gap to its
    /// neighbours.
    float NeededWidth() const;
    Handle<Label> Caption() const { return _text; }

private:
    void Awake() override;

    TabButtonType _type{};
    Handle<Button> _button;
    Handle<Image> _plate;
    Handle<Image> _image;
    Handle<Label> _text;
    Handle<Label> _pageMonth;
    Handle<Label> _pageDay;
    Handle<Node> _informer;
    Tween _tween;
};

}  // namespace Code
