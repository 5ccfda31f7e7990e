#pragma once

#include "views/events/leagues/standings_win_view_controller.h"

namespace Code {

class AssetProvider;
class LeaguesEvent;
struct LeaguesEventProgress;

/// The league's card on the win screen.
class LeaguesWinViewController : public StandingsWinViewController {
public:
    /// Builds the card for the gain since `prevPoints`, seen at `prevWinPlace`.
    void AddWinView(Ref<LeaguesEventProgress> progress, Ref<LeaguesEvent> event, int prevWinPlace, int prevPoints);

private:
    std::string PanelTemplate() const override { return "LeaguesWinPanelView"; }
    void Dress(LeaguesWinPanelView& panel) override;
    std::string Timer() const override;
    List<Entry> Bots() override;
    const GiftReward* GiftOf(int place) const override;
    List<Ref<ICurrency>> GiftContents(int place) const override;
    void Forget() override;

    AssetProvider& _assets = Inject();

    Ref<LeaguesEvent> _leaguesEvent;
    Ref<LeaguesEventProgress> _progress;
};

}  // namespace Code
