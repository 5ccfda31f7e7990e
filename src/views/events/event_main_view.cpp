#include "views/events/event_main_view.h"

#include "events/event_theme.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/kit/lives.h"

namespace Code {

Handle<Node> EventMainView::TimerRect() const {
    return _timer->Self();
}

Sprite EventMainView::Hero() const {
    return _art.Picture();
}

Kit::Box EventMainView::BuildEventWindow(float headerHeight) {
    const Kit::EventFrame frame = Kit::EventWindow(this, Theme::Sky, {}, {}, headerHeight);
    _page = Self().GetInChildren<Image>();
    _gradient = frame.Back;
    _beside = frame.Beside;
    _header = frame.Header;
    _titleText = frame.Title;
    _timer = frame.Timer;
    const Label& time = *_timer->Caption;
    _timerLead = Kit::Text(_timer->Self(), {}, {time.FontSize, FontWeight::Bold, time.Color}).Named("Lead").Hidden();
    _timerLead->Self().SetSiblingIndex(_timer->Caption->Self().SiblingIndex());
    _sheet = frame.Sheet;
    CoinsSpawnRt = _heroDisc = frame.Hero->Self().Parent();
    _art.Build(frame.Hero, _heroDisc->Width());
    _below = frame.Root;
    _discSize = _heroDisc->Width();
    _discY = _heroDisc->AnchoredPosition().y;

    // Under the title's end, beside the disc, where no title of any length comes near it.
    _infoButton =
        Kit::InfoButton(Kit::ContentColumn(_header)).Top(Kit::BelowEventTitle + Theme::Gap).Right(Theme::Margin);
    _infoButton->OnClick.Connect(this, OnInfoClick);
    // The medal plates keep off the title and the hero, what the window is read by, as they keep off the top bar.
    Kit::MarkNeverCovered(_titleText->Self());
    Kit::MarkNeverCovered(frame.Hero->Self());
    Kit::Group(_header, "PlatesBesideTheBarsControls").With<PlatesBesideTheBarsControls>();
    return Kit::Group(frame, "Sheet").Fill().FillHeight(56, Theme::BottomBarHeight);
}

void EventMainView::GrowHeader(float extra) {
    const float delta = extra - _headerGrowth;
    if (std::abs(delta) < 0.5f) return;
    _headerGrowth = extra;
    // The header and its gradient reach further down, and the sheet and what stands on it start lower.
    for (Node* grown : {_header.Get(), &_gradient->Self()}) {
        grown->SetOffsets(grown->OffsetMin() - Vector2{0, delta}, grown->OffsetMax());
    }
    for (Node* lowered : {&_sheet->Self(), _below.Get()}) {
        lowered->SetOffsets(lowered->OffsetMin(), lowered->OffsetMax() - Vector2{0, delta});
    }
    Node& timer = _timer->Self();
    timer.SetAnchoredY(timer.AnchoredPosition().y - delta);
    // The disc grows by the room given, from its foot on the header's lower edge up towards the title.
    const float scale = (_discSize + extra) / _discSize;
    _heroDisc->SetLocalScale(scale).SetAnchoredY(_discY + _heroDisc->Pivot().y * _discSize * (scale - 1));
}

Handle<Kit::PushButton> EventMainView::BuildPlayButton(Kit::Box sheet, std::string_view term) {
    const auto play = Kit::TextButton(sheet, "Play", term).Bottom(50);
    TagPlayCost(*play);
    return play;
}

void EventMainView::TagPlayCost(Kit::PushButton& play) {
    _playCosts.Add(Kit::CostTag(play, Lives::TopBarHeart()));
}

void EventMainView::ShowPlayCost(int hearts, bool isShort) {
    for (const Handle<Label>& tag : _playCosts) Kit::ShowCost(*tag, hearts, isShort);
}

void EventMainView::Setup(const ThemedEventData& data) {
    SetTheme(data.Theme, data.MainArtPositionSettings);
    _titleText->SetTerm(data.TitleTerm);
}

void EventMainView::SetTheme(const EventTheme& theme, const EventArtPositionSettings& settings) {
    _page->Gradient = CornerColors::Vertical(theme.TopGradient, theme.TopGradient);
    _gradient->Gradient = CornerColors::Vertical(theme.TopGradient, theme.BottomGradient);
    _beside->Color = theme.BottomGradient;
    Kit::ShadeOn(*_titleText, {theme.TopGradient, theme.BottomGradient});
    _art.Show(theme, settings);
}

void EventMainView::UpdateTime(std::string_view timer) {
    _timer->Caption->SetText(timer);
}

void EventMainView::ShowTimeUp(std::string_view term) {
    if (_timer->Caption->Term() != term) _timer->Caption->SetTerm(term);
}

void EventMainView::SetTimerLead(std::string_view term) {
    _timerLead->SetTerm(term);
    _timerLead->Self().SetActive(!term.empty());
}

}  // namespace Code
