/*
 * Looks up the sprites for an arrow segment by its shape mask, through one search shared by tiles
 * and arrows.
 */
#include "content/configs/fat_arrows_config.h"

namespace Code {
namespace {

template <class Rule, class Filter>
std::optional<Rule> FindRule(const List<Rule>& rules, int mask, Filter applies) {
    // Going backwards lets later rules override earlier ones: if rules requiring 1 and then 3 both
    // match mask 3, the second is returned.
    for (int i = rules.Count() - 1; i >= 0; --i) {
        if (rules[i].Matches(mask) && applies(rules[i])) return rules[i];
    }
    Log::Error(Format("Could not find sprite for mask {0}", mask));
    return std::nullopt;
}

}  // namespace

std::optional<FatArrowRuleTileData> FatArrowsConfig::GetTileDataFromMask(int mask) const {
    return FindRule(TileRules, mask, [](const FatArrowRuleTileData&) { return true; });
}

// A rule for the other kind of segment is passed over even if its mask matches.
std::optional<FatArrowRuleArrowData> FatArrowsConfig::GetArrowDataFromMask(int mask, bool isHead) const {
    return FindRule(ArrowRules, mask, [isHead](const FatArrowRuleArrowData& rule) { return rule.IsHead == isHead; });
}

}  // namespace Code
