#pragma once

#include "ui/view.h"

namespace Engine {
class LinearLayoutGroup;
}  // namespace Engine

namespace Code {

class CurrencyProcessor;
class ICurrency;
struct BankBundle;
struct BankBundleRewardItem;

/// The bank's card for a bundle: two main goods, and up to three boosters beside them.
class BankBundleView : public Behaviour {
public:
    Event<Handle<BankBundleView>> OnClick;
    std::string BundleId;
    /// The bundle's place in the config.
    int ViewIndex = 0;

    void Build();
    void Setup(const BankBundle& bundle, CurrencyProcessor& currencyProcessor, int viewIndex);

private:
    void ShowItem(Handle<Kit::RewardIcon> slot, const BankBundleRewardItem& item, CurrencyProcessor& currencies);
    void ShowBoosters(const List<Ref<ICurrency>>& boosters, CurrencyProcessor& currencies);
    void LoadPicture(Handle<Kit::RewardIcon> slot, const Ref<ICurrency>& good, CurrencyProcessor& currencies);

    Handle<Image> _topGradient;
    Handle<Image> _mainGradient;
    Handle<Image> _pattern;
    Handle<Label> _title;
    Handle<Kit::Plate> _sale;
    Handle<Kit::Plate> _sticker;
    Handle<Kit::PushButton> _plate;
    Handle<Label> _priceBefore;
    Handle<LinearLayoutGroup> _goods;
    Handle<Kit::RewardIcon> _leftItem;
    Handle<Kit::RewardIcon> _rightItem;
    List<Handle<Kit::RewardIcon>> _boosters;
};

}  // namespace Code
