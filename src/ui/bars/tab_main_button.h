#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

NAMED_ENUM(TabButtonType, None, Gallery, Calendar, MyWorks, Rewards, Stories, SkinShop);
enum class TabButtonState { Pressed, NotPressed, Disabled };

/// A day written on the calendar's page icon, of the bottom bar's size: its month's short name in the band, its number
/// below.
class CalendarPageDate {
public:
    void Show(Node& page, std::string_view monthTerm, int day);
    /// Fades what is written along with the page, once written.
    void JoinFade(Tween& tween, float alpha, float duration) const;

private:
    Handle<Label> _month;
    Handle<Label> _day;
};

/// One tab of the menu's bottom bar. The open tab rises out of the bar on a pale plate.
class TabMainButton : public Behaviour {
public:
    static constexpr float IconSide = 104;
    /// The least room beside a caption's words, in its tab.
    static constexpr float CaptionInset = 8;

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
    /// How wide its caption's words stand in the language shown, in the weight of the open tab: on one line, or
    /// `broken` after each word, as a caption of two words stands on a tight bar.
    float CaptionWidth(bool broken = false) const;
    Handle<Label> Caption() const { return _text; }
    Handle<Image> Icon() const { return _image; }
    /// Raises the icon and the caption a little, as every tab of the bar stands where some caption takes two lines.
    void Lift(bool lifted);
    /// Its picture swells and settles, as a prize flown to the tab lands in it.
    void TakeIn();

private:
    void Awake() override;
    float IconYFor(bool isPressed) const;

    TabButtonType _type{};
    Handle<Button> _button;
    Handle<Image> _plate;
    /// Holds the picture: it takes the tab's moves and the swell, the picture inside it the open tab's growth.
    Handle<Node> _holder;
    Handle<Image> _image;
    Handle<Label> _text;
    CalendarPageDate _date;
    Handle<Node> _informer;
    Tween _tween;
    Tween _takeIn;
    float _captionY = 0;
    bool _pressed = false;
    bool _lifted = false;
};

}  // namespace Code
