/*
 * Shows how a league season ended for the player: a card with the old league's picture, which a
 * diagonal wipe turns into the new one if the league changed, and then a continue button. `Setup`
 * puts the parts into their starting state and keeps what the animation needs later, `Show` plays
 * it all as one sequence, and `Hide` stops that sequence and shrinks the card. `Setup` comes
 * before each `Show`, which does not itself reset the pictures or the button's scale.
 */
#include "views/events/leagues/leagues_claim_reward_pre_view.h"

#include "events/leagues/leagues_event_data.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesClaimRewardPreView);

namespace {

constexpr float LeagueChangeDelay = 0.5f;
constexpr float LeagueChangeDuration = 1.1f;
constexpr float GlowChangeDelay = 0.55f;
constexpr float GlowChangeDuration = 0.55f;
constexpr float LeagueBounceDuration = 0.4f;
constexpr float LeagueBounceMaxScale = 1.1f;
constexpr float ButtonShowDuration = 0.325f;
constexpr float IconSize = 420;

void SetReveal(Image& icon, float amount) {
    icon.Material.Set(&Material::Values::DiagonalAmount, amount);
}

}  // namespace

void LeaguesClaimRewardPreView::Build() {
    const auto root = Kit::Place(this).Fill();
    _canvasGroup = Kit::Box(this).With<CanvasGroup>();
    const auto panel = Kit::Card(root, Theme::Paper, Theme::PopupRadius).Width(930).At(0, 0).Pivot(0.5f, 0.5f);
    _panel = panel;
    panel.AsColumn(Theme::Gap).Padding(60, 60, 70, 70).HugHeight();
    Kit::Title(panel, "leagues.result_title");
    const auto icons = Kit::Group(panel, "Icons").Size(IconSize + 160, IconSize + 100);
    _iconGlow = Kit::Glow(icons, IconSize + 160).At(0, 0);
    _leagueIcon = Kit::Icon(icons, {}, IconSize).At(0, 0).Pivot(0.5f, 0.5f);
    _resultLeagueIcon = Kit::Icon(icons, {}, IconSize).At(0, 0).Pivot(0.5f, 0.5f);
    // Both pictures wear the wipe, each with its own settings, so that one amount can hide the
    // first while it reveals the second.
    for (const Handle<Image>& icon : {_leagueIcon, _resultLeagueIcon}) icon->Material = Material::Wipe();
    _descriptionText = Kit::Paragraph(panel);
    _giftPaidText = Kit::Paragraph(panel, "leagues.result_paid").Named("GiftPaid");
    _continueButton = Kit::TextButton(panel, "Continue", "common.continue");
    _continueButton->OnClick.Connect(this, [this] { OnClick.Raise(); });
}

std::string LeaguesClaimRewardPreView::GetDescriptionTerm(LeagueType league, LeagueType resultLeague) {
    // Relies on the order of `LeagueType`: a greater value is a higher league.
    if (resultLeague > league) return "leagues.promotion";
    if (resultLeague < league) return "leagues.demotion";
    return "leagues.same_league";
}

void LeaguesClaimRewardPreView::Setup(const LeagueData& league, const LeagueData& resultLeague, int place,
                                      bool isGiftPaid) {
    _leagueChanged = league.Type != resultLeague.Type;
    _bannerTerm = resultLeague.Type > league.Type ? "leagues.banner_promoted" : "leagues.banner_kept";
    _leagueIcon->Sprite = league.BigIcon;
    // `Show` switches this picture off after a change of league, so a view that is set up again
    // has to bring it back.
    _leagueIcon->SetActive(true);
    _leagueIcon->Self().SetLocalScale(1);
    _resultLeagueIcon->Sprite = resultLeague.BigIcon;
    _resultLeagueIcon->SetActive(_leagueChanged);
    _resultLeagueIcon->Self().SetLocalScale(1);
    _iconGlow->Color = league.CardBottomPanelColor.WithAlpha(0.8f);
    // Kept for `Show`, which tints the glow from the old league's colour to this one.
    _resultGlowColor = resultLeague.CardBottomPanelColor.WithAlpha(0.8f);

    // The old picture is wiped away from the diagonal that reveals the new one.
    const Rect rect = _leagueIcon->Self().LocalRect();
    for (const Handle<Image>& icon : {_leagueIcon, _resultLeagueIcon}) {
        SetReveal(*icon, 0);
        icon->Material.Set(&Material::Values::RectMin, rect.Min);
        icon->Material.Set(&Material::Values::RectSize, rect.Size);
    }
    // Inverted, the old picture is whole at 0 and gone at 1; the new one, not inverted, is the
    // other way round.
    _leagueIcon->Material.Set(&Material::Values::InvertReveal, 1.0f);
    _resultLeagueIcon->Material.Set(&Material::Values::InvertReveal, 0.0f);
    // Until the sweep starts, the new league is hidden and the old one whole.
    SetReveal(*_resultLeagueIcon, 0);

    // A place takes forms as a count does, so that French can write "1re place" and "2e place".
    _descriptionText->SetText(Localization::TranslateCount(GetDescriptionTerm(league.Type, resultLeague.Type), place,
                                                           Localization::Translate(resultLeague.TitleTerm)));
    _giftPaidText->SetActive(isGiftPaid);
    // The panel grows downward by the added words, so that it keeps as clear of the banner above it as it stands
    // without them.
    Layout::Refresh(*_panel);
    // Read after the refresh, when the paragraph has its height. A hidden one adds neither height
    // nor gap.
    const float added = isGiftPaid ? _giftPaidText->Self().Height() + Theme::Gap : 0;
    // The panel hangs from its middle, so added height moves its top edge up by half as much. With
    // 80 added, a shift of 40 down puts the edge back.
    _panel->SetAnchoredPosition({0, -added / 2});
    _panel->SetLocalScale(0);
    // Scaled away rather than hidden, so that the panel keeps its height when it appears.
    _continueButton->Self().SetLocalScale(0);
    // Stays so until the sequence in `Show` reaches the button, so that the change of league is
    // not skipped by a press.
    _continueButton->Interactable = false;
}

