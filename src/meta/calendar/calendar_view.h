#pragma once

#include "meta/calendar/calendar_levels_provider.h"
#include "ui/windows/ui_window.h"

namespace Code {

class PointerDragHandler;

/// The calendar tab: the months side by side, the arrows between them, and the button that plays the chosen day.
/// The months' views are pooled and laid into its containers by `CalendarState`.
class CalendarView : public UiWindow {
public:
    CalendarView() { PauseWhileHidden(); }

    Event<> OnPlayClick;
    Event<> OnLeftClick;
    Event<> OnRightClick;

    /// As wide as a step of the months' carousel.
    Handle<Node> Root;
    Handle<PointerDragHandler> DragHandler;
    Handle<Node> TopContainerRt;
    Handle<Node> BotContainerRt;
    Handle<Node> CoinsSpawnRt;
    Handle<Node> ParticlesGo;

    void Build();

    void SetButtonsState(CalendarButtonState leftActive, CalendarButtonState rightActive);
    /// The ad button stands for an ad price only; any other price is on the play button.
    void SetButtonAvailable(bool isUnlocked, bool isPlayable, bool hasTickets, bool loaded, bool isAdPrice);
    void SetFreeLevelState();
    /// A day already won is free and opens the replay window: the button says that it plays the picture again.
    void SetReplayLevelState();
    void SetPriceState(std::string label);
    void SetAdState();
    void SetDownloadLevelState();
    void SetPlayButton();
    /// The hearts that the chosen day's start takes, on the face of the button that starts it.
    void SetPlayCost(int hearts, bool isShort = false);
    /// It stays pressable either way.
    void SetAdButtonInteractable(bool interactable);
    void SetLevelsCondition(int levels);
    /// The chosen day above the button that plays it: its picture, in colour once won, its date and what it is. It
    /// fills the room between the month and the button, where the window is tall enough for it.
    /// Without a picture, the frame waits for it to load, or, for a day of a month not on the device, shows that it is
    /// to be downloaded.
    void ShowChosenDay(const Sprite& picture, bool onDevice, bool isWon, std::string_view date,
                       std::string_view stateTerm);
    Handle<Node> ChosenDay() const { return _chosenDay; }
    Handle<Kit::PushButton> ADButton() const { return _adButton; }
    Handle<Kit::PushButton> PlayButton() const { return _playButton; }

private:
    void Awake() override;
    void LateUpdate() override;
    void Translate();
    void ShowPlayCost();

    Handle<Kit::PushButton> _playButton;
    Handle<Kit::PushButton> _adButton;
    Handle<Kit::PushButton> _leftButton;
    Handle<Kit::PushButton> _rightButton;
    Handle<Label> _completeLevelsText;
    Handle<Label> _playCost;
    Handle<Label> _adCost;
    Handle<Node> _page;
    Handle<Node> _chosenDay;
    Handle<Node> _chosenFrame;
    Handle<Node> _chosenWords;
    Handle<Image> _chosenPicture;
    Handle<Node> _chosenWaiting;
    Handle<Node> _chosenDownload;
    Handle<Label> _chosenDate;
    Handle<Label> _chosenState;
    bool _hasChosenDay = false;
    float _chosenDayRoom = 0;
    int _levels = 0;
    std::string _priceLabel;
    bool _isDownload = false;
    bool _isReplay = false;
    int _cost = 0;
    bool _isShort = false;
};

}  // namespace Code
