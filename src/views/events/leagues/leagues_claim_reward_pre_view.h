#pragma once

#include "engine/tween/tween.h"
#include "events/leagues/league_type.h"
#include "ui/rewards/claim_reward_pre_view.h"

namespace Code {

struct LeagueData;

/// Announces a week's result before its gift: the place, and the league that it leads to, wiped in over the old one.
class LeaguesClaimRewardPreView : public ClaimRewardPreView {
public:
    /// The league's picture changes.
    Event<> OnLeagueChange;

    void Build();
    /// With `isGiftPaid`, the result is told again after a quit cut its claim short, and says that the week's gift is
    /// the player's already.
    void Setup(const LeagueData& league, const LeagueData& resultLeague, int place, bool isGiftPaid = false);
    static std::string GetDescriptionTerm(LeagueType league, LeagueType resultLeague);
    void Show() override;
    Promise<> Hide() override;
    std::string BannerTerm() const override { return _bannerTerm; }
    bool TakeBackKey() override;

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _panel;
    Handle<Image> _leagueIcon;
    Handle<Image> _resultLeagueIcon;
    Handle<Image> _iconGlow;
    Handle<Label> _descriptionText;
    Handle<Label> _giftPaidText;
    Handle<Kit::PushButton> _continueButton;
    Color _resultGlowColor;
    bool _leagueChanged = false;
    std::string _bannerTerm;
    Tween _showSequence;
};

}  // namespace Code
