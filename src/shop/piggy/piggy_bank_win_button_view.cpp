/*
 * Drives the piggy bank's button at the end of a level, with coins dropping into it and its count
 * running up. Setup stores the amount held before the win and has to come before ShowWinAnim,
 * which adds the claimed coins for display only. The stored amount stays as it was, so coins
 * bounce off only if the bank was full beforehand. A pig that ends full goes on punching in a loop
 * until Setup or Dispose stops it.
 */
#include "shop/piggy/piggy_bank_win_button_view.h"

#include "engine/core/random.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr const char* FillSprite = "emoji/pig-face";
constexpr const char* FullSprite = "emoji/pig";

constexpr float ButtonWidth = 200;
constexpr float ButtonHeight = 220;
/// The pig stands a little above the middle, over the bar at the foot.
constexpr float PigSize = 170;
constexpr float PigRaised = 20;

// The number of coins on show, whatever was won. They start 0.06 s apart, the last at 0.54 s.
constexpr int AnimationCoinsAmount = 10;
constexpr float CoinsSpawnInterval = 0.06f;
constexpr float CoinHangIntervalMin = 0.05f;
constexpr float CoinHangIntervalMax = 0.2f;
constexpr float CoinFadeDuration = 0.2f;
constexpr float CountUpStart = 0.6f;

constexpr Vector2 CoinStartPos{-120, 260};
constexpr Vector2 CoinEndPos{0, 60};
constexpr Vector2 CoinOutMidPos{60, 140};
constexpr Vector2 CoinOutPos{140, 40};

Tween FlyAlong(Handle<Node> node, Vector2 from, Vector2 control, Vector2 to, float duration) {
    const auto place = [=](float t) { node->SetAnchoredPosition(Bezier::QuadraticLerp(from, control, to, t)); };
    return Tweens::Value(node, 0.0f, 1.0f, duration, place).SetEase(Ease::Linear);
}

}  // namespace

REGISTER_TEMPLATE(PiggyBankCoinWin);
REGISTER_TEMPLATE(PiggyBankWinButtonView);

void PiggyBankCoinWin::Build() {
    Image = Kit::Icon(Kit::Place(this).Size(64), "emoji/coin", 64);
}

void PiggyBankWinButtonView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Size(ButtonWidth, ButtonHeight), "Piggy").Fill();
    button->OnClick.Connect(this, OnClick);
    _pig = Kit::Icon(button, FillSprite, PigSize).At(0, PigRaised);
    _fill = Kit::Bar(button, Theme::Gold, 48).Bottom();
    _fullGo = Kit::Badge(button, "piggy.full", Theme::Red, 52).Bottom();
}

void PiggyBankWinButtonView::FitHeight(float height) {
    Kit::Place(this).Size(ButtonWidth, height);
    // The pig loses as much as the button does: at a height of 180 it is 170 - 40 = 130 across.
    Kit::Place(_pig->Self()).Size(PigSize - (ButtonHeight - height)).At(0, PigRaised);
}

void PiggyBankWinButtonView::Awake() {
    ObjectPool::CreatePool(Template<PiggyBankCoinWin>::Default(), AnimationCoinsAmount);
}

void PiggyBankWinButtonView::Setup(int coins, int maxCoins) {
    Dispose();
    _coins = coins;
    _maxCoins = maxCoins;
    // A maximum of zero counts as full for an amount of zero or more, so the division is not
    // reached with it.
    if (!IsFull()) _fill->Fill->FillAmount = static_cast<float>(coins) / maxCoins;
    ShowAmount(coins);
}

void PiggyBankWinButtonView::ShowAmount(int coins) {
    const bool isFull = coins >= _maxCoins;
    _fullGo->SetActive(isFull);
    _fill->SetActive(!isFull);
    _fill->Fill->SetActive(coins > 0);
    _fill->Caption->SetText(ToString(coins));
    _pig->Sprite = Sprite(isFull ? FullSprite : FillSprite);
}

