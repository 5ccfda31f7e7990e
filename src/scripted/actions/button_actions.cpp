// Taps on one button of the interface, while the overlay blocks the others.

#include "ecs/components/magnet_side.h"
#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/screen_space.h"
#include "levels/data/arrow_direction.h"
#include "scripted/actions/board_targets.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "scripted/tutorials/tutorial_button.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/ui_data_provider.h"
#include "ui/kit/buttons.h"
#include "ui/kit/tip_room.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"

namespace Code::Scripted {

/// Keeps a proxy and the hand over a button until it is clicked.
template <class T>
class ProxyAction : public WaitingAction<T> {
protected:
    /// Without a button it ends the action, and gives false. The hand presses on the button's middle, or at the edge
    /// of the `picture` on it, and keeps `keepInSight` in view where it can.
    bool Guide(Handle<Button> button, Vector2 handOffset = {0, 0}, int taps = Tween::Endless,
               const List<TutorialHandAnimator::Sight>& keepInSight = {}, std::optional<Rect> picture = {}) {
        if (!button) {
            this->Finish();
            return false;
        }
        _handOffset = handOffset;
        _proxy = this->Overlay()->SpawnProxy(button);
        _proxy->OnClick.Connect(this->_run, [this] { OnClicked(); });
        Follow();
        this->_hand.AnimateHandTap(this->Hand(), false, false, false, taps, keepInSight, picture);
        return true;
    }

    /// The same for the element that a record names, which may have an action of its own for the tap.
    bool Guide(const Ref<IUiData>& element, Vector2 handOffset, int taps) {
        const Ref<IUiDataProvider> provider = _factory.Create(element);
        const Handle<Button> button = provider->GetButton();
        if (!Guide(button, handOffset, taps, Neighbours(button), PictureOf(button))) return false;
        if (provider->HasAdditionalActionOnTap()) {
            _proxy->OnAdditionalClick.Connect(this->_run, [this, provider] { RunAdditionalAction(*provider); });
        }
        return true;
    }

    /// Whether a tap on the stand-in goes through: off while what it stands for is not yet in sight.
    void TakeTaps(bool isTaking) {
        if (_proxy) _proxy->Interactable = isTaking;
    }

    void OnClicked() {
        CleanUp();
        this->FinishNextTick();
    }

    /// A booster's button stands in a row of them: the hand never lies across the next ones where a side keeps off
    /// them, so that the lesson's button reads as the only one shown, nor across the counts at their corners, which
    /// stand out over them, nor the one at its own, which says what the player has of it. The lesson's note, already
    /// read, stays where it came in: the hand keeps off it before the neighbours.
    static List<TutorialHandAnimator::Sight> Neighbours(const Handle<Button>& button) {
        constexpr float NeighbourWeight = 0.05f;
        List<TutorialHandAnimator::Sight> neighbours;
        const Handle<BoosterButtonView> shown = button ? button->Self().GetInParents<BoosterButtonView>() : nullptr;
        const Handle<Node> row = shown ? shown->Self().Parent() : nullptr;
        if (!row) return neighbours;
        for (const Node* child : row->Children()) {
            const Handle<BoosterButtonView> other = child->Get<BoosterButtonView>();
            if (!other || other == shown || !child->ActiveInHierarchy()) continue;
            neighbours.Add({ScreenArea(other->Self()), NeighbourWeight});
            if (other->CountShows()) neighbours.Add({other->CountOnScreen(), NeighbourWeight});
        }
        if (!neighbours.IsEmpty() && shown->CountShows()) neighbours.Add({shown->CountOnScreen(), NeighbourWeight});
        for (auto& other : neighbours) other.Firm = true;
        return neighbours;
    }

    /// A booster's picture, which the fingertip presses at the edge of, so that the player sees what the button is
    /// for under the finger.
    static std::optional<Rect> PictureOf(const Handle<Button>& button) {
        const Handle<BoosterButtonView> shown = button ? button->Self().GetInParents<BoosterButtonView>() : nullptr;
        if (!shown) return std::nullopt;
        return shown->PictureOnScreen();
    }

    /// Where a node lies on the screen, in window pixels, as the hand measures what it covers.
    static Rect ScreenArea(const Node& node) {
        const Rect local = node.LocalRect();
        const Vector2 low = ScreenSpace::FromLocal(node, local.Min), high = ScreenSpace::FromLocal(node, local.Max());
        return Rect::Between(glm::min(low, high), glm::max(low, high));
    }

