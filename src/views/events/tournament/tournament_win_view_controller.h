#pragma once

#include "views/events/leagues/standings_win_view_controller.h"

namespace Code {

class AssetProvider;
class TournamentEvent;
struct TournamentEventProgress;

/// The tournament's card on the win screen.
class TournamentWinViewController : public StandingsWinViewController {
public:
    /// Builds the card for the gain since `prevPoints`, seen at `prevWinPlace`.
    void AddWinView(Ref<TournamentEventProgress> progress, Ref<TournamentEvent> event, int prevWinPlace,
                    int prevPoints);

private:
    std::string PanelTemplate() const override { return "TournamentWinPanelView"; }
    void Dress(LeaguesWinPanelView& panel) override;
    std::string Timer() const override;
    List<Entry> Bots() override;
    const GiftReward* GiftOf(int place) const override;
    List<Ref<ICurrency>> GiftContents(int place) const override;
    void Forget() override;

    AssetProvider& _assets = Inject();

    Ref<TournamentEvent> _tournamentEvent;
    Ref<TournamentEventProgress> _progress;
};

}  // namespace Code
