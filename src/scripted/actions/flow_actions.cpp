// Waits, grants and switches.

#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "views/level/boosters/boosters_view.h"

namespace Code::Scripted {

/// An action that is done as soon as it has been applied.
template <class T>
class InstantAction : public TutorialAction<T> {
    virtual void Apply() = 0;

    Promise<> Execute() final {
        Apply();
        return Promise<>::Resolved();
    }
};

struct Delay : IScriptableActionData {
    float Duration = 0;
    RECORD(Duration);
};

/// A pause over a board in play answers a tap on it as the board answers a stray tap in a lesson, for the board takes
/// none meanwhile: it ticks, an arrow tapped shakes its head, and the arrow that a hint shows jumps, since the lesson
/// asks for it next. A tap on that arrow is kept, and played when the lesson asks for it.
class DelayAction : public TutorialAction<Delay> {
    Promise<> Execute() override {
        _pause.Renew();
        if (const auto overlay = Overlay()) overlay->BlockerButton->OnClick.Connect(_pause, [this] { AnswerTap(); });
        const Promise<> done = Tweens::DelayedCall(this, Data.Duration);
        done.Then(this, [this] { _pause.End(); });
        return done;
    }
    void Dispose() override { _pause.End(); }

    void AnswerTap() {
        if (!_board.IsInGameplay() || !_input.hasCameraView()) return;
        const std::optional<Vector2Int> cell = _boardUnder.CellAt(Engine::Input::PointerPosition());
        List<Vector2Int> shown;
        if (_input.hasLastHintPosition()) shown.Add(_input.LastHintPosition());
        if (cell && shown.Contains(*cell)) return;
        _board.AnswerStrayTap(cell ? _cells.GetEntityWithGridPosition(*cell).Get() : nullptr, shown);
    }

    IBoardUnderOverlay& _boardUnder = Inject();
    BoardServices& _board = Inject();
    InputContext& _input = Inject();
    LevelImageContext& _cells = Inject();
    Lifetime _pause;
};
REGISTER_SCRIPTED_KIND(DelayAction);

struct PlaySound : IScriptableActionData {
    std::string AudioClip;
    float Volume = 1;
    RECORD(AudioClip, Volume);
};

class PlaySoundAction : public InstantAction<PlaySound> {
    void Apply() override { _audio.PlayClip(Data.AudioClip, AudioGroup::Sfx, Data.Volume); }

    AudioController& _audio = Inject();
};
REGISTER_SCRIPTED_KIND(PlaySoundAction);

struct ToggleSave : IScriptableActionData {
    bool Enabled = false;
    RECORD(Enabled);
};

class ToggleSaveAction : public InstantAction<ToggleSave> {
    void Apply() override { _playerData.ToggleSaving(Data.Enabled); }

    PlayerDataController& _playerData = Inject();
};
REGISTER_SCRIPTED_KIND(ToggleSaveAction);

struct AddCoins : IScriptableActionData {
    Ref<Code::Coins> Coins;
    RECORD(Coins);
};

class AddCoinsAction : public InstantAction<AddCoins> {
    static constexpr const char* Place = "tutorial";

    void Apply() override { _currencies.Add(New<Coins>(Data.Coins->Amount(), Place)); }

    CurrencyProcessor& _currencies = Inject();
};
REGISTER_SCRIPTED_KIND(AddCoinsAction);

struct AddBooster : IScriptableActionData {
    Code::BoosterType BoosterType{};
    int Amount = 0;
    RECORD(BoosterType, Amount);
};

class AddBoosterAction : public InstantAction<AddBooster> {
    void Apply() override {
        _currencies.Add(New<BoosterCurrency>(Data.BoosterType, Data.Amount, "add_booster_action"));
    }

    CurrencyProcessor& _currencies = Inject();
};
REGISTER_SCRIPTED_KIND(AddBoosterAction);

struct LockBoosterCancel : LoggedActionData {
    bool IsCancelLocked = false;
    RECORD(IsCancelLocked);
};

class LockBoosterCancelAction : public InstantAction<LockBoosterCancel> {
    void Apply() override { _boosters.SetLockCancel(Data.IsCancelLocked); }

    BoostersController& _boosters = Inject();
};
REGISTER_SCRIPTED_KIND(LockBoosterCancelAction);

struct ToggleBoostersCloseButton : LoggedActionData {
    bool IsActive = false;
    RECORD(IsActive);
};

class ToggleBoostersCloseButtonAction : public InstantAction<ToggleBoostersCloseButton> {
    void Apply() override { _scene.TryGetObject<BoostersView>()->ToggleCloseButton(Data.IsActive); }
};
REGISTER_SCRIPTED_KIND(ToggleBoostersCloseButtonAction);

}  // namespace Code::Scripted