    void Follow() override {
        if (!_proxy->TargetButton()) return this->Finish();
        const Rect area = TutorialView::AreaOf(_proxy->TargetButton()->Self());
        _proxy->SetClickableArea(area);
        this->_hand.HandPixelPos = area.Center() + _handOffset;
    }

private:
    void CleanUp() override { TutorialView::RecycleProxy(std::exchange(_proxy, nullptr)); }

    void RunAdditionalAction(IUiDataProvider& provider) {
        _proxy->OnAdditionalClick.Clear();
        const Ref<IScriptableActionData> record = provider.AdditionalActionOnTap();
        if (!record) return;
        const Ref<IScriptableAction> action = _factory.Create(record);
        action->Execute().Then(this, [action] { action->Dispose(); });
    }

    ScriptableEventsFactory& _factory = Inject();
    Handle<TutorialButton> _proxy;
    Vector2 _handOffset{0, 0};
};

struct TapButton : LoggedActionData {
    Ref<IUiData> Data;
    Vector2 HandAnimationOffset{0, 0};
    RECORD(Data, HandAnimationOffset);
};

class TapButtonAction : public ProxyAction<TapButton> {
    void Begin() override { Guide(Data.Data, Data.HandAnimationOffset, Tween::Endless); }
};
REGISTER_SCRIPTED_KIND(TapButtonAction);

/// Only suggests a button: the step goes on once the hand has shown its taps.
struct ShowButton : LoggedActionData {
    Ref<IUiData> Data;
    int Taps = 1;
    bool CloseOnArrowClick = false;
    RECORD(Data, Taps, CloseOnArrowClick);
};

class ShowButtonAction : public ProxyAction<ShowButton> {
    void Begin() override {
        if (!Guide(Data.Data, {0, 0}, Data.Taps)) return;
        Hand()->Sequence.OnComplete(_run, [this] { OnClicked(); });
        if (!Data.CloseOnArrowClick) return;
        _input.ReplaceTutorialAllowedArrow(BoardTargets::RemainingArrows(_cells));
        _input.GetGroup(InputMatcher::TutorialArrowClicked).OnEntityAdded.Connect(_run, [this] { OnArrowClicked(); });
    }

    void OnArrowClicked() {
        if (!_input.hasTutorialAllowedArrow()) return;
        if (!_input.TutorialAllowedArrow().Contains(_input.TutorialArrowClicked().Position)) return;
        _input.RemoveTutorialAllowedArrow();
        OnClicked();
    }

    LevelImageContext& _cells = Inject();
    InputContext& _input = Inject();
};
REGISTER_SCRIPTED_KIND(ShowButtonAction);

/// Points at the magnet's side that pulls the most arrows.
struct TapMagnetDirectionButtons : LoggedActionData {};

class TapMagnetDirectionButtonsAction : public ProxyAction<TapMagnetDirectionButtons> {
    /// The question says what the lesson asks: the hand keeps off every word of it where some way to the side it points
    /// at does.
    static constexpr float QuestionWeight = 3;

    // The hand points at the side from where it covers none of the other sides nor the card's question, its fingertip
    // at the edge of the side's arrow, so that the side it asks for reads as the only one shown, arrow and all. A side
    // between two others, with the window's foot below, is reached only across the question's line: the card then
    // rises off the boosters' row, whole, until the hand has room under it to point up at the side, and the board
    // glides up out from under it first, so that the risen card covers none of its arrows.
    void Begin() override {
        const auto bar = _scene.TryGetObject<BoostersView>();
        if (!bar) return Finish();
        _busiest = BusiestSide();
        _cardComing = false;
        const Handle<Kit::PushButton> side = bar->MagnetButton(_busiest);
        if (!Guide(Handle<Button>(side), {0, 0}, Tween::Endless, Sights(*bar), ArrowOf(side))) return;
        if (_hand.CoveredShare(*Hand(), bar->MagnetQuestionOnScreen()) <= 0) {
            // A card held back for this step comes in where it stands, its side taking no tap before it is seen.
            bar->LiftMagnetCard(0);
            TakeTaps(false);
            _cardComing = true;
            return;
        }
        const float rise = _hand.ReachUnderFoot(*Hand());
        _hand.ClearHandViews(Hand());
        // The board's glide is the magnet's own once a side is taken: its zoom takes the view on from where it stands.
        const float screen = static_cast<float>(Screen::Height());
        const float top = TipRoom::OnScreen(*bar->MagnetRectRt).Max().y + (rise + CardClearance) / screen;
        const bool moves = screen > 0 && _board.MakeRoomOver(top, BoardMakesWay);
        const float delay = moves ? BoardMakesWay / 2 : 0;
        bar->LiftMagnetCard(rise, delay).OnComplete(_run, [this] { PointFromBelow(); });
        // The light goes to the card as it comes in, rather than ahead of it over the empty place it is to take, and
        // its side takes no tap before it is seen.
        if (const auto overlay = Overlay()) overlay->HoldMaskGlide(delay);
        TakeTaps(false);
        _cardComing = true;
    }

