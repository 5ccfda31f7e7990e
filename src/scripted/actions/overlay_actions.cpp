// The overlay's texts, prompt and mask.

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/ingredients.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "foundation/injection/container.h"
#include "scripted/actions/overlay_texts.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "scripted/ui_data_provider.h"
#include "states/level/level_initializer.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"

namespace Code::Scripted {

class ShowTextAction : public TutorialAction<ShowText> {
    Promise<> Execute() override {
        return Overlay()->ShowText(Data.Text, Data.ScreenHeight, Data.DarkShadow, std::nullopt, Data.Prompted);
    }
};
REGISTER_SCRIPTED_KIND(ShowTextAction);

/// Its text's "{0}" stands for the number of eggs that fill a basket.
struct ShowEasterBasketText : ShowText {
    bool LogEvent() const override { return true; }
};

class ShowEasterBasketTextAction : public TutorialAction<ShowEasterBasketText> {
    Promise<> Execute() override {
        if (!_level.hasLevelData()) {
            Log::Error("Can not get items count");
            return Promise<>::Resolved();
        }
        const int count = EcsExtensions::GetContainerFillCount(*_level.LevelData());
        return Overlay()->ShowText(Localization::TranslateCount(Data.Text, count), Data.ScreenHeight, Data.DarkShadow,
                                   std::nullopt, Data.Prompted);
    }

    LevelContext& _level = Inject();
};
REGISTER_SCRIPTED_KIND(ShowEasterBasketTextAction);

class HideTextAction : public TutorialAction<HideText> {
    Promise<> Execute() override { return Overlay()->HideText(); }
};
REGISTER_SCRIPTED_KIND(HideTextAction);

struct ShowDialogueText : IScriptableActionData {
    std::string Text;
    float ScreenHeight = 0;
    RECORD(Text, ScreenHeight);
};

class ShowDialogueTextAction : public TutorialAction<ShowDialogueText> {
    Promise<> Execute() override { return Overlay()->ShowDialogueText(Data.Text, Data.ScreenHeight); }
};
REGISTER_SCRIPTED_KIND(ShowDialogueTextAction);

struct HideDialogueText : IScriptableActionData {};

class HideDialogueTextAction : public TutorialAction<HideDialogueText> {
    Promise<> Execute() override { return Overlay()->HideDialogueText(); }
};
REGISTER_SCRIPTED_KIND(HideDialogueTextAction);

class BoardUnderOverlay : public Service, public IBoardUnderOverlay {
    bool MakeRoomUnder(float top, float duration) override {
        // The whole board's view between the bars at the foot and that height, as if the bars above reached so low.
        return MakeRoom(_variables.SafeAreaTop, 1 - top, duration, true, true);
    }

    bool MakeRoomOver(float bottom, float duration) override {
        // Between that height and the bars above, as if the bars at the foot reached so high. A board that shows whole
        // under it already, only lower, moves up as well, so that the note keeps clear of its arrows.
        return MakeRoom(_variables.SafeAreaBottom, bottom, duration, false, false);
    }

    /// Glides the whole board's view to where it would stand with that bar's edge moved so far in, a share of the
    /// screen, where that view differs from the one now: only where it draws out, `outOnly`, or also where it moves.
    /// `noteAbove`: the note stands above the board, the bars above moved in for it.
    bool MakeRoom(float& bars, float reach, float duration, bool outOnly, bool noteAbove) {
        if (!_input.hasCameraView() || !_input.CameraView()) return false;
        MetaCameraView& camera = *_input.CameraView();
        // A view still gliding, as one that gives a closed note's room back while the next note comes, is judged from
        // where it is headed, where it will stand framed again, rather than from a place it only passes through.
        const CameraPlacement now =
            _glide ? _glideTo : CameraPlacement{camera.PictureCameraTransform().Position(), camera.CameraSize()};
        // Only a board that shows whole steps out, or one that stands where play framed it, all but fitting or under a
        // note above it, showing every tile there or cut once the player knows how to reach the rest, so that the note
        // covers none of its arrows while it is up: one drawn in on a target, one that the zoom lesson speaks of, or
        // one far bigger than the room under a note by the boosters, stays as the lesson has it.
        constexpr float Slack = 1e-3f;
        constexpr float Unmoved = 0.02f;
        const float whole = CameraRules::WholeBoard(_variables).Size;
        const bool framed = std::abs(now.Size - _variables.FramedSize) <= Unmoved &&
                            Length(Vector2(now.Position) - _variables.FramedPosition) <= Unmoved;
        // Drawn out by a fifth at most.
        constexpr float AllButFits = 1.2f;
        const bool allButFits = whole <= _variables.TouchableSize * AllButFits;
        // A note above the board, which speaks of no button at its foot, has one far bigger than the room move under
        // it as well: it would stand over the board's rows.
        const bool asFramed =
            framed && (allButFits || noteAbove) && (!_variables.StartsCut || _initializer.ZoomTaught());
        if (now.Size < whole - Slack && !asFramed) return false;
        const Vector2 position = now.Position;
        const float before = std::exchange(bars, reach);
        CameraPlacement view = CameraRules::WholeBoard(_variables);
        // Its tiles stay all but as tall as a touch target: where the whole board's view would draw them out by more
        // than a fifth past that, or past where they stand, the view draws out no farther and moves, the end by the
        // note whole and the other going under the bars, as play cuts a board there.
        const float farthest = std::max(_variables.TouchableSize, now.Size) * AllButFits;
        const bool held = view.Size > farthest + Slack;
        if (held) {
            // As far out as it may draw, so that the fewest rows go under the bars; across, as a drag keeps it.
            view = {now.Position, farthest};
            view.Position.x += CameraRules::KeepBoardInView(_variables, CameraRules::ShownBy(_variables, view), true).x;
            // A note has no ground for the rows by it to fade under, as a bar has: the end by it shows whole, clear of
            // it, rather than under it, where the note stood over the end's rows.
            const Rect shown = CameraRules::ShownBy(_variables, view);
            const Rect board = CameraRules::Board(_variables);
            if (board.Size.y <= shown.Size.y) {
                view.Position.y += board.Center().y - shown.Center().y;
            } else {
                view.Position.y += noteAbove ? board.Max().y - shown.Max().y : board.Min.y - shown.Min.y;
            }
        }
        bars = before;
        const bool moves = Length(Vector2(view.Position) - position) > Slack;
        if (view.Size <= now.Size && ((outOnly && !held) || !moves)) return false;
        _before = now;
        Glide(camera, view, duration);
        return true;
    }

