#pragma once

#include "events/digging/digging_event_data.h"
#include "events/digging/digging_event_progress.h"
#include "events/timed_event.h"

namespace Code {

class DiggingEventWinButtonView;
class GalleryState;
struct IDiggingEventScreens;
class LevelEndController;
class PopupStateMachine;
class TutorialController;
struct MetaStatePayload;

/// Fields of buried treasure, dug with pickaxes that first wins of levels pay. Clearing a field's treasures opens its
/// chest; the last chest completes the event. It has no popups: its window opens by itself once, and a last time when
/// the event ends while pickaxes are left.
class DiggingEvent : public EventKind<DiggingEventData, DiggingEventProgress, &PlayerModel::DiggingEventsProgress> {
public:
    /// Where the menu goes when the window, opened from the win screen, closes.
    Ref<MetaStatePayload> AfterLevelMetaStatePayload;
    /// The loaded treasures, by key.
    Dictionary<std::string, Ref<DiggingTreasureData>> Treasures;
    /// The count on screen, which lags behind while pickaxes fly in.
    int VisualPickaxesCount = 0;
    Event<> OnPickaxesVisualCountChanged;
    /// Once for every treasure found.
    static Event<>& OnTreasureRevealed();

    /// Loads the treasures and the win screen's button, and then sets the event up.
    void Initialize() override;
    void BeginCleanup() override;
    void Dispose(bool removeProgress) override;

    /// Does nothing without progress; the caller saves. A source reports the change.
    void AddPickaxes(int value, const std::string& source);
    void ReservePickaxes(int value);
    void EnterMainEventState(const std::string& source, bool isLastTimeShow);
    void CompleteEvent() override;
    /// The last showing is over, and with it the event.
    void OnLastShowEnd() { CleanupComplete = true; }
    bool IsCompleted() const;
    bool NeedsForceShow() const;
    bool HasEndingDiggingEvent() const;
    /// Covered treasure cells of a new field.
    int TreasureCells(int field) const;

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void OnPopupPosition(WindowShowPosition position) override;
    void OpenWindow(const std::string& enterType) override { EnterMainEventState(enterType, false); }
    void OnCardClick() override { EnterMainEventState("gallery_banner", false); }
    bool CreateProgress() override;
    std::string CardTemplate() const override { return "DiggingEventCardView"; }
    void FillCard(EventCardView& card) override;

    Promise<> Load();
    void SetUp();
    void ResolveCleanup();
    void ReserveForceShow();
    void OnEveryTick();
    void RefreshReadyLook();
    void AddWinButton();
    void RemoveWinButton(bool forGood);

    LevelEndController& _levelEnd = Inject();
    GalleryState& _gallery = Inject();
    PopupStateMachine& _popupStates = Inject();
    TutorialController& _tutorials = Inject();
    IDiggingEventScreens& _screens = Inject();

    /// From `Initialize` until `Dispose`: the loads land only while it lives.
    Lifetime _loads;
    bool _isLoading = false;
    bool _loadFailed = false;
    bool _isForceShowReserved = false;
    bool _isLastShowDue = false;
    bool _isCardInFirstPlace = false;
    int _cardCooldown = 0;
    bool _hasWinButtonTemplate = false;
    Handle<DiggingEventWinButtonView> _winButton;
};

}  // namespace Code