Promise<> PiggyBankWinButtonView::ShowWinAnim(int claimedCoins, int unclaimedCoins) {
    // Every coin makes the pig jump when all fit, and only the first when some overflow.
    const int punchLimit = claimedCoins == 0 ? -1 : unclaimedCoins == 0 ? AnimationCoinsAmount : 0;
    const Tween sequence = Tweens::Sequence(this);
    List<float> landings;
    for (int i = 0; i < AnimationCoinsAmount; ++i) {
        // Each coin is up to a second in the air, at random, so a later one may land before an
        // earlier one. That is why the landings are sorted below.
        const float flight = Random::Value();
        const float hang = Random::Range(CoinHangIntervalMin, CoinHangIntervalMax);
        sequence.Insert(CoinsSpawnInterval * i, DropCoin(hang, flight, i <= punchLimit));
        // The fade-in is left out, being the same 0.2 s for each coin, as only the time between
        // landings is used.
        landings.Add(CoinsSpawnInterval * i + hang + flight);
    }
    landings.Sort();

    // The count runs for as long as coins keep landing: the first at 0.3 s and the last at 1.5 s
    // make 1.2 s. The floor of 0.1 s covers landings that nearly coincide.
    const float duration = std::max(landings.Last() - landings.First(), 0.1f);
    const int total = _coins + claimedCoins;
    sequence.Insert(CountUpStart, Tweens::Count(this, _coins, total, duration, [this](int now) { ShowAmount(now); }));
    sequence.Insert(CountUpStart, Tweens::Fill(_fill->Fill, static_cast<float>(total) / _maxCoins, duration));
    co_await sequence;
    // Asked of the total, since IsFull still goes by the amount from before the win.
    if (total >= _maxCoins) StartPigPunch();
}

/// A full pig lets the coin bounce off to one side.
Tween PiggyBankWinButtonView::DropCoin(float hang, float flight, bool punches) {
    const auto coin = ObjectPool::Spawn(Template<PiggyBankCoinWin>::Default(), Self());
    const Vector2 start = CoinStartPos + Random::InsideUnitCircle() * 10.0f;
    coin->Self().SetAnchoredPosition(start);
    coin->Image->Color.A = 0;

    // The control point is the start drawn inwards, (-120, 260) becoming (-100, 200), which bends
    // the path down towards the pig.
    const Tween drop = Tweens::Sequence(this)
                           .Append(Tweens::Fade(coin->Image, 1, CoinFadeDuration))
                           .AppendInterval(hang)
                           .Append(FlyAlong(coin->Self(), start, start / Vector2{1.2f, 1.3f}, CoinEndPos, flight));
    if (IsFull()) {
        // Only x is mirrored, so the coin leaves for (140, 40) or (-140, 40) with equal chance.
        const Vector2 side{Random::Value() < 0.5f ? -1 : 1, 1};
        drop.Append(FlyAlong(coin->Self(), CoinEndPos, CoinOutMidPos * side, CoinOutPos * side, 0.1f))
            .Append(Tweens::Fade(coin->Image, 0, CoinFadeDuration));
    }
    return drop.AppendCallback([this, coin, punches] {
        OnCoinLanded(punches);
        ObjectPool::Recycle(coin);
    });
}

void PiggyBankWinButtonView::OnCoinLanded(bool punches) {
    AudioController::PlaySoundTypeInstance(SoundType::CoinGain);
    if (!punches) return;
    // The last punch is cut off and the scale put back to 1, or quick landings would each start
    // from a pig already stretched and could leave it the wrong size.
    Tweens::Kill(_pig->Self());
    Tweens::PunchScale(_pig->Self().SetLocalScale(1), 0.1f, 0.15f, 0);
}

void PiggyBankWinButtonView::ShowLoseAnim() {
    if (IsFull()) StartPigPunch();
}

void PiggyBankWinButtonView::StartPigPunch() {
    // Killed first, so that a second call does not leave two endless loops on the same pig.
    _punchSequence.Kill();
    _punchSequence = Tweens::Sequence(this)
                         .AppendInterval(2.5f)
                         .Append(Tweens::PunchScale(_pig->Self(), 0.15f, 0.75f, 0))
                         .SetLoops(Tween::Endless);
}

}  // namespace Code
