/*
 * Keeps at most one daily quests card in the gallery and one on the win screen, and fills them
 * from the face it is given. Each card is taken from a pool when added, connected to this
 * presenter, and disconnected before it goes back. The fill and time calls do nothing without
 * their card. Taps on the secret level from either card leave through the one OnSecretClick event,
 * while taps on the streak's gift are answered here.
 */
#include "views/events/quests/daily_quests_presenter.h"

#include "content/configs/configs_provider.h"
#include "content/configs/level_reward_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "views/events/quests/daily_quests_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {

REGISTER_SERVICE(DailyQuestsPresenter, IDailyQuestsScreens);

void DailyQuestsPresenter::ShowSecret(DailyQuestsView& card, const DailyQuestsCardFace& face) {
    switch (face.Secret) {
        // Leaves whatever the card already shows for its secret.
        case DailySecretView::AsItIs: break;
        case DailySecretView::Open: card.SetSecretMainView(false); break;
        case DailySecretView::Completed: card.SetSecretMainView(true); break;
        case DailySecretView::StreakCompleted: card.SetDailyStrickCompletedView(face.StreakGoalsLeft); break;
    }
}

// The gallery's card

void DailyQuestsPresenter::AddGalleryCard(bool streakVisible) {
    const auto gallery = _scene.TryGetObject<GalleryView>();
    // A repeated call keeps the existing card, so the gallery never gets a second one and the
    // gift's handler is not connected twice.
    if (!gallery || _galleryCard) return;
    _galleryCard = ObjectPool::CreatePoolAndSpawn<DailyQuestsView>(gallery->WidgetContent);
    _galleryCard->SetStreakVisible(streakVisible);
    _galleryCard->OnStreakGiftClicked.Connect(this, &DailyQuestsPresenter::OnStreakGiftClicked);
    gallery->AddTopScrollView(_galleryCard);
}

void DailyQuestsPresenter::ShowStreakGift(DailyQuestsView* card) {
    // Without the config or its streak reward there is nothing to show, and the tap has no effect.
    const Ref<ICurrency> gift = _configs.LevelRewardConfig ? _configs.LevelRewardConfig->DailyStreakReward : nullptr;
    if (card && gift) card->ShowStreakGift({gift}, _currency);
}

void DailyQuestsPresenter::OnStreakGiftClicked() {
    ShowStreakGift(_galleryCard.Get());
}

void DailyQuestsPresenter::OnWinStreakGiftClicked() {
    // The quests view sits inside the win card, so it can be reached only while that card exists.
    ShowStreakGift(_winCard ? _winCard->Quests.Get() : nullptr);
}

void DailyQuestsPresenter::RemoveGalleryCard() {
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery || !_galleryCard) return;
    gallery->RemoveTopScrollView(_galleryCard);
    _galleryCard->Clear();
    // The pool may hand this same card out again, so the presenter's handlers must not stay on it.
    _galleryCard->OnSecretClicked.Disconnect(this);
    _galleryCard->OnStreakGiftClicked.Disconnect(this);
    // The field is emptied as the card is recycled, which lets AddGalleryCard make a new one
    // later.
    ObjectPool::Recycle(std::exchange(_galleryCard, nullptr));
}

void DailyQuestsPresenter::FillGalleryCard(const DailyQuestsCardFace& face) {
    if (!_galleryCard) return;
    DailyQuestsView& card = *_galleryCard;
    // The card is refilled in place. Clearing it and dropping the handler first keeps a second
    // fill from starting on the old contents or connecting the secret's tap twice.
    card.Clear();
    card.OnSecretClicked.Disconnect(this);
    for (const Ref<DailyQuestProgress>& quest : face.Quests) card.AddQuest(quest, face.Config);
    card.SetLevelValues(face.QuestsCompleted, face.LevelCompleted, face.StreakStageCompleted, face.StreakCompleted);
    card.AddSecretLevelQuest();
    card.SetTimeRemaining(face.Time);
    card.SetDailyStreakProgress(face.StreakProgress);
    card.ExplainSecret(face.ExplainSecret);
    card.Show();
    ShowSecret(card, face);
    card.Translate();
    card.OnSecretClicked.Connect(this, &DailyQuestsPresenter::OnSecretClicked);
    // The gallery's top views are sorted again once the card carries its new figures.
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->SortTopViews();
}

