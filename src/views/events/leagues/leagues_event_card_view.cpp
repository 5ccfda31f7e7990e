#include "views/events/leagues/leagues_event_card_view.h"

#include "events/leagues/leagues_event_data.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesEventCardView);

void LeaguesEventCardView::Build() {
    EventCardView::Build();
    // The waves lie on the card's face, under its picture, words and buttons, and sink with it when it is pressed.
    _patternImage = Kit::Icon(_bgButton->Body, {}, 100).Named("Waves").Fill(14);
    _patternImage->Self().SetSiblingIndex(_bgButton->Face->Self().SiblingIndex() + 1);
    _particlesGo = Kit::Icon(_heroDisc, "emoji/sparkles", 90).At(-150, -110).Rotated(-12);
    _glowGo = Kit::Glow(_heroDisc, 420, Theme::White.WithAlpha(0.6f)).At(0, 0);
    _glowGo->Self().SetAsFirstSibling();
    _stars = AddCounter("emoji/glowing-star", CounterSlot::BesideButton);
    _informerGo = Kit::Dot(_button->Self());
}

void LeaguesEventCardView::SetData(Ref<EventCardData> data) {
    EventCardView::SetData(std::move(data));
    Data->IsTournament = true;
}

void LeaguesEventCardView::UpdateTimer(int currentTime) {
    if (_status == LeaguesEventStatus::Finished) return;
    EventCardView::UpdateTimer(currentTime);
}

void LeaguesEventCardView::SetLeague(const LeaguesEventData& eventData, const LeagueData& leagueData) {
    const GradientColors& colors = leagueData.BackgroundGradient;
    SetColors({colors.TopLeftColor, colors.BotLeftColor});
    // The higher leagues get livelier waves, and sparkles.
    const bool isHigher = leagueData.Type >= LeagueType::Ruby;
    _patternImage->Sprite = isHigher ? eventData.WavesHigher : eventData.WavesLower;
    _patternImage->Color = leagueData.MainPatternColor;
    _particlesGo->SetActive(isHigher);
    _hero->Sprite = leagueData.BigIcon;
    _title->SetTerm(leagueData.TitleTerm);
    if (Data) Data->Term = leagueData.TitleTerm;
    KeepPictureRightOfTimer();
}

void LeaguesEventCardView::SetStars(int stars) {
    _stars->Caption->SetText(std::to_string(stars));
}

void LeaguesEventCardView::SetStatus(LeaguesEventStatus status) {
    _status = status;
    const bool finished = status == LeaguesEventStatus::Finished;
    // A week's result waits for its claim: the card comes to the front of the gallery's row, where the player sees it
    // on coming back, rather than in its place among the running events.
    SetInFocus(finished);
    _informerGo->SetActive(finished);
    _glowGo->SetActive(finished);
    if (finished) {
        _timer->Caption->SetTerm("leagues.finished");
        KeepPictureRightOfTimer();
        StartShine();
    } else {
        StopShine();
    }
    RefreshButton();
}

std::string LeaguesEventCardView::ButtonTerm() const {
    if (_status == LeaguesEventStatus::Finished) return "leagues.result";
    return EventCardView::ButtonTerm();
}

void LeaguesEventCardView::StartShine() {
    if (_shineSequence) return;
    _shineSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(_glowGo->Self(), 1.12f, 0.8f).SetEase(Ease::InOutQuad))
                         .Append(Tweens::Scale(_glowGo->Self(), 1, 0.8f).SetEase(Ease::InOutQuad))
                         .SetLoops(-1);
}

void LeaguesEventCardView::StopShine() {
    _shineSequence.Kill();
    _glowGo->Self().SetLocalScale(1);
}

}  // namespace Code
