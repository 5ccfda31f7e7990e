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

/// A price as the analytics report it.
struct CurrencyInfo {
    std::string Price;
    std::string Currency;
};

}  // namespace Code
