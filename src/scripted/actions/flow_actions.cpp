// Waits, grants and switches.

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
    // The one hook a subclass fills in. It runs synchronously within Execute, so its effect is in
    // place before the step's promise is handed back.
    virtual void Apply() = 0;

    // Final, so that no subclass can make the step wait. The promise is already resolved, and work
    // that Apply merely starts is not awaited.
    Promise<> Execute() final {
        Apply();
        return Promise<>::Resolved();
    }
};

struct Delay : IScriptableActionData {
    float Duration = 0;
    RECORD(Duration);
};

class DelayAction : public TutorialAction<Delay> {
    // The step lasts as long as the delayed call: with a Duration of 2.5 its promise stays pending
    // for that time, unlike the instant actions below.
    Promise<> Execute() override { return Tweens::DelayedCall(this, Data.Duration); }
};
REGISTER_SCRIPTED_KIND(DelayAction);

struct PlaySound : IScriptableActionData {
    std::string AudioClip;
    float Volume = 1;
    RECORD(AudioClip, Volume);
};

class PlaySoundAction : public InstantAction<PlaySound> {
    // Only starts the clip; the next step may begin while it still sounds.
    void Apply() override { _audio.PlayClip(Data.AudioClip, AudioGroup::Sfx, Data.Volume); }

    AudioController& _audio = Inject();
};
REGISTER_SCRIPTED_KIND(PlaySoundAction);

struct ToggleSave : IScriptableActionData {
    // A record that leaves this out turns saving off.
    bool Enabled = false;
    RECORD(Enabled);
};

class ToggleSaveAction : public InstantAction<ToggleSave> {
    void Apply() override { _playerData.ToggleSaving(Data.Enabled); }

    PlayerDataController& _playerData = Inject();
};
REGISTER_SCRIPTED_KIND(ToggleSaveAction);

struct AddCoins : IScriptableActionData {
    // Qualified because the field's own name hides the type within this struct.
    Ref<Code::Coins> Coins;
    RECORD(Coins);
};

class AddCoinsAction : public InstantAction<AddCoins> {
    static constexpr const char* Place = "tutorial";

    // Builds a fresh currency from the record's amount alone, tagged with Place, so the record's
    // own object is not handed over.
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
    // Nothing here undoes the lock when the step ends; releasing it takes another record with
    // false.
    void Apply() override { _boosters.SetLockCancel(Data.IsCancelLocked); }

    BoostersController& _boosters = Inject();
};
REGISTER_SCRIPTED_KIND(LockBoosterCancelAction);

struct ToggleBoostersCloseButton : LoggedActionData {
    bool IsActive = false;
    RECORD(IsActive);
};

class ToggleBoostersCloseButtonAction : public InstantAction<ToggleBoostersCloseButton> {
    // The view is looked up when the step runs, not injected at creation.
    void Apply() override { _scene.TryGetObject<BoostersView>()->ToggleCloseButton(Data.IsActive); }
};
REGISTER_SCRIPTED_KIND(ToggleBoostersCloseButtonAction);

}  // namespace Code::Scripted
