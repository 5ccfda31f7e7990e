#include "views/events/lava/lava_claim_reward_view.h"

#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Duration = 0.15f;

}  // namespace

REGISTER_TEMPLATE(LavaClaimRewardItemView);
REGISTER_TEMPLATE(LavaClaimRewardView);

void LavaClaimRewardItemView::Build() {
    Kit::Icon(Kit::Place(this).Size(260).Pivot(0.5f, 0.5f), "emoji/money-bag", 260);
}

void LavaClaimRewardView::Build() {
    Kit::Window(this);
    const auto back = Kit::Fader(this, "Back").Fill();
    _bg = back;
    // The run's own ground, as in its search for players: the prize stands clear of the window's figures.
    Kit::Gradient(back, Theme::Lava)->RaycastTarget = true;
    const auto content = Kit::Fader(this, "Content").Fill();
    _fadeCanvas = content;
    const auto column = Kit::Column(Kit::Safe(content), 36).Fill();
    column->ChildAlignment = {0.5f, 0.5f};

    Kit::OutlinedText(column, "lava.win_title", 110).Width(1000);
    Kit::OutlinedText(column, "lava.win_description", 50).Width(900);
    const auto prize = Kit::Row(column, 16).Height(90);
    Kit::OutlinedText(prize, "lava.prize", 50);
    _prizeCountText = Kit::OutlinedText(prize, {}, 56, Theme::Gold.Lip);

    const auto stage = Kit::Group(column, "Stage").Size(700, 700);
    Kit::Rays(stage, 760, Theme::Gold.WithAlpha(0.45f), 12);
    const auto chest = Kit::Group(stage, "Chest").Size(600).Pivot(0.5f, 0.5f);
    _chestGroupRt = chest;
    Kit::Icon(chest, "emoji/treasure-chest", 420).AtY(40);
    Kit::OutlinedText(chest, "lava.tap_to_open", 50).Width(600).Bottom(0);
    _openButton = Kit::TapArea(chest, "TapToContinue").Fill();

    const auto reward = Kit::Group(stage, "Reward").Size(600).Pivot(0.5f, 0.5f);
    _rewardGroupRt = reward;
    _itemView = Kit::View<LavaClaimRewardItemView>(reward).AtY(80);
    const auto won = Kit::Row(reward, 12).Height(110).AtY(-130);
    Kit::OutlinedText(won, "lava.you_won", 56);
    Kit::Icon(won, "emoji/coin", 80);
    _winCountText = Kit::OutlinedText(won, {}, 80, Theme::Gold.Lip);
    _sharedText = Kit::OutlinedText(reward, {}, 44).Width(700).AtY(-240);

    _claimButton = Kit::TextButton(column, "Claim", "common.claim", Theme::Green);
}

void LavaClaimRewardView::Awake() {
    _claimButton->OnClick.Connect(this, OnClaimClick);
    _openButton->OnClick.Connect(this, OnOpenClick);
    Disable();
}

void LavaClaimRewardView::Setup(int wonCount, std::string_view prizeCountText, int sharedPlayers) {
    _winCountText->SetText(ToString(wonCount));
    _prizeCountText->SetText(prizeCountText);
    _sharedText->SetText(Localization::TranslateCount("lava.shared", sharedPlayers));
}

Promise<> LavaClaimRewardView::Show() {
    _bg->Alpha = 0;
    _fadeCanvas->Alpha = 0;
    _chestGroupRt->SetLocalScale(0);
    _rewardGroupRt->SetLocalScale(0);
    _claimButton->SetActive(false);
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
    _claimButton->SetActive(true);
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(_chestGroupRt, 0, Duration))
                    .Join(Tweens::Scale(_rewardGroupRt, 1, Duration));
    AudioController::PlaySoundTypeInstance(SoundType::LavaReward);
}

void LavaClaimRewardView::OnBackKey() {
    if (_openButton->Interactable) OnOpenClick.Raise();
}

Promise<> LavaClaimRewardView::Hide() {
    if (const Promise<> pending = std::exchange(_promise, nullptr); pending && pending.IsPending()) pending.Resolve();
    _sequence.Kill();
    _promise = Promise<>::Pending();
    const Promise<> promise = _promise;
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
