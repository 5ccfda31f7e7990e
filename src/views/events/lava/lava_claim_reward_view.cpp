#include "views/events/lava/lava_claim_reward_view.h"

#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Duration = 0.15f;
/// The chest, and then the prize won, in a square of this side.
constexpr float StageSize = 640;
constexpr float PanelWidth = 930;
/// The card of the coins won.
constexpr float CardSize = 260;

}  // namespace

REGISTER_TEMPLATE(LavaClaimRewardItemView);
REGISTER_TEMPLATE(LavaClaimRewardView);

void LavaClaimRewardItemView::Build() {
    const Vector2 extent = Kit::RewardCardExtent(CardSize);
    const auto card = Kit::RewardCard(Kit::Place(this).Size(extent.x, extent.y).Pivot(0.5f, 0.5f), "emoji/coin", {},
                                      CardSize, Theme::Mist);
    _amount = card->Amount;
}

void LavaClaimRewardItemView::SetAmount(int coins) {
    _amount->SetText(Format("{0:N0}", coins));
}

void LavaClaimRewardView::Build() {
    Kit::Window(this);
    const auto back = Kit::Fader(this, "Back").Fill();
    _bg = back;
    // Dims the run's window behind, as every popup dims what it opens over, and takes the touches meant for it.
    Kit::Backdrop(back);
    const auto content = Kit::Fader(this, "Content").Fill();
    _fadeCanvas = content;
    // A white panel, as every prize's: what was done and for what, then the chest, and the share won on a card.
    const auto panel =
        Kit::Card(Kit::Safe(content), Theme::Paper, Theme::PopupRadius).Width(PanelWidth).At(0, 0).Pivot(0.5f, 0.5f);
    panel.AsColumn(Theme::Gap).Padding(60, 60, 70, 70 + Theme::Lip).HugHeight();
    Kit::Title(panel, "lava.win_title");
    Kit::Paragraph(panel, "lava.win_description");
    const auto prize = Kit::Row(panel, 16).Height(90);
    Kit::Text(prize, "lava.prize", Theme::Strong.In(Theme::Quiet));
    _prizeCountText = Kit::Text(prize, {}, Theme::Strong.In(Theme::Gold.Lip));

    const auto stage = Kit::Group(panel, "Stage").Size(StageSize, StageSize);
    Kit::Rays(stage, StageSize + 60, Theme::Gold.WithAlpha(0.3f), 12);
    const auto chest = Kit::Group(stage, "Chest").Size(StageSize).Pivot(0.5f, 0.5f);
    _chestGroupRt = chest;
    Kit::Icon(chest, "emoji/treasure-chest", 420);
    _openButton = Kit::TapArea(chest, "TapToContinue").Fill();

    const auto reward = Kit::Group(stage, "Reward").Size(StageSize).Pivot(0.5f, 0.5f);
    _rewardGroupRt = reward;
    Kit::Text(reward, "lava.you_won", Theme::Heading).Width(StageSize).Top(0);
    _itemView = Kit::View<LavaClaimRewardItemView>(reward).AtY(10);
    _sharedText = Kit::Text(reward, {}, Theme::Body).Width(PanelWidth - 120).Bottom(20);

    // The prompt to open the chest and the claim button take turns in one place, so the panel keeps its height.
    const auto foot = Kit::Group(panel, "Foot").Size(720, 184);
    _tapToOpenText = Kit::Text(foot, "lava.tap_to_open", Theme::Heading.In(Theme::Quiet)).Width(720);
    _claimButton = Kit::TextButton(foot, "Claim", "common.claim", Theme::Green).At(0, 0);
}

void LavaClaimRewardView::Awake() {
    _claimButton->OnClick.Connect(this, OnClaimClick);
    _openButton->OnClick.Connect(this, OnOpenClick);
    Disable();
}

void LavaClaimRewardView::Setup(int wonCount, std::string_view prizeCountText, int sharedPlayers) {
    _itemView->SetAmount(wonCount);
    _prizeCountText->SetText(prizeCountText);
    _sharedText->SetText(Localization::TranslateCount("lava.shared", sharedPlayers));
}

Promise<> LavaClaimRewardView::Show() {
    _bg->Alpha = 0;
    _fadeCanvas->Alpha = 0;
    _chestGroupRt->SetLocalScale(0);
    _rewardGroupRt->SetLocalScale(0);
    _claimButton->SetActive(false);
    _claimButton->Interactable = true;
    _tapToOpenText->SetActive(true);
    _itemView->Reuse();
    _itemView->Self().SetLocalScale(1);
    Enable();
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Fade(_bg, 1, Duration).SetUnscaled())
                    .Join(Tweens::Fade(_fadeCanvas, 1, Duration))
                    .Join(Tweens::Scale(_chestGroupRt, 1, Duration));
    return _sequence;
}

void LavaClaimRewardView::AnimateOpenChest() {
    _sequence.Kill();
    _openButton->Interactable = false;
    _tapToOpenText->SetActive(false);
    _claimButton->SetActive(true);
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(_chestGroupRt, 0, Duration))
                    .Join(Tweens::Scale(_rewardGroupRt, 1, Duration));
    AudioController::PlaySoundTypeInstance(SoundType::LavaReward);
}

void LavaClaimRewardView::OnBackKey() {
    if (!Kit::PressForKey(*_openButton)) Kit::PressForKey(*_claimButton);
}

Promise<> LavaClaimRewardView::Hide() {
    if (const Promise<> pending = std::exchange(_promise, nullptr); pending && pending.IsPending()) pending.Resolve();
    _sequence.Kill();
    _promise = Promise<>::Pending();
    const Promise<> promise = _promise;
    // The prize has been claimed: the button takes no second press, nor its key, as the window fades.
    _claimButton->Interactable = false;
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Fade(_bg, 0, Duration).SetUnscaled())
                    .Join(Tweens::Fade(_fadeCanvas, 0, Duration))
                    .Join(Tweens::Scale(_chestGroupRt, 0, Duration))
                    .Join(Tweens::Scale(_rewardGroupRt, 0, Duration))
                    .OnComplete(this, [this, promise] {
                        _openButton->Interactable = true;
                        Disable();
                        if (promise.IsPending()) promise.Resolve();
                    });
    return promise;
}

}  // namespace Code
