#pragma once

#include "views/events/common/common_event_gallery_item_view.h"

namespace Code {

class KeySlotsView;

/// A level's card in the keys event: larger, and with the level's keys along its foot.
class CommonKeysEventItemView : public CommonEventGalleryItemView {
public:
    static constexpr float Side = 430;
    /// Between the two cards of a row, and between rows.
    static constexpr float Gap = 28;
    /// Where the list sets the middle of a card of the left column, or its mirror.
    static constexpr float ColumnX = (Side + Gap) / 2;

    void Build();

    Vector2 RefSize() const override { return {225, 225}; }
    void ToggleKeys(bool isVisible) override;
    void SetKeys(int amount, int collected);
    int KeysCollected() const { return _keysCollected; }

private:
    Handle<KeySlotsView> _keys;
    int _keysCollected = 0;
};

}  // namespace Code
