#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Code {

class DailyQuestsView;
struct DailyQuestConfig;
struct DailyQuestProgress;

/// What the secret level's row shows at once, in place of its animation.
enum class DailySecretView { AsItIs, Open, Completed, StreakCompleted };

/// What a quests card shows.
struct DailyQuestsCardFace {
    List<Ref<DailyQuestProgress>> Quests;
    Ref<DailyQuestConfig> Config;
    bool QuestsCompleted = false;
    bool LevelCompleted = false;
    bool StreakStageCompleted = false;
    bool StreakCompleted = false;
    int StreakProgress = 0;
    std::string Time;
    DailySecretView Secret = DailySecretView::AsItIs;
    /// With `DailySecretView::StreakCompleted`: the streak's goals still to reach.
    int StreakGoalsLeft = 0;
    /// The win card lists the quests and the secret level's row only with this; it then ticks the row with
    /// `SecretCheckmark`, and otherwise shows `Secret` alone.
    bool ListQuests = true;
    bool SecretCheckmark = false;
    /// No secret level has been won yet, so the card says what one is while it offers today's.
    bool ExplainSecret = false;
};

/// The daily quests' cards, as their listener asks for them: one in the gallery's carousel and one in the win
/// screen's. The views implement it; the listener says what they show.
struct IDailyQuestsScreens {
    virtual ~IDailyQuestsScreens() = default;

    /// The secret level's row of a card that listens was tapped.
    Event<> OnSecretClick;

    /// Adds a card to the gallery's carousel, unless the scene has no gallery or the card is there.
    virtual void AddGalleryCard(bool streakVisible) = 0;
    /// Takes the card out, while the scene has a gallery.
    virtual void RemoveGalleryCard() = 0;
    /// Null while none is shown.
    virtual Handle<DailyQuestsView> GalleryCard() const = 0;
    /// Fills the card anew; its secret level's row then listens. Nothing happens while no card is shown.
    virtual void FillGalleryCard(const DailyQuestsCardFace& face) = 0;
    virtual void SetGalleryCardTime(const std::string& time, int streakProgress) = 0;

    /// The same for the win screen's carousel.
    virtual void AddWinCard(bool streakVisible) = 0;
    virtual void RemoveWinCard() = 0;
    virtual bool HasWinCard() const = 0;
    /// The row listens only from `ListenToWinSecret` on; `animation` plays when the carousel reaches the card.
    virtual void FillWinCard(const DailyQuestsCardFace& face, Function<Tween()> animation) = 0;
    virtual void SetWinCardTime(const std::string& time) = 0;
    virtual void ListenToWinSecret() = 0;

    /// The win card's animations; there must be a card.
    virtual Tween AnimateWinQuest(int index, int lastSeen, int current, int target, float speed) = 0;
    virtual Tween AnimateWinSecretLevel(float speed) = 0;
    virtual Tween AnimateWinStreak(int progress, float speed) = 0;
    virtual Tween AnimateWinSecretShow() = 0;
};

}  // namespace Code
