/*
 * Declares a card that keeps only handles to its nodes. The caller works out the coins and flags
 * and passes them in on each change.
 */
#pragma once

#include "ui/widgets/top_card_view.h"

namespace Code {

/// The piggy bank's card in the gallery's carousel.
class PiggyBankCardView : public TopCardView {
public:
    void Build();
    CardViewType Type() const override { return CardViewType::PiggyBank; }

    void Setup(int coins, bool canOpen, bool isFull, int maxCoins, bool isViewed);
    void UpdateTimer(std::string_view text);

private:
    void RotateRays();

    Handle<Node> _rays;
    Handle<Kit::ProgressBar> _fill;
    Handle<Node> _fullGo;
    Handle<Node> _informerGo;
    Handle<Kit::Plate> _bubble;
};

}  // namespace Code
