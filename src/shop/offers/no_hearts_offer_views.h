#pragma once

#include "ui/view.h"

namespace Code {

struct NoHeartsOfferData;

/// "Continue", beside a picture of the lives that an offer on the lose screen gives back.
class NoHeartsBubbleOfferView : public Behaviour {
public:
    void Build();
    /// With neither, the lives are an event's energy.
    void Setup(bool isHeart, bool isKey);
    /// On a timed level the offer gives time, drawn as the time-out panel draws it.
    void SetupTime();

private:
    Handle<Image> _icon;
};

/// The line at the foot of such an offer, with how many lives it gives back.
class NoHeartsBottomInfoOfferView : public Behaviour {
public:
    void Build();
    void Setup(int hearts, bool isHearts);
    void SetupTime(int seconds);
    /// On a keys event's level the lives that it gives back are keys, drawn as its bar draws them.
    void SetIsKey(bool isKey) { _isKey = isKey; }

private:
    bool _isKey = false;
    Handle<Label> _text;
    Handle<Image> _icon;
    Handle<Label> _heartsAmountText;
};

/// The card of a bank's bundle on the lose screen: coins or tickets, and up to three boosters.
class NoHeartsOfferCurrencyView : public Behaviour {
public:
    Event<> OnClick;
    /// The bundle's place in `BankConfig::NoHeartsOffers`.
    int Index = 0;

    void Build();
    void Setup(const NoHeartsOfferData& offerData, const List<Sprite>& boosterIcons, int restoreHearts, int index,
               bool isHearts);
    void SetupBubbleView(bool isHearts, bool isKey);
    /// On a timed level, which has no lives, the offer gives the level more time instead.
    void ShowTimeGiven(int seconds);

private:
    Handle<Label> _title;
    Handle<Image> _topGradient;
    Handle<Image> _mainGradient;
    Handle<Kit::RewardIcon> _currency;
    List<Handle<Kit::RewardIcon>> _boosters;
    Handle<NoHeartsBottomInfoOfferView> _bottomInfo;
    Handle<NoHeartsBubbleOfferView> _bubble;
    Handle<Kit::PushButton> _plate;
};

}  // namespace Code
