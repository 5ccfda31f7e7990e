#pragma once

#include "ui/view.h"

namespace Code {

/// Keeps the running events' cards.
// UNFINISHED: the cards, and its place in the scene
class EventCardsContainer : public Behaviour {
public:
    /// An empty term gives each card its own back.
    void SetCustomPlayButtonTerm(const std::string& term) {}
};

}  // namespace Code
