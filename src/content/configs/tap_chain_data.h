#pragma once

#include "content/configs/tap_chain_reward.h"
#include "ecs/components/bomb_cell_type.h"
#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(TapChainType, Regular, Premium, TimerModeRegular, TimerModePremium, IceModeRegular, IceModePremuim);

struct CoinsTapChainReward : ITapChainReward {
    int Amount = 0;

    RECORD(Amount);
};

struct BombCellReward : ITapChainReward {
    BombCellType Type{};
    int Amount = 0;

    RECORD(Type, Amount);
};

struct TimerCellReward : ITapChainReward {
    int Amount = 0;

    RECORD(Amount);
};

struct GoldenCellReward : ITapChainReward {
    int Amount = 0;

    RECORD(Amount);
};

/// One combo step: so many correct taps earn the reward.
struct LevelTapChain {
    int Taps = 0;
    Ref<ITapChainReward> Reward;

    RECORD(Taps, Reward);
};

/// The steps of a combo: `TapChains` once, then `RepeatChains` over and over.
struct TapChainData {
    List<LevelTapChain> TapChains;
    List<LevelTapChain> RepeatChains;

    RECORD(TapChains, RepeatChains);

    LevelTapChain GetChain(int index) const;
};

}  // namespace Code
