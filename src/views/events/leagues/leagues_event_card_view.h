#pragma once

#include "engine/tween/tween.h"
#include "events/leagues/leagues_event_progress.h"
#include "views/events/event_card_view.h"

namespace Code {

struct LeagueData;
struct LeaguesEventData;

/// The leagues event's card: the player's league and points; a finished week glows until it is claimed.
class LeaguesEventCardView : public EventCardView {
public:
    void Build();
    void SetData(Ref<EventCardData> data) override;
    void UpdateTimer(int currentTime) override;

    void SetLeague(const LeaguesEventData& eventData, const LeagueData& leagueData);
    void SetStars(int stars);
    void SetStatus(LeaguesEventStatus status);
    /// A finished week leads the cards in focus, a cup's new place included: its result waits for the player.
    int Precedence() const override { return _status == LeaguesEventStatus::Finished ? 1 : 0; }

private:
    std::string ButtonTerm() const override;
    void StartShine();
    void StopShine();

    Handle<Image> _patternImage;
    Handle<Node> _particlesGo;
    Handle<Kit::Plate> _stars;
    Handle<Node> _informerGo;
    Handle<Image> _glowGo;
    LeaguesEventStatus _status = LeaguesEventStatus::Open;
    Tween _shineSequence;
};

}  // namespace Code
