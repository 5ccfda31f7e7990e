#include "ui/bars/tab_main_button.h"

#include <ranges>

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Duration = 0.4f;
constexpr float IconY = 42;
/// The open tab's icon grows about its foot, which stays level with the other icons' so that the row reads as one.
constexpr float RaisedIconScale = 1.2f;
constexpr float RaisedIconY = IconY + TabMainButton::IconSide * (RaisedIconScale - 1) / 2;
constexpr Color PlateColor = Color::Hex(0xE2E8FF, 0);
/// Where the page's band and body lie on the icon, from its centre, and how wide the band is: the rings stand above
/// the band, clear of the month's letters.
constexpr float PageBandY = 21;
constexpr float PageBodyY = -21;
constexpr float PageBandWidth = 96;
/// The month fills the band with the look's smallest text.
constexpr float MonthSize = Theme::LeastTextSize;
/// Where a caption's line stands; a second line, where its words are broken, follows below it.
constexpr float CaptionY = -46;
/// How far the icon and the caption rise where some caption of the bar takes two lines, so that its second line stays
/// off the bar's foot.
constexpr float IconLift = 12;
constexpr float CaptionLift = 30;
/// The open tab's plate rises this far above the bar and ends this far above its foot, or less, round a second line.
constexpr float PlateRise = 26;
constexpr float PlateFoot = 26;
constexpr float LiftedPlateFoot = 10;

Color CaptionColor(TabButtonState state) {
    switch (state) {
        case TabButtonState::Pressed: return Theme::Blue;
        case TabButtonState::NotPressed: return Theme::Quiet;
        case TabButtonState::Disabled: return Theme::Muted;
    }
    throw std::out_of_range("state");
}

float IconAlpha(TabButtonState state) {
    return state == TabButtonState::Disabled ? 0.35f : 1;
}

}  // namespace

void TabMainButton::Build(TabButtonType type, const Sprite& picture, std::string_view term) {
    _type = type;
    Kit::Place(this).Size(200, Theme::BottomBarHeight);
    // The bar shares its width by the words of the language shown.
    Self().Add<SizedByItsText>();
    const auto button = Kit::BareButton(this, ToString(type)).Fill();
    _button = button;
    _plate = Kit::Rounded(button, PlateColor, 48).FillWidth(8).FillHeight(-PlateRise, PlateFoot);

    // The picture stands in a holder of its own, which carries it up and down and swells as a prize lands, so that the
    // swell and the open tab's growth never write the same scale.
    const auto holder = Kit::Group(button, "IconHolder").Size(IconSide).AtY(IconY);
    _holder = holder;
    const auto icon = Kit::Icon(holder, picture, IconSide);
    _image = icon;
    _informer = Kit::Dot(icon).Size(32).At(56, 42).Hidden();
    const auto caption = Kit::Text(button, term, Theme::Caption).FillWidth(CaptionInset);
    const float line = caption->Self().Height();
    _text = caption.Height(2 * line).AtY(CaptionY - line / 2);
    _captionY = _text->Self().AnchoredPosition().y;
    _text->Wraps = true;
    _text->VerticalAlignment = VerticalAlign::Top;
}

float TabMainButton::CaptionWidth(bool broken) const {
    Label& caption = *_text;
    const FontWeight weight = std::exchange(caption.Weight, FontWeight::Black);
    float width = caption.PreferredWidth();
    if (broken) {
        width = 0;
        for (const auto word : std::views::split(std::string_view(caption.Text()), ' '))
            width = std::max(width, caption.PreferredWidthOf(std::string_view(word.begin(), word.end())));
    }
    caption.Weight = weight;
    return width;
}

void CalendarPageDate::Show(Node& page, std::string_view monthTerm, int day) {
    if (!_month) {
        _month = Kit::Text(page, {}, Theme::Small.Sized(MonthSize).In(Theme::White))
                     .Size(PageBandWidth - 4, MonthSize + 2)
                     .AtY(PageBandY)
                     .Named("Month");
        _day = Kit::Text(page, {}, Theme::Heading.Sized(50)).Size(84, 52).AtY(PageBodyY);
    }
    _month->SetTerm(monthTerm);
    _day->SetText(std::to_string(day));
}

void CalendarPageDate::JoinFade(Tween& tween, float alpha, float duration) const {
    if (_month) tween.Join(Tweens::Fade(_month, alpha, duration));
    if (_day) tween.Join(Tweens::Fade(_day, alpha, duration));
}

void TabMainButton::ShowDate(std::string_view monthTerm, int day) {
    _date.Show(_image->Self(), monthTerm, day);
}

float TabMainButton::IconYFor(bool isPressed) const {
    return (isPressed ? RaisedIconY : IconY) + (_lifted ? IconLift : 0);
}

void TabMainButton::Lift(bool lifted) {
    if (std::exchange(_lifted, lifted) == lifted) return;
    _text->Self().SetAnchoredY(_captionY + (lifted ? CaptionLift : 0));
    Kit::Place(_plate->Self()).FillHeight(-PlateRise, lifted ? LiftedPlateFoot : PlateFoot);
    // A tab that is still rising or settling gets there at once, to stand where it now belongs.
    _tween.Complete();
    _holder->SetAnchoredY(IconYFor(_pressed));
}

void TabMainButton::TakeIn() {
    _takeIn.Complete();
    _takeIn = Tweens::PunchScale(_holder, 0.22f, 0.4f, 3, 0.6f);
}

void TabMainButton::Awake() {
    _button->OnClick.Connect(this, &TabMainButton::Invoke);
}

void TabMainButton::Invoke() {
    if (!InputBlocked) OnClick.Raise(_type);
}

void TabMainButton::ToggleInformer(bool isVisible) {
    _informer->SetActive(isVisible && _button->Interactable);
}

void TabMainButton::SetState(TabButtonState state) {
    const bool isPressed = state == TabButtonState::Pressed;
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Tint(_text, CaptionColor(state), Duration))
                 .Join(Tweens::Fade(_image, IconAlpha(state), Duration))
                 .Join(Tweens::Fade(_plate, isPressed ? 1 : 0, Duration))
                 .Join(Tweens::Scale(_image->Self(), isPressed ? RaisedIconScale : 1, Duration).SetEase(Ease::OutBack))
                 .Join(Tweens::AnchorMoveY(_holder, IconYFor(isPressed), Duration));
    _date.JoinFade(_tween, IconAlpha(state), Duration);
    _text->Weight = isPressed ? FontWeight::Black : FontWeight::Bold;
    _pressed = isPressed;

    _button->Interactable = state == TabButtonState::NotPressed;
    if (!_button->Interactable) ToggleInformer(false);
}

}  // namespace Code