void DailyQuestsPresenter::SetGalleryCardTime(const std::string& time, int streakProgress) {
    // Lets the time and streak be refreshed without rebuilding the list of quests.
    if (!_galleryCard) return;
    _galleryCard->SetTimeRemaining(time);
    _galleryCard->SetDailyStreakProgress(streakProgress);
}

// The win screen's card

void DailyQuestsPresenter::AddWinCard(bool streakVisible) {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    // As in the gallery, an existing card is kept, and nothing is added while the win screen is
    // absent.
    if (!win || _winCard) return;
    CardsScrollWinView& carousel = *win->CardsScrollWinView;
    _winCard = ObjectPool::CreatePoolAndSpawn<DailyQuestsWinCard>(carousel.ContentRect);
    _winCard->Quests->SetStreakVisible(streakVisible);
    // The streak's gift answers a tap here as it does on the gallery's card.
    _winCard->Quests->OnStreakGiftClicked.Connect(this, &DailyQuestsPresenter::OnWinStreakGiftClicked);
    carousel.AddView(_winCard);
    ++carousel.PendingViews;
}

void DailyQuestsPresenter::RemoveWinCard() {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !_winCard) return;
    win->CardsScrollWinView->RemoveView(_winCard);
    _winCard->Quests->Clear();
    // The handlers sit on the inner quests view, not on the win card, so they are removed there
    // before recycling.
    _winCard->Quests->OnSecretClicked.Disconnect(this);
    _winCard->Quests->OnStreakGiftClicked.Disconnect(this);
    ObjectPool::Recycle(std::exchange(_winCard, nullptr));
}

void DailyQuestsPresenter::FillWinCard(const DailyQuestsCardFace& face, Function<Tween()> animation) {
    if (!_winCard) return;
    DailyQuestsView& card = *_winCard->Quests;
    card.Clear();
    // Unlike FillGalleryCard, this does not connect the handler again at its end: taps on the
    // secret stay unanswered until ListenToWinSecret is called.
    card.OnSecretClicked.Disconnect(this);
    card.SetDailyStreakProgress(face.StreakProgress);
    card.ExplainSecret(face.ExplainSecret);
    _winCard->SetWinAnimFunc(std::move(animation));
    card.SetLevelValues(face.QuestsCompleted, face.LevelCompleted, face.StreakStageCompleted, face.StreakCompleted);
    card.Show();
    // The win card shows either the list of quests with the secret level's entry or the secret's
    // own view. The value of face.Secret therefore counts only when ListQuests is false.
    if (face.ListQuests) {
        for (const Ref<DailyQuestProgress>& quest : face.Quests) card.AddQuest(quest, face.Config);
        card.AddSecretLevelQuest();
        if (face.SecretCheckmark) card.SetSecretCheckmark();
    } else {
        ShowSecret(card, face);
    }
    card.Translate();
    card.SetTimeRemaining(face.Time);
}

void DailyQuestsPresenter::SetWinCardTime(const std::string& time) {
    if (_winCard) _winCard->Quests->SetTimeRemaining(time);
}

void DailyQuestsPresenter::ListenToWinSecret() {
    // Call this after FillWinCard, which disconnects the handler each time.
    if (_winCard) _winCard->Quests->OnSecretClicked.Connect(this, &DailyQuestsPresenter::OnSecretClicked);
}

Tween DailyQuestsPresenter::AnimateWinQuest(int index, int lastSeen, int current, int target, float speed) {
    // This and the three animations below use the win card without testing for it, so a caller
    // must have one in place; HasWinCard tells. The tween is returned for the caller to run or
    // combine.
    return _winCard->Quests->AnimateProgress(index, lastSeen, current, target, speed);
}

Tween DailyQuestsPresenter::AnimateWinSecretLevel(float speed) {
    return _winCard->Quests->AnimateSecretLevelProgress(speed);
}

Tween DailyQuestsPresenter::AnimateWinStreak(int progress, float speed) {
    return _winCard->Quests->AnimateDailyStreakProgress(progress, speed);
}

Tween DailyQuestsPresenter::AnimateWinSecretShow() {
    return _winCard->Quests->AnimateSecretShow();
}

}  // namespace Code
