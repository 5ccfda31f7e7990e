#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Offers boosters for ads.
// UNFINISHED: the controller itself; the level flow calls these members
class BoosterAdController : public Service {
public:
    void InitBoostersAds() {}
    void Unsubscribe() {}
};

}  // namespace Code
