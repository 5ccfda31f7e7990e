#pragma once

#include "engine/tween/tween.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

class OffersContainerView;
class SceneObjectContainer;

/// Where offers put their icons.
namespace OfferColumns {
/// Above the board, below its bars.
Handle<OffersContainerView> Level(const SceneObjectContainer& scene);
/// On the win screen.
Handle<OffersContainerView> Win(const SceneObjectContainer& scene);
/// The share of the screen's height, from its top, down to where the ground under the row above the board ends; none
/// while the row is empty.
float CoveredTop(const SceneObjectContainer& scene);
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
    /// Above the board, an icon is as wide as its countdown.
    static float Width(float cardScale);

    void Build();
    void SetCardScale(float scale);

    /// Drops every subscriber of `OnClick`.
    void Clear() { OnClick.Clear(); }
    void ScaleSpawn();
    /// Shrinks, and then goes back to its pool.
    void ScaleDestroy();
    void SetDiscount(float discount);
    /// The countdown, the same on every offer's icon: the clock, and the time left.
    void SetTimer(int seconds);
    /// Higher priorities first.
    bool ComesBefore(const OfferIngameWidget& other) const { return other.Priority < Priority; }

private:
    Tween _scaleTween;
};

/// A column of the icons of running offers, the highest priority at the foot. Icons slide to their slots when the
/// set changes. Above the board the icons stand in a row instead, on a band of the bars' ground, so that the board
/// starts below them rather than under them.
class OffersContainerView : public WidgetColumnView {
public:
    /// Cards drawn smaller than on the win screen stand in a row, highest priority first, on a band of the ground of
    /// the bars above them that reaches across the window; a row that the width cannot hold goes on in another below.
    void Build(bool placeToTop = true, float cardScale = 1);
    /// The colour of the ground of the bars where the band leaves it.
    void SetGroundColor(Color color);

    Handle<OfferIngameWidget> AddOfferView(const Sprite& sprite, int priority);
    /// Changes nothing for an icon that the column does not hold.
    void RemoveOfferView(Handle<OfferIngameWidget> widget);
    void RefreshPositions();
    int ViewsCount() const { return _views.Count(); }
    /// How far from the bottom of the screen the lowest icon's timer ends, in pixels; the screen's height while there
    /// are none.
    float ScreenFoot() const;
    /// How far from the bottom of the screen the solid part of the band's ground ends, below the icons however they
    /// are moving, in pixels; the screen's height while there are none.
    float ScreenBandFoot() const;

private:
    static constexpr float GroundPadding = 24;
    /// How far the band reaches past the content on either side: to the sides of the widest window.
    static constexpr float GroundOverhang = 400;
    /// The soft edge at the band's foot, where the board comes out from under it.
    static constexpr float GroundEdge = 56;
    /// From one icon of the row to the next: room for the longest countdown, and for the discount badge that stands
    /// out at its card's corner.
    static constexpr float AcrossPitch = 256;

    /// How many icons a row above the board holds.
    int PerRow() const;
    List<Handle<Node>> Refresh() override;
    void PlaceRows() override;
    void Update() override;
    bool InRows() const { return _cardScale != 1; }

    bool _placeToTop = true;
    float _cardScale = 1;
    Handle<Node> _ground;
    Handle<Node> _groundEdge;
    List<Handle<Engine::Image>> _groundParts;
    List<Handle<OfferIngameWidget>> _views;
    bool _isMoving = false;
    float _moveSpeed = 546;
};

}  // namespace Code
