/*
 * Registers the tap chain rewards by subtype and picks the chain for a combo step, fixed chains
 * first, then repeating ones in a cycle.
 */
#include "content/configs/tap_chain_data.h"

#include "engine/core/serialize.h"

namespace Code {

REGISTER_SUBTYPE(ITapChainReward, CoinsTapChainReward);
REGISTER_SUBTYPE(ITapChainReward, BombCellReward);
REGISTER_SUBTYPE(ITapChainReward, TimerCellReward);
REGISTER_SUBTYPE(ITapChainReward, GoldenCellReward);

LevelTapChain TapChainData::GetChain(int index) const {
    if (index < TapChains.Count()) return TapChains[index];
    if (RepeatChains.IsEmpty()) throw std::out_of_range(Format("No combo step {0}, and none to repeat", index));
    // With 3 fixed and 2 repeating chains, index 6 gives (6 - 3) % 2 = 1.
    return RepeatChains[(index - TapChains.Count()) % RepeatChains.Count()];
}

}  // namespace Code