    void GiveRoomBack(float duration) override {
        const std::optional<CameraPlacement> before = std::exchange(_before, std::nullopt);
        if (!before || !_input.hasCameraView() || !_input.CameraView()) return;
        Glide(*_input.CameraView(), *before, duration);
    }

    void Glide(MetaCameraView& camera, const CameraPlacement& view, float duration) {
        _glide.Kill();
        _glideTo = view;
        _glide = Tweens::Sequence(camera)
                     .Append(camera.TweenCameraSize(view.Size, duration))
                     .Join(Tweens::Move(camera.PictureCameraTransform(), view.Position, duration));
    }

    bool Glides() const override { return static_cast<bool>(_glide); }
    void StopGlide() override { _glide.Kill(); }

    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    LevelInitializer& _initializer = Inject();
    std::optional<CameraPlacement> _before;
    Tween _glide;
    /// Where the running glide takes the view.
    CameraPlacement _glideTo;
};
REGISTER_SERVICE(BoardUnderOverlay, IBoardUnderOverlay);

}  // namespace Code::Scripted

namespace Code {

void BindBoardUnderOverlay(Container& container) {
    container.BindImplementation<IBoardUnderOverlay, Scripted::BoardUnderOverlay>();
}

}  // namespace Code

namespace Code::Scripted {

struct TapToContinue : LoggedActionData {
    bool AsksToContinue() const override { return true; }
};

class TapToContinueAction : public WaitingAction<TapToContinue> {
    void Begin() override {
        _isShown = false;
        Overlay()->ShowTap().Then(_run, [this] { _isShown = true; });
        Overlay()->BlockerButton->OnClick.Connect(_run, [this] {
            // The prompt takes the tap it asks for once it stands whole; a tap before that does nothing. The tap
            // that closes the note is the note's alone, and the board takes the next one.
            if (!_isShown) return;
            Overlay()->SetActiveRaycaster(false);
            Finish();
        });
    }
    void CleanUp() override { Overlay()->HideTap(); }

    bool _isShown = false;
};
REGISTER_SCRIPTED_KIND(TapToContinueAction);

/// Dims everything but an element of the interface, until `HideMask` or the end of the step.
struct ShowMask : IScriptableActionData {
    Ref<IUiData> Data;
    Vector2 Offset{0, 0};
    Vector2 ScaleModifier{1, 1};
    Engine::Sprite Sprite;
    float PixelPerUnitMultiplierForSlice = 1;
    RECORD(Data, Offset, ScaleModifier, Sprite, PixelPerUnitMultiplierForSlice);
};

class ShowMaskAction : public TutorialAction<ShowMask> {
    Promise<> Execute() override {
        _provider = _factory.Create(Data.Data);
        Overlay()->ShowMask([this] { return Placement(); }, Data.Sprite, Data.ScaleModifier,
                            Data.PixelPerUnitMultiplierForSlice);
        return Promise<>::Resolved();
    }
    void Dispose() override { _provider = nullptr; }

    Rect Placement() const {
        if (!_provider) return {};
        Rect area{};
        if (const Handle<Node> target = _provider->GetTransform()) {
            area = TutorialView::AreaOf(*target);
        } else if (_provider->GetManualPosition()) {
            area.Min = Overlay()->FromScreen(_provider->GetPosition());
        }
        return {area.Min + Data.Offset, area.Size};
    }

    ScriptableEventsFactory& _factory = Inject();
    Ref<IUiDataProvider> _provider;
};
REGISTER_SCRIPTED_KIND(ShowMaskAction);

struct HideMask : IScriptableActionData {};

class HideMaskAction : public TutorialAction<HideMask> {
    Promise<> Execute() override {
        Overlay()->HideMask();
        return Promise<>::Resolved();
    }
};
REGISTER_SCRIPTED_KIND(HideMaskAction);

}  // namespace Code::Scripted
