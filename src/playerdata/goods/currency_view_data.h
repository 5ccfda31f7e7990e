#pragma once

#include "engine/render/sprite.h"
#include "playerdata/goods/currency.h"

namespace Code {

enum class BoosterType;
enum class EventDataType;

/// What a view needs to draw a good.
struct CurrencyViewData {
    Engine::Sprite Sprite{};
    int Amount = 0;
    std::string Label{};
    Code::RewardType RewardType = Code::RewardType::None;
    Code::BoosterType BoosterType{};
    EventDataType EventType{};
};

/// How a good's amount reads under its picture in a row of goods: coins as a sum, a good that lasts as its time, a
/// collection as its number, any other good as a count, "x1".
std::string AmountLabel(const CurrencyViewData& data);

/// A price as the analytics report it.
struct CurrencyInfo {
    std::string Price;
    std::string Currency;
};

}  // namespace Code