    void Follow() override {
        if (_cardComing) {
            const auto bar = _scene.TryGetObject<BoostersView>();
            if (bar && !bar->MagnetCardShows()) return ProxyAction::Follow();
            _cardComing = false;
            TakeTaps(true);
        }
        ProxyAction::Follow();
    }

    void PointFromBelow() {
        const auto bar = _scene.TryGetObject<BoostersView>();
        const Handle<Kit::PushButton> side = bar ? bar->MagnetButton(_busiest) : nullptr;
        if (!side) return;
        Follow();
        _hand.AnimateHandTap(Hand(), false, false, false, Tween::Endless, Sights(*bar), ArrowOf(side));
    }

    static std::optional<Rect> ArrowOf(const Handle<Kit::PushButton>& side) {
        if (!side || !side->Icon) return std::nullopt;
        return ScreenArea(side->Icon->Self());
    }

    /// The other sides, and the question over them.
    List<TutorialHandAnimator::Sight> Sights(const BoostersView& bar) const {
        List<TutorialHandAnimator::Sight> keep;
        for (const MagnetSide side : {MagnetSide::Left, MagnetSide::Up, MagnetSide::Down, MagnetSide::Right}) {
            if (side == _busiest) continue;
            if (const auto other = bar.MagnetButton(side)) keep.Add({ScreenArea(other->Self()), 1, true});
        }
        keep.Add({bar.MagnetQuestionOnScreen(), QuestionWeight, true});
        return keep;
    }

    /// Of equals, the first listed wins.
    MagnetSide BusiestSide() const {
        using Side = std::pair<MagnetSide, ArrowDirection>;
        const std::initializer_list<Side> sides = {{MagnetSide::Right, ArrowDirection::Right},
                                                   {MagnetSide::Left, ArrowDirection::Left},
                                                   {MagnetSide::Down, ArrowDirection::Down},
                                                   {MagnetSide::Up, ArrowDirection::Up}};
        return std::ranges::max(sides, {}, [this](const Side& side) { return CountArrows(side.second); }).first;
    }

    int CountArrows(ArrowDirection direction) const {
        return BoardTargets::RemainingArrows(_cells).CountIf([&](Vector2Int position) {
            const auto cell = _cells.GetEntityWithGridPosition(position);
            return cell->isDataArrow() && cell->ArrowDirection() == direction;
        });
    }

    /// How long the board takes to glide up out from under the risen card, which follows it halfway through.
    static constexpr float BoardMakesWay = 0.5f;
    /// Window pixels between the risen card and the board's lowest arrows.
    static constexpr float CardClearance = 12;

    LevelImageContext& _cells = Inject();
    IBoardUnderOverlay& _board = Inject();
    MagnetSide _busiest = MagnetSide::None;
    /// The card comes in: its side takes taps once some of it shows.
    bool _cardComing = false;
};
REGISTER_SCRIPTED_KIND(TapMagnetDirectionButtonsAction);

/// Leaves a button to the player, and ends with the first press anywhere.
struct TapButtonHighlight : LoggedActionData {
    Ref<IUiData> Data;
    RECORD(Data);
};

class TapButtonHighlightAction : public WaitingAction<TapButtonHighlight> {
    void Begin() override {
        const Ref<IUiDataProvider> provider = _factory.Create(Data.Data);
        const Handle<Button> button = provider->GetButton();
        if (!button) return Finish();
        button->OnClick.Connect(_run, [this] { FinishNextTick(); });
        Overlay()->BlockerButton->SetActive(!provider->GetDisableBlocker());
    }
    void Follow() override {
        if (Input::TouchCount() > 0 && Input::GetTouch(0).Phase == TouchPhase::Began) FinishNextTick();
    }
    void CleanUp() override { Overlay()->BlockerButton->SetActive(true); }

    ScriptableEventsFactory& _factory = Inject();
};
REGISTER_SCRIPTED_KIND(TapButtonHighlightAction);

}  // namespace Code::Scripted
