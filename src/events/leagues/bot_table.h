#pragma once

#include "engine/core/random.h"
#include "foundation/prelude.h"
#include "foundation/utils/fisher_yates_shuffle.h"

namespace Code {

/// The rules that the leagues and the tournament share for their tables of simulated players.
namespace BotTable {

/// An integer draw that includes both ends.
inline int Draw(int min, int max) {
    return Random::Range(min, std::max(min, max) + 1);
}

/// Sorts the bots, highest first, and gives each a place, leaving one for the player; gives the player's place.
/// In leagues the player ranks above bots with equal points, in a tournament below them.
template <class Bot>
int SetPlaces(List<Bot>& bots, int playerPoints, int placesCount, bool playerWinsTies) {
    bots.Sort([](const Bot& a, const Bot& b) { return a.EventPoints > b.EventPoints; });
    const int behind = bots.CountIf([&](const Bot& bot) {
        return playerWinsTies ? bot.EventPoints <= playerPoints : bot.EventPoints < playerPoints;
    });
    const int place = placesCount - behind;
    for (int i = 0; i < bots.Count(); ++i) bots[i].Place = i + 1 < place ? i + 1 : i + 2;
    return place;
}

/// Some of the bots that the player has just passed, or drawn level with, answer: the fast ones with up to twice the
/// player's gain, the calm ones not at all, the rest with up to the gain. `bots` is in the order of the last places.
template <class Bot>
void React(List<Bot>& bots, FisherYatesShuffle<int>& bag, int received, int oldPlayerPlace, int newPoints,
           int fastPercent, int calmPercent) {
    const int firstBehind = bots.FindIndex([&](const Bot& bot) { return bot.EventPoints <= newPoints; });
    const int newPlace = 1 + (firstBehind < 0 ? bots.Count() : firstBehind);
    bag.Clear();
    for (int i = 0; i < bots.Count(); ++i) {
        if (bots[i].Place >= newPlace && bots[i].Place < oldPlayerPlace) bag.Add(i);
    }
    const int passed = bag.Count();
    const int fast = RoundToInt(static_cast<double>(passed * fastPercent) / 100);
    const int calm = RoundToInt(static_cast<double>(passed * calmPercent) / 100);
    for (int drawn = 0; bag.HasRandomValue(); ++drawn) {
        Bot& bot = bots[bag.GetRandomValue()];
        if (drawn < fast) {
            bot.EventPoints += Draw(received, 2 * received);
        } else if (drawn >= fast + calm) {
            bot.EventPoints += Draw(1, received);
        }
    }
}

/// Adds the whole points of a span to a bot, and keeps the fraction; false when they make no whole point yet.
template <class Bot>
bool Advance(Bot& bot, float earned, int until) {
    const float points = earned + bot.LeftoverPoints;
    if (points < 1) return false;
    const int whole = static_cast<int>(points);
    bot.EventPoints += whole;
    bot.LeftoverPoints = points - static_cast<float>(whole);
    bot.LastMoveTimestamp = until;
    return true;
}

}  // namespace BotTable

}  // namespace Code
