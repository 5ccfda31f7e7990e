#pragma once

#include "engine/tween/tween.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

class OffersContainerView;
class SceneObjectContainer;

/// Where offers put their icons.
namespace OfferColumns {
/// Beside the board.
Handle<OffersContainerView> Level(const SceneObjectContainer& scene);
/// On the win screen.
Handle<OffersContainerView> Win(const SceneObjectContainer& scene);
}  // namespace OfferColumns

/// The icon of a running offer, with its countdown. The offer writes the text.
class OfferIngameWidget : public Behaviour {
public:
    Event<> OnClick;

    Handle<Engine::Image> Image;
    Handle<Label> Text;
    Handle<Kit::PushButton> Button;
    Handle<Node> DiscountGo;
    Handle<Label> DiscountText;
    Handle<Engine::CanvasGroup> CanvasGroup;
    Vector2 TargetPosition;
    int Priority = 0;
    /// It has been put on its first slot.
    bool Initialized = false;

    /// The height of an icon whose card is drawn at that scale; its badges keep their size.
    static float Height(float cardScale);
    /// Beside the board, an icon is as wide as its countdown.
    static float Width(float cardScale);

    void Build();
    void SetCardScale(float scale);

    /// Drops every subscriber of `OnClick`.
    void Clear() { OnClick.Clear(); }
    void ScaleSpawn();
    /// Shrinks, and then goes back to its pool.
    void ScaleDestroy();
    void SetDiscount(float discount);
    /// Higher priorities first.
    bool ComesBefore(const OfferIngameWidget& other) const { return other.Priority < Priority; }

private:
    Tween _scaleTween;
};

/// A column of the icons of running offers, the highest priority at the foot. Icons slide to their slots when the
/// set changes.
class OffersContainerView : public WidgetColumnView {
public:
    /// Cards drawn smaller than on the win screen stand on the ground of the bars above them, which reaches down
    /// beside the board as far as they do.
    void Build(bool placeToTop = true, float cardScale = 1);
    /// The colour of the ground of the bars where the column leaves it.
    void SetGroundColor(Color color);

    Handle<OfferIngameWidget> AddOfferView(const Sprite& sprite, int priority);
    /// Changes nothing for an icon that the column does not hold.
    void RemoveOfferView(Handle<OfferIngameWidget> widget);
    void RefreshPositions();
    int ViewsCount() const { return _views.Count(); }
    /// How far from the left of the screen the icons beside the board and their ground reach, in pixels; nothing
    /// while there are none.
    float ScreenReach() const;
    /// How far from the bottom of the screen the lowest icon's timer ends, in pixels; the screen's height while there
    /// are none.
    float ScreenFoot() const;
    /// How far from the bottom of the screen the icons' ground ends, in pixels, where the icons come to rest however
    /// they are moving; the screen's height while there are none.
    float ScreenColumnFoot() const;

private:
    static constexpr float GroundPadding = 18;
    static constexpr float GroundOverhang = 400;
    /// The soft edge at the ground's side and foot, where the board comes out from under it; the padding is in it.
    static constexpr float GroundEdge = 40;

    void Update() override;
    /// As wide as the widest icon or countdown that shows, and as tall as the column.
    void FitGround();
    List<Handle<Node>> Refresh() override;
    void PlaceRows() override;
    float Step() const;

    bool _placeToTop = true;
    float _cardScale = 1;
    Handle<Node> _ground;
    List<Handle<Engine::Image>> _groundParts;
    float _groundWidth = 0;
    List<Handle<OfferIngameWidget>> _views;
    bool _isMoving = false;
    float _moveSpeed = 546;
};

}  // namespace Code
