#pragma once

#include "events/quests/daily_quests_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class CurrencyProcessor;
class DailyQuestsWinCard;
class SceneObjectContainer;

/// Puts the daily quests' cards in the gallery's carousel and in the win screen's, as their listener asks.
class DailyQuestsPresenter : public Service, public IDailyQuestsScreens {
public:
    void AddGalleryCard(bool streakVisible) override;
    void RemoveGalleryCard() override;
    Handle<DailyQuestsView> GalleryCard() const override { return _galleryCard; }
    void FillGalleryCard(const DailyQuestsCardFace& face) override;
    void SetGalleryCardTime(const std::string& time, int streakProgress) override;

    void AddWinCard(bool streakVisible) override;
    void RemoveWinCard() override;
    bool HasWinCard() const override { return static_cast<bool>(_winCard); }
    void FillWinCard(const DailyQuestsCardFace& face, Function<Tween()> animation) override;
    void SetWinCardTime(const std::string& time) override;
    void ListenToWinSecret() override;

    Tween AnimateWinQuest(int index, int lastSeen, int current, int target, float speed) override;
    Tween AnimateWinSecretLevel(float speed) override;
    Tween AnimateWinStreak(int progress, float speed) override;
    Tween AnimateWinSecretShow() override;

private:
    static void ShowSecret(DailyQuestsView& card, const DailyQuestsCardFace& face);
    void OnSecretClicked() { OnSecretClick.Raise(); }
    /// What the streak pays, in a bubble over the gift of the card that was tapped, the gallery's or the win's.
    void ShowStreakGift(DailyQuestsView* card);
    void OnStreakGiftClicked();
    void OnWinStreakGiftClicked();

    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();

    Handle<DailyQuestsView> _galleryCard;
    Handle<DailyQuestsWinCard> _winCard;
};

}  // namespace Code
