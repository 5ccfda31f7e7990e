#include "engine/core/static.h"

#include "engine/core/promise.h"

namespace Engine {
namespace {

constinit Detail::StaticBase* FirstStatic = nullptr;

}  // namespace

Detail::StaticBase::StaticBase() : _next(std::exchange(FirstStatic, this)) {}

void ResetStatics() {
    // Destructors that run in the first round may write to statics that it has already passed.
    for (int round = 0; round < 2; ++round) {
        Detail::PromiseState::AbandonAll();
        Object::FreeRetired();
        for (Detail::StaticBase* state = FirstStatic; state; state = state->_next) state->Reset();
    }
    Object::FreeRetired();
}

}  // namespace Engine
