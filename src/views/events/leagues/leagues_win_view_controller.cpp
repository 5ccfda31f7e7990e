/*
 * Supplies the standings card of the win screen with a league's own data: the current league, the
 * timer, the bots as rows and the gifts by place. AddWinView must store the progress and the event
 * before it calls Build, because Build asks back for bots, league and timer at once. The base's
 * Cleanup takes the card down first and calls Forget last.
 */
#include "views/events/leagues/leagues_win_view_controller.h"

#include "events/leagues/leagues_event.h"
#include "events/leagues/leagues_utils.h"
#include "playerdata/goods/goods.h"
#include "views/events/leagues/leagues_win_panel_view.h"

namespace Code {

REGISTER_SERVICE(LeaguesWinViewController);

void LeaguesWinViewController::AddWinView(Ref<LeaguesEventProgress> progress, Ref<LeaguesEvent> event, int prevWinPlace,
                                          int prevPoints) {
    _progress = std::move(progress);
    _leaguesEvent = std::move(event);
    Build(_progress->Place, prevWinPlace, _progress->EventPoints, prevPoints);
}

void LeaguesWinViewController::Dress(LeaguesWinPanelView& panel) {
    panel.Setup(_leaguesEvent->GetCurrentLeagueData());
}

std::string LeaguesWinViewController::Timer() const {
    return _leaguesEvent ? _leaguesEvent->GetTimer() : std::string();
}

List<StandingsWinViewController::Entry> LeaguesWinViewController::Bots() {
    return _progress->LeagueBotsData.Select([this](const LeagueBotData& bot) {
        return Entry{LeaguesUtils::GetName(bot, _assets), bot.EventPoints, bot.Place};
    });
}

// Once the event stops running or is forgotten this gives null, so rows are set up without a gift
// and a tap opens no bubble.
const GiftReward* LeaguesWinViewController::GiftOf(int place) const {
    return _leaguesEvent && _leaguesEvent->IsRunning() ? _leaguesEvent->GiftOf(place) : nullptr;
}

List<Ref<ICurrency>> LeaguesWinViewController::GiftContents(int place) const {
    List<Ref<ICurrency>> contents;
    if (const GiftReward* gift = GiftOf(place)) contents = gift->Rewards;
    Ref<BadgeReward> badge;
    if (_leaguesEvent->TryGetLeagueBadgeReward(place, badge)) contents.Add(badge);
    return contents;
}

void LeaguesWinViewController::Forget() {
    _leaguesEvent = nullptr;
    _progress = nullptr;
}

}  // namespace Code