void LeaguesClaimRewardPreView::Show() {
    // An earlier run would go on moving the same panel and button.
    _showSequence.Kill();
    _continueButton->Interactable = false;
    _panel->SetLocalScale(0);
    _canvasGroup->Alpha = 0;
    Tween sequence = Tweens::Sequence(this)
                         .Append(Tweens::Fade(*_canvasGroup, 1.0f, 0.15f))
                         .Join(Tweens::Scale(_panel, 1, 0.325f).SetEase(Ease::OutBack));
    if (_leagueChanged) {
        sequence.AppendInterval(LeagueChangeDelay).AppendCallback([this] {
            OnLeagueChange.Raise();
            HapticsController::PlayHaptic(HapticType::Medium);
        });
        // The common start of the wipe, the bounce and the glow: 0.325 for the panel and 0.5 of
        // delay make 0.825 seconds, as the callback takes no time.
        const float at = sequence.Duration();
        const Handle<Image> before = _leagueIcon, after = _resultLeagueIcon;
        sequence.Insert(at, Tweens::Value(this, 0.0f, 1.0f, LeagueChangeDuration, [before, after](float amount) {
                                SetReveal(*before, amount);
                                SetReveal(*after, amount);
                            }).SetEase(Ease::Linear));
        // Both pictures bounce alike, up for 0.2 seconds and back for 0.2, so that they stay
        // aligned under the wipe.
        for (const Handle<Image>& icon : {_leagueIcon, _resultLeagueIcon}) {
            Node& node = icon->Self();
            sequence.Insert(at, Tweens::Sequence(this)
                                    .Append(Tweens::Scale(node, LeagueBounceMaxScale, LeagueBounceDuration / 2))
                                    .Append(Tweens::Scale(node, 1, LeagueBounceDuration / 2)));
        }
        // Starts 0.55 seconds into the wipe and lasts 0.55, so that the glow reaches its new
        // colour just as the wipe's 1.1 seconds end.
        sequence.Insert(at + GlowChangeDelay, Tweens::Tint(*_iconGlow, _resultGlowColor, GlowChangeDuration));
        sequence.AppendCallback([before] { before->SetActive(false); });
    }
    // Placed before the button's growth, so that it takes a press from the moment it appears.
    // Without a change of league this follows the panel's 0.325 seconds directly.
    sequence.AppendCallback([this] { _continueButton->Interactable = true; });
    sequence.Append(Tweens::Scale(_continueButton->Self(), 1, ButtonShowDuration).SetEase(Ease::OutBack));
    _showSequence = sequence.SetUnscaled();
}

Promise<> LeaguesClaimRewardPreView::Hide() {
    // Stopped first, or a sequence cut short here would still enable the button and scale the
    // panel against the closing.
    _showSequence.Kill();
    _continueButton->Interactable = false;
    Tweens::Fade(*_canvasGroup, 0.0f, 0.15f);
    return Tweens::Scale(_panel, 0, 0.15f).SetUnscaled();
}

bool LeaguesClaimRewardPreView::TakeBackKey() {
    return Kit::PressForKey(*_continueButton);
}

}  // namespace Code
