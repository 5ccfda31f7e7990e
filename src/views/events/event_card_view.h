#pragma once

#include "events/event_theme.h"
#include "ui/widgets/top_card_view.h"
#include "views/events/event_art.h"

namespace Code {

/// What an event's card shows.
struct EventCardData {
    /// The event's remote id.
    std::string Id;
    std::string Term;
    std::string DescriptionTerm;
    Function<int()> EndTimestampFunction;
    std::string ButtonTerm{};
    bool IsCompleted = false;
    bool IsInFocus = false;
    bool IsTournament = false;
    bool IsEarlyAccess = false;
    EventTheme Theme;
    EventArtPositionSettings PositionSettings;
};

/// An event's card in the gallery's carousel. As it is, it shows the theme, the title, the time left and a button.
class EventCardView : public TopCardView {
public:
    Ref<EventCardData> Data;

    void Build();

    CardViewType Type() const override;
    virtual void SetData(Ref<EventCardData> data);
    virtual void UpdateTimer(int currentTime);
    /// While it is not empty, it replaces the button's own term.
    void SetCustomButtonTerm(std::string term);
    /// The event's own term for the button, which a custom term still overrides; empty gives the play term.
    void SetButtonTerm(std::string term);
    void SetCompleted(std::string buttonTerm);
    void SetInFocus(bool isInFocus);
    /// Returns the card to its pool.
    void ClearView();

protected:
    enum class CounterSlot { BesideTimer, BesideButton };

    /// Gives the card's face.
    Kit::Box BuildEventCard();
    /// A small plate with a picture; its `Caption` takes the figure.
    Handle<Kit::Plate> AddCounter(const char* picture, CounterSlot slot);
    virtual std::string ButtonTerm() const;
    void RefreshButton();
    void SetCardWidth(float width) override;
    /// On a card narrowed to share a page, the picture's disc shrinks towards the card's right edge as far as the
    /// plates beside the timer need, so that they end a gap short of it. Call again once a plate's text has changed;
    /// a change of language calls it of itself, after `WriteTimerTexts`.
    void KeepPictureRightOfTimer();
    /// Writes anew, in the language just chosen, what the plates beside the timer show that is not a term.
    virtual void WriteTimerTexts() {}

    std::string CustomButtonTerm;

private:
    void OnLanguageChanged();

    EventArt _art;
    Handle<Node> _timerRow;
};

}  // namespace Code
