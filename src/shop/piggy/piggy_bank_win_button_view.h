#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A coin on its way into the pig.
class PiggyBankCoinWin : public Behaviour {
public:
    Handle<Engine::Image> Image;

    void Build();
};

/// The piggy bank as a button for the end of a level, where coins drop into it.
class PiggyBankWinButtonView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    /// As tall as `height`, the pig shrinking to the room above its bar, whose count keeps its size.
    void FitHeight(float height);
    void Setup(int coins, int maxCoins);
    /// The claimed coins fitted into the bank, and the unclaimed did not.
    Promise<> ShowWinAnim(int claimedCoins, int unclaimedCoins);
    void ShowLoseAnim();
    void Dispose() { _punchSequence.Kill(); }

private:
    void Awake() override;
    bool IsFull() const { return _coins >= _maxCoins; }
    void ShowAmount(int coins);
    Tween DropCoin(float hang, float flight, bool punches);
    void OnCoinLanded(bool punches);
    void StartPigPunch();

    Handle<Image> _pig;
    Handle<Kit::ProgressBar> _fill;
    Handle<Node> _fullGo;
    int _coins = 0;
    int _maxCoins = 1;
    Tween _punchSequence;
};

}  // namespace Code
