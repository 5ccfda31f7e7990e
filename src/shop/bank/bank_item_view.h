/*
 * A card that keeps the item it shows and passes itself to OnClick's listeners.
 */
#pragma once

#include "content/configs/bank_config.h"
#include "ui/view.h"

namespace Code {

/// The bank's card for a single good.
class BankItemView : public Behaviour {
public:
    static constexpr float Height = 512;

    Event<Handle<BankItemView>> OnClick;
    // Copied in by Setup; the bank reads the reward and price from here on a click.
    BankItemData ItemData;

    void Build();
    void Setup(const BankItemData& item);

private:
    Handle<Image> _topImage;
    Handle<Image> _gradient;
    Handle<Label> _title;
    Handle<Image> _icon;
    Handle<Label> _amount;
    Handle<Kit::PushButton> _plate;
};

}  // namespace Code
