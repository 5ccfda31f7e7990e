#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "content/assets/asset_provider.h"
#include "content/assets/game_assets.h"
#include "content/configs/achievements_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/achievement_data.h"
#include "content/data/badge.h"
#include "engine/assets/asset_files.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "events/achievements/achievements_plates_controller.h"
#include "events/digging/digging_event.h"
#include "events/tournament/tournament_event.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/calendar/calendar_view.h"
#include "meta/calendar/day_cell_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/rewards/achievement_item_view.h"
#include "meta/rewards/achievement_plate_view.h"
#include "meta/rewards/rewards_view.h"
#include "play/event_play_test.h"
#include "playerdata/cloud/platform_achievements.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/cards.h"
#include "ui/kit/landmark.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/top_card_view.h"
#include "views/events/common/common_event_progression_view.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"
#include "views/events/event_main_view.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/keys/key_lock_views.h"

using namespace Code;

namespace {

class AchievementsTest : public EventPlayTest {
protected:
    void SetUp() override {
        KeepOnly({});
        StartAt(20, Monday);
        ASSERT_TRUE(Controller().IsInitialized());
    }

    static AchievementsController& Controller() { return *Container::Current()->Resolve<AchievementsController>(); }
    AchievementProgress& Progress(const std::string& id) { return *Model().AchievementsProgress.At(id); }

    /// Nothing left to claim but what the test sets up.
    void ClaimNothing() {
        for (const auto& [id, progress] : Model().AchievementsProgress) {
            progress->LastClaimedRewards = progress->CompletedStages - 1;
        }
    }

    static AchievementsPlatesController& Plates() {
        return *Container::Current()->Resolve<AchievementsPlatesController>();
    }

    /// Once the plates of the start have gone, only these achievements wait for a plate, each with progress to show.
    void PendOnly(const std::vector<std::string>& ids) {
        Do("wait 8");
        Plates().DisposePlateViews();
        Controller().PendingAchievements.Clear();
        for (const std::string& id : ids) {
            Progress(id) = AchievementProgress{.Progress = 1, .IsInitialized = true};
            Controller().AddPending(id);
        }
    }
    void PendOnly(const std::string& id) { PendOnly(std::vector{id}); }

    /// A popup of the gallery's own, due as the gallery is entered until it has opened: `open` is what it does as it
    /// opens, and answers how it closes.
    void DueInTheGallery(std::function<Promise<PopupShowResult>()> open) {
        PopupShower& shower = *Container::Current()->Resolve<PopupShower>();
        const auto opened = std::make_shared<bool>(false);
        shower.OnPositionTriggered.Connect(_probe, [&shower, opened, open](WindowShowPosition triggered) {
            if (triggered != WindowShowPosition::GalleryEntered || *opened) return;
            shower.Enqueue({.Position = triggered,
                            .Function =
                                [opened, open](WindowShowPosition) {
                                    *opened = true;
                                    return open();
                                },
                            .Type = PopupViewType::RateUs,
                            .StringID = "probe"});
        });
    }

    /// Wins the gallery's next level and comes back to the gallery, where the plates of the win take the bar's row.
    void WinAndBackToTheGallery() {
        Press("GalleryView/Play");
        Do("wait 3");
        Do("solve");
        for (int tries = 0; tries < 60 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.3");
            for (const char* button : {"Home", "Continue", "Claim"}) {
                if (Try(std::string("press ") + button)["ok"] == true) break;
            }
        }
    }

    /// Runs frames, handing each plate on the screen to `look` with the frame's number, until none is left.
    template <class Look>
    void WatchPlates(int frames, Look look) {
        const float screenTop = static_cast<float>(Screen::Size().y);
        for (int frame = 0; frame < frames && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            for (const auto& plate : ShownPlates()) {
                if (plate->Self().WorldRect().Min.y < screenTop) look(plate, frame);
            }
        }
    }

    static List<Handle<AchievementPlateView>> ShownPlates() {
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        List<Handle<AchievementPlateView>> shown;
        if (!container) return shown;
        for (const auto& plate : container->Self().GetAllInChildren<AchievementPlateView>()) {
            if (plate->Self().ActiveInHierarchy()) shown.Add(plate);
        }
        return shown;
    }

    /// The timer of the event window on show.
    static List<Handle<Node>> WindowsTimer() {
        List<Handle<Node>> timers;
        for (const Canvas* canvas : Canvas::BackToFront()) {
            for (const Handle<Kit::Plate>& plate : canvas->Self().GetAllInChildren<Kit::Plate>()) {
                Node& node = plate->Self();
                if (node.Name == "Timer" && node.GetInParents<EventMainView>() && CanvasWalk::IsOnShow(node) &&
                    !timers.Any([&node](const Handle<Node>& seen) { return seen.Get() == &node; }))
                    timers.Add(node);
            }
        }
        EXPECT_EQ(timers.Count(), 1) << "the window's timer";
        return timers;
    }

    /// The most that standing plates hid of what stands under them.
    struct Hidden {
        /// Of any title, hero or gift, or of a title's first letters.
        float Heading = 0;
        /// Of any other text, such as a month's name or a gift's count.
        float Text = 0;
        /// Of any button.
        float Button = 0;
        /// Frames in which some plate in sight, falling in, standing or leaving, showed over a title's letters.
        int OverTitle = 0;
        /// Frames in which the standing plates hid some of a title but not all of it.
        int TitleCut = 0;
        /// Of any of the nodes watched, whether marked or not.
        float Watched = 0;
        /// How many plates stood whole in sight, together or in turns, and the most of them at once.
        int Stood = 0;
        int AtOnce = 0;
        /// The most plates in sight at once whose names read, as one hands over to the next in turns too.
        int Reading = 0;
        /// How much narrower than their names need a plate standing under the top bar was, at the most, and whether
        /// one stood taller than a plate of one line or broke its name.
        float Squeezed = 0;
        bool Broken = false;
        /// Whether a plate stood taller than one of one line, wherever it stood, though it was as wide as its name
        /// needs to stand on one line in every language.
        bool TallForNothing = false;
        /// Frames in which a standing plate's middle lay outside the stretch of the bar's row that its controls leave.
        int OutsideTheBarsRow = 0;
        /// The narrowest a standing plate was, the most lines its name took, and whether its name, as laid out, failed
        /// to read in some language.
        float Narrowest = std::numeric_limits<float>::max();
        int Lines = 0;
        bool Unread = false;
        /// The least room, in canvas units, between a standing plate's top and the foot of words over it.
        float Headroom = std::numeric_limits<float>::max();
    };

    /// Drops plates for these achievements, unless the game drops them itself as a tab is entered, and, while any of
    /// them stands whole in sight, together or in turns, answers the most they hide of what is under them.
    Hidden MostHidden(const std::vector<std::string>& ids, const List<Handle<Node>>& watched = {}, bool drop = true) {
        if (drop) {
            PendOnly(ids);
            Plates().ShowAchievementPlates();
        }
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        const DrawOrder plates = Canvas::Above(container->Self())->PlacedOrder();
        const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
        const auto hidden = [](const Rect& rect, const List<Rect>& standing) {
            float area = 0;
            for (const Rect& plate : standing) {
                const Vector2 low = glm::max(rect.Min, plate.Min), high = glm::min(rect.Max(), plate.Max());
                if (high.x > low.x && high.y > low.y) area += (high.x - low.x) * (high.y - low.y);
            }
            return area / (rect.Width() * rect.Height());
        };
        Hidden most;
        int looked = 0;
        std::set<const AchievementPlateView*> stood;
        std::map<const AchievementPlateView*, Rect> lastRect;
        for (int frame = 0; frame < 600 && (frame < 60 || !ShownPlates().IsEmpty()); ++frame) {
            Do("wait 0.0167");
            // What shows of each plate: the part of it in the room that cuts the plates, unless faded out of sight.
            const Rect room = container->Self().Find("Room")->WorldRect();
            List<Rect> seen;
            int reading = 0;
            for (const auto& plate : ShownPlates()) {
                float alpha = 1;
                for (const auto& group : plate->Self().GetAllInChildren<CanvasGroup>()) alpha *= group->Alpha;
                const Rect rect = plate->Self().WorldRect();
                const Vector2 low = glm::max(rect.Min, room.Min), high = glm::min(rect.Max(), room.Max());
                if (alpha <= 0.05f || high.x <= low.x || high.y <= low.y) continue;
                seen.Add(Rect::Between(low, high));
                reading += plate->ContentsAlpha() > 0.1f;
            }
            most.Reading = std::max(most.Reading, reading);
            for (const Canvas* canvas : Canvas::BackToFront()) {
                if (canvas->PlacedOrder() >= plates) continue;
                for (const Handle<Landmark>& landmark : canvas->Self().GetAllInChildren<Landmark>()) {
                    const Handle<Label> title = landmark->Self().Get<Label>();
                    if (title && !title->Text().empty() && CanvasWalk::IsOnShow(landmark->Self()) &&
                        hidden(landmark->Shown(), seen) > 0) {
                        ++most.OverTitle;
                        break;
                    }
                }
            }
            // The plates that have landed and stand still, whole, in the room where they show: one waiting above it
            // for its turn hides nothing.
            List<Rect> standing;
            int outsideTheRow = 0;
            for (const auto& plate : ShownPlates()) {
                const Rect rect = plate->Self().WorldRect();
                const bool still = std::exchange(lastRect[&*plate], rect) == rect;
                const bool inRoom = rect.Min.y >= room.Min.y - 0.5f && rect.Max().y <= room.Max().y + 0.5f;
                if (!still || !inRoom || plate->Self().Get<CanvasGroup>()->Alpha <= 0.999f) continue;
                standing.Add(rect);
                stood.insert(&*plate);
                const bool tall = plate->Self().Height() > AchievementPlateView::Height;
                most.TallForNothing = most.TallForNothing || (tall && plate->WidthForName() <= plate->Self().Width());
                // A plate in the bar's row narrows to its stretch, its name on two lines where it needs them.
                if (!bar || !bar->FreeStretch().Contains(rect.Center())) {
                    ++outsideTheRow;
                    const float needs = std::min(plate->WidthForName(), AchievementPlateView::Width);
                    most.Squeezed = std::max(most.Squeezed, needs - plate->Self().Width());
                    most.Broken = most.Broken || tall || plate->Title()->LineCount() > 1;
                }
                most.Narrowest = std::min(most.Narrowest, plate->Self().Width());
                most.Lines = std::max(most.Lines, plate->Title()->LineCount());
                most.Unread = most.Unread || !plate->NameReadsInEveryLanguage();
                const float unit = rect.Height() / plate->Self().Height();
                for (const Canvas* canvas : Canvas::BackToFront()) {
                    if (canvas->PlacedOrder() >= plates) continue;
                    for (const Handle<Label>& label : canvas->Self().GetAllInChildren<Label>()) {
                        if (label->Text().empty() || !CanvasWalk::IsOnShow(label->Self())) continue;
                        const Rect words = Landmark::ShownOf(label->Self());
                        if (words.Min.x < rect.Max().x && words.Max().x > rect.Min.x && words.Min.y >= rect.Max().y)
                            most.Headroom = std::min(most.Headroom, (words.Min.y - rect.Max().y) / unit);
                    }
                }
            }
            most.AtOnce = std::max(most.AtOnce, standing.Count());
            most.OutsideTheBarsRow += outsideTheRow > 0;
            // A stack with no clear place for all of it stands in turns: each plate is measured where it stands.
            if (standing.IsEmpty()) continue;
            ++looked;
            for (const Handle<Node>& node : watched)
                most.Watched = std::max(most.Watched, hidden(Landmark::ShownOf(*node), standing));
            bool titleCut = false;
            for (const Canvas* canvas : Canvas::BackToFront()) {
                if (canvas->PlacedOrder() >= plates) continue;
                for (const Handle<Landmark>& landmark : canvas->Self().GetAllInChildren<Landmark>()) {
                    if (!CanvasWalk::IsOnShow(landmark->Self())) continue;
                    const Rect shown = landmark->Shown();
                    const float share = hidden(shown, standing);
                    most.Heading = std::max(most.Heading, share);
                    const Handle<Label> title = landmark->Self().Get<Label>();
                    if (!title || title->Text().empty()) continue;
                    // Hidden whole, a title is away for the plates' time; in part, it reads as a cut word.
                    titleCut = titleCut || (share > 0.01f && share < 0.99f);
                    // A title's first letters, as wide as it is high: cut there, it reads worst.
                    if (shown.Width() > shown.Height()) {
                        const Rect start = Rect::Between(shown.Min, {shown.Min.x + shown.Height(), shown.Max().y});
                        most.Heading = std::max(most.Heading, hidden(start, standing));
                    }
                }
                for (const Handle<Label>& label : canvas->Self().GetAllInChildren<Label>()) {
                    if (label->Text().empty() || label->Self().Get<Landmark>() ||
                        !CanvasWalk::IsOnShow(label->Self()) ||
                        label->Self().GetInParents<AchievementPlateViewsContainer>())
                        continue;
                    most.Text = std::max(most.Text, hidden(Landmark::ShownOf(label->Self()), standing));
                }
                // A button that takes no tap, such as a blank day of a month's grid, is not aimed at.
                for (const Handle<Button>& button : canvas->Self().GetAllInChildren<Button>()) {
                    if (button->Self().GetInParents<AchievementPlateViewsContainer>() || !button->Interactable)
                        continue;
                    if (CanvasWalk::IsOnShow(button->Self()) && button->Self().WorldRect().Width() > 0)
                        most.Button = std::max(most.Button, hidden(button->Self().WorldRect(), standing));
                }
            }
            most.TitleCut += titleCut;
        }
        EXPECT_GT(looked, 5) << "the plates stood";
        most.Stood = static_cast<int>(stood.size());
        return most;
    }

    std::vector<Json> Received() {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "achievement_received") found.push_back(event["params"]);
        }
        return found;
    }

private:
    Lifetime _probe;
};

TEST_F(AchievementsTest, AStageCompletesAtATimeAndProgressStopsAtTheLastRequirement) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    Model().AchievementsProgress.Set(id, New<AchievementProgress>(AchievementProgress{.IsInitialized = true}));
    const struct {
        int Add;
        int Stages;
        int Progress;
        bool Pending;
    } steps[] = {{12, 1, 2, true}, {60, 2, 12, true},    {200, 3, 62, true},
                 {1, 3, 63, true}, {100, 3, 150, false}, {5, 3, 150, false}};
    for (const auto& step : steps) {
        Controller().PendingAchievements.Clear();
        Controller().AddProgress(id, step.Add);
        EXPECT_EQ(Progress(id).CompletedStages, step.Stages) << "+" << step.Add;
        EXPECT_EQ(Progress(id).Progress, step.Progress) << "+" << step.Add;
        EXPECT_EQ(Controller().PendingAchievements.Contains(id), step.Pending) << "+" << step.Add;
    }
}

TEST_F(AchievementsTest, EarlierPlayIsCountedInOnceWhenTheAchievementIsFirstBuilt) {
    const std::string id = "achievement_secret_levels";  // 1, 5 and 15
    for (int i = 0; i < 7; ++i) Model().CompletedSecretLevels.Add("secret_" + std::to_string(i));
    Model().AchievementsProgress.Remove(id);
    Controller().InitAchievements();
    EXPECT_EQ(Progress(id).CompletedStages, 2);
    EXPECT_EQ(Progress(id).Progress, 1);
    EXPECT_TRUE(Progress(id).IsInitialized);

    Controller().InitAchievements();
    EXPECT_EQ(Progress(id).CompletedStages, 2) << "counted once";
}

TEST_F(AchievementsTest, TicketsSpentAtOnceCountTogether) {
    const std::string id = "achievement_tickets";
    const int before = Progress(id).Progress;
    Model().Tickets = 5;
    const auto spent = New<Ticket>(3);
    spent->SetPlace("test");
    Container::Current()->Resolve<CurrencyProcessor>()->Remove(spent);
    EXPECT_EQ(Progress(id).CompletedStages * 3 + Progress(id).Progress, before + 3);
}

TEST_F(AchievementsTest, EachClaimPaysTheNextCompletedStageOnce) {
    const std::string id = "achievement_flawless";  // pays 50 coins, then 100 coins and a ticket
    ClaimNothing();
    Progress(id) =
        AchievementProgress{.Progress = 3, .CompletedStages = 2, .LastClaimedRewards = -1, .IsInitialized = true};
    Received();
    DismissPopups();
    Press("TabMainButton/Rewards");
    const int coins = Model().Coins;

    Press("AchievementItemView/Claim");
    Press("AchievementsRewardView/Continue", 5);
    Try("press AchievementsRewardView/Continue");
    Do("wait 4");
    EXPECT_EQ(Model().Coins, coins + 50);
    EXPECT_EQ(Progress(id).LastClaimedRewards, 0);
    EXPECT_EQ(Model().ClaimedAchievements, 1);
    auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["stage"], 1);
    EXPECT_EQ(received[0]["achievement_id"], id);
    EXPECT_EQ(received[0]["achievement_name"], id) << "the name of its asset, not its title";

    const int tickets = Model().Tickets;
    Press("AchievementItemView/Claim");
    Press("AchievementsRewardView/Continue", 5);
    Do("wait 4");
    EXPECT_EQ(Model().Coins, coins + 150);
    EXPECT_EQ(Model().Tickets, tickets + 1);
    EXPECT_EQ(Progress(id).LastClaimedRewards, 1);
    EXPECT_FALSE(CanPress("AchievementItemView/Claim")) << "the third stage is under way";
    EXPECT_FALSE(Controller().HasUnclaimedAchievements());
}

// A window over the rewards tab takes the back key itself and the question of leaving never opens over it: the New
// medal! window pays as its button does, once; a gift's bubble and a won badge's window close. The bare tab asks.
TEST_F(AchievementsTest, TheBackKeyOnTheRewardsTabsWindowsIsTheirsAlone) {
    const std::string id = "achievement_flawless";  // pays 50 coins first
    ClaimNothing();
    Progress(id) =
        AchievementProgress{.Progress = 3, .CompletedStages = 1, .LastClaimedRewards = -1, .IsInitialized = true};
    const auto badge = New<BadgeReward>("league_gold");
    badge->SetPlace("test");
    Container::Current()->Resolve<CurrencyProcessor>()->Add(badge);
    DismissPopups();
    Press("TabMainButton/Rewards");
    const auto after = [&](std::string_view command) {
        Do(command);
        Do("wait 1");
        return Do("screen")["windows"];
    };
    const auto has = [](const Json& windows, std::string_view name) {
        return std::ranges::find(windows, Json(name)) != windows.end();
    };

    Press("AchievementItemView/Claim");
    Do("await AchievementsRewardView/Continue");
    const int coins = Model().Coins;
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(has(after("back"), "ExitView")) << "the question opened over the medal's window, press " << press;
    }
    Do("wait 4");
    EXPECT_FALSE(has(Do("screen")["windows"], "AchievementsRewardView"));
    EXPECT_EQ(Model().Coins, coins + 50);

    const auto bubbleShows = [] {
        return Node::World().GetAllInChildren<CalendarGiftInfoView>().Any(
            [](const Handle<CalendarGiftInfoView>& bubble) { return bubble->Self().ActiveInHierarchy(); });
    };
    Press("AchievementItemView/Gift");
    Do("wait 1");
    ASSERT_TRUE(bubbleShows());
    EXPECT_FALSE(has(after("back"), "ExitView")) << "the question opened over a gift's bubble";
    EXPECT_FALSE(bubbleShows());

    Press("BadgesButtonView/Badges");
    Press("EventBadgeItemView/Badge");
    ASSERT_TRUE(Shows("EventBadgeItemPopupView"));
    const Json closed = after("back");
    EXPECT_FALSE(has(closed, "EventBadgeItemPopupView"));
    EXPECT_FALSE(has(closed, "ExitView"));
    EXPECT_TRUE(has(after("back"), "ExitView")) << "the bare tab asks";
}

// The window moves on to the next medal with what the player has of it, as the plates and the card count it, and
// counts it up as that medal grows in.
TEST_F(AchievementsTest, TheRewardWindowCountsWhatThePlayerHasOfTheNextMedal) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    const struct {
        int Completed;
        int Progress;
        const char* Shown;
    } cases[] = {{1, 7, "7/50"}, {2, 3, "50/50"}, {1, 0, "0/50"}};
    for (const auto& step : cases) {
        Relaunch();
        ClaimNothing();
        Progress(id) = AchievementProgress{.Progress = step.Progress,
                                           .CompletedStages = step.Completed,
                                           .LastClaimedRewards = -1,
                                           .IsInitialized = true};
        DismissPopups();
        Press("TabMainButton/Rewards");
        Press("AchievementItemView/Claim");
        // The next medal comes in with what the player has of it, not beside an empty bar that fills afterwards.
        bool showedEmpty = false;
        for (int frame = 0; frame < 30; ++frame) {
            Do("wait 0.1");
            const std::vector<std::string> texts = Do("screen")["texts"];
            showedEmpty |= std::ranges::find(texts, "0/50") != texts.end();
        }
        EXPECT_EQ(showedEmpty, std::string_view(step.Shown) == "0/50") << step.Shown;
        const std::vector<std::string> texts = Do("screen")["texts"];
        EXPECT_NE(std::ranges::find(texts, step.Shown), texts.end()) << step.Shown;
    }
}

TEST_F(AchievementsTest, AWindowOpenedForAStageThatIsPaidAlreadyPaysNothing) {
    const std::string id = "achievement_flawless";
    ClaimNothing();
    Progress(id) = AchievementProgress{.CompletedStages = 1, .LastClaimedRewards = -1, .IsInitialized = true};
    DismissPopups();
    Press("TabMainButton/Rewards");
    Press("AchievementItemView/Claim");
    // As a card that has not been dressed again since its last claim would have it.
    Progress(id).LastClaimedRewards = 0;
    const int coins = Model().Coins;
    Press("AchievementsRewardView/Continue", 5);
    Do("wait 4");
    EXPECT_EQ(Model().Coins, coins);
    EXPECT_EQ(Progress(id).LastClaimedRewards, 0);
    EXPECT_EQ(Model().ClaimedAchievements, 0);
    EXPECT_TRUE(CanPress("TabMainButton/Gallery")) << "the tabs are free again";
}

TEST_F(AchievementsTest, AClaimFromACardNotYetDressedAgainPaysTheStageAfterTheLastClaimed) {
    const std::string id = "achievement_flawless";  // pays 50 coins, then 100 coins and a ticket
    ClaimNothing();
    Progress(id) =
        AchievementProgress{.Progress = 3, .CompletedStages = 2, .LastClaimedRewards = -1, .IsInitialized = true};
    DismissPopups();
    Press("TabMainButton/Rewards");
    // The card still offers the first stage, which has been paid since.
    Progress(id).LastClaimedRewards = 0;
    Received();
    const int coins = Model().Coins;
    const int tickets = Model().Tickets;
    Press("AchievementItemView/Claim");
    Press("AchievementsRewardView/Continue", 5);
    Do("wait 4");
    EXPECT_EQ(Model().Coins, coins + 100);
    EXPECT_EQ(Model().Tickets, tickets + 1);
    EXPECT_EQ(Progress(id).LastClaimedRewards, 1);
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["stage"], 2);
}

TEST_F(AchievementsTest, APlateShowsWhatChangedOnceAndWaitsWhilePlatesAreOff) {
    const std::string id = "achievement_flawless";  // 5, 20 and 50
    auto& plates = *Container::Current()->Resolve<AchievementsPlatesController>();
    auto& config = *Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig;
    Do("wait 8");
    plates.DisposePlateViews();
    Progress(id) = AchievementProgress{.Progress = 3, .SeenProgress = 4, .CompletedStages = 1, .IsInitialized = true};

    config.PlatesEnabled = false;
    Controller().AddPending(id);
    plates.ShowAchievementPlates();
    EXPECT_TRUE(Controller().PendingAchievements.Contains(id)) << "kept for later";
    EXPECT_EQ(Progress(id).SeenProgress, 4);

    // The plate finishes the first stage and goes on to the 3 of the second.
    config.PlatesEnabled = true;
    plates.ShowAchievementPlates();
    EXPECT_FALSE(Controller().PendingAchievements.Contains(id));
    EXPECT_EQ(Progress(id).SeenProgress, 3);
    EXPECT_EQ(Progress(id).CurrentStagePlateIndex, 1);

    Controller().AddPending(id);
    plates.ShowAchievementPlates();
    EXPECT_TRUE(Controller().PendingAchievements.Contains(id)) << "waits while the last plates are on screen";
    std::vector<std::string> counts;
    WatchPlates(600, [&](const Handle<AchievementPlateView>& plate, int) {
        for (const Handle<Label>& label : plate->Self().GetAllInChildren<Label>()) {
            const std::string text(label->Text());
            if (text.find(" / ") != std::string::npos && (counts.empty() || counts.back() != text))
                counts.push_back(text);
        }
    });
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), "4 / 5");
    EXPECT_NE(std::ranges::find(counts, "5 / 5"), counts.end()) << "the first stage fills first";
    EXPECT_EQ(counts.back(), "3 / 20") << "the plate goes on into the stage under way";
    Do("wait 2");
    plates.ShowAchievementPlates();
    EXPECT_FALSE(Controller().PendingAchievements.Contains(id));
    EXPECT_TRUE(ShownPlates().IsEmpty()) << "nothing changed since the plate showed it";
}

// A plate counts each finished stage up to full and goes on into the stage under way, to what the player has of it,
// nothing yet too. Each finished stage is marked done as its count reads full, and one that finishes the last holds it
// so until it leaves. The last stage always fills, finished or not. A finished stage that another follows stands full
// and marked for over a second before the next medal takes its place, so that the medal reached is read, and the
// plate stays as long after its last count whatever it shows.
TEST_F(AchievementsTest, APlateGoesOnThroughEachFinishedStageAndHoldsTheLastFullAndMarked) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    const struct {
        AchievementProgress Saved;
        std::string First, Last;
        std::vector<int> Stages;  // the requirements that the bar counts towards, in order
        int Finished;             // how many of them stand marked done
    } cases[] = {
        {{.Progress = 8, .SeenProgress = 7, .CompletedStages = 1}, "7 / 10", "8 / 50", {10, 50}, 1},
        {{.Progress = 0, .SeenProgress = 9, .CompletedStages = 1}, "9 / 10", "0 / 50", {10, 50}, 1},
        // The player already has all of the next stage, which completes with the next change.
        {{.Progress = 50, .SeenProgress = 3, .CompletedStages = 1}, "3 / 10", "50 / 50", {10, 50}, 1},
        {{.Progress = 30, .SeenProgress = 2, .CompletedStages = 2}, "2 / 10", "150 / 150", {10, 50, 150}, 2},
        {{.Progress = 0, .SeenProgress = 2, .CompletedStages = 2}, "2 / 10", "150 / 150", {10, 50, 150}, 2},
        {{.Progress = 6, .SeenProgress = 2, .CompletedStages = 0}, "2 / 10", "6 / 10", {10}, 0},
        {{.Progress = 63, .SeenProgress = 60, .CompletedStages = 2, .CurrentStagePlateIndex = 2},
         "60 / 150",
         "150 / 150",
         {150},
         0},
        {{.Progress = 0, .SeenProgress = 140, .CompletedStages = 3, .CurrentStagePlateIndex = 2},
         "140 / 150",
         "150 / 150",
         {150},
         1},
    };
    Screen::SetWindowSize(450, 974);
    for (const auto& [saved, first, last, stages, finished] : cases) {
        SCOPED_TRACE(testing::Message() << saved.SeenProgress << " to " << saved.Progress << " with "
                                        << saved.CompletedStages << " stages done");
        PendOnly(id);
        Progress(id) = saved;
        Progress(id).IsInitialized = true;
        Plates().ShowAchievementPlates();
        const float shownAt = Time::UnscaledNow();
        // Each count in turn while the plate is in sight, with the frames it stood marked.
        std::vector<std::pair<std::string, int>> shown;
        // When each count was first and last seen marked.
        std::map<std::string, std::pair<float, float>> markedSpan;
        bool endsMarked = false;
        WatchPlates(1200, [&](const Handle<AchievementPlateView>& plate, int) {
            if (plate->Self().Get<CanvasGroup>()->Alpha < 0.5f) return;
            std::string count;
            for (const Handle<Label>& label : plate->Self().GetAllInChildren<Label>()) {
                if (label->Text().find(" / ") != std::string::npos) count = label->Text();
            }
            const Handle<Node> done = plate->Self().Find("Done");
            const Handle<Node> medal = plate->Self().Find("Medal");
            // Grown past half its size, a little more than half the medal across once whole.
            const bool mark = done && done->ActiveInHierarchy() &&
                              done->WorldRect().Width() > medal->WorldRect().Width() * 0.28f &&
                              medal->LocalScale().x > 0.5f;
            if (shown.empty() || shown.back().first != count) shown.push_back({count, 0});
            endsMarked = mark;
            if (!mark) return;
            ++shown.back().second;
            const float now = Time::UnscaledNow();
            markedSpan.try_emplace(count, now, now).first->second.second = now;
            // On a phone the check reads at a glance: more than half the medal across, and the medal shines.
            const Handle<Node> shine = plate->Self().Find("Shine");
            if (done->LocalScale().x > 0.99f && medal->LocalScale().x < 1.01f) {
                EXPECT_GE(done->WorldRect().Width(), medal->WorldRect().Width() * 0.5f);
                EXPECT_GE(done->WorldRect().Width(), 30) << "pixels across";
            }
            EXPECT_TRUE(shine && shine->ActiveInHierarchy());
        });
        // Its drop, a run of the bar for each stage with the stand of the stage reached and the swap of the medal
        // between them, the last stage's punch, its stay and its fade out.
        const float bar =
            Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig->AchievementPlateBarFillDuration;
        const bool onTheLast = stages.back() == 150;  // the last of its stages
        const float expected = 0.5f + static_cast<float>(stages.size() - 1) * (bar + 1.2f + 0.2f + 0.3f) + bar +
                               (onTheLast ? 0.4f : 0.0f) + 0.35f + 0.45f;
        const float took = Time::UnscaledNow() - shownAt;
        EXPECT_GT(took, expected - 0.05f) << "seconds the plate was on its way";
        EXPECT_LT(took, expected + 0.25f) << "seconds the plate was on its way";
        // The count only ever goes up, but for the next finished stage starting from nothing; a mark stands only on a
        // full count.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().first, first);
        std::vector<int> requirements;
        int lastCount = -1, marked = 0;
        for (const auto& [count, markedFrames] : shown) {
            int value = 0, required = 0;
            ASSERT_EQ(std::sscanf(count.c_str(), "%d / %d", &value, &required), 2) << count;
            if (requirements.empty() || requirements.back() != required) {
                requirements.push_back(required), lastCount = -1;
            }
            EXPECT_GE(value, lastCount) << count << " after " << lastCount;
            lastCount = value;
            if (markedFrames == 0) continue;
            ++marked;
            EXPECT_EQ(value, required) << "the mark stands on a finished count only";
            const auto [from, to] = markedSpan[count];
            EXPECT_GE(to - from, 1.1f) << "seconds that " << count << " stood reached and marked";
        }
        EXPECT_EQ(requirements, stages);
        EXPECT_EQ(shown.back().first, last) << "the plate leaves on its last count";
        EXPECT_EQ(marked, finished);
        EXPECT_EQ(endsMarked, saved.CompletedStages == 3) << "only a finished last stage keeps its mark to the end";
    }
}

// The plates of a win that moved four medals stack down from just under the top bar's row, at the column's left under
// the settings, about half as wide as a phone's column, none over another. Nothing of a plate shows or takes a touch
// over Back, the settings, the hearts, the tickets or the coins as the plates fall in, stand and fly out: a tap on each
// always reaches it. Only a plate's face takes a tap: every tap beside or between the plates, or on a cut corner,
// reaches what it would reach without them.
TEST_F(AchievementsTest, PlatesStackUnderTheTopBarBesideWhatTheyLeaveInReach) {
    const auto top = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
    ASSERT_TRUE(top);
    const auto container =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(container);
    const auto shows = [](const Node& control) {
        const Handle<CanvasGroup> group = control.Get<CanvasGroup>();
        return control.ActiveInHierarchy() && (!group || group->Alpha > 0);
    };
    const auto within = [](Handle<Node> node, const Node& ancestor) {
        while (node && node.Get() != &ancestor) node = node->Parent();
        return static_cast<bool>(node);
    };
    // Back, as in an event's window, takes the hearts' place.
    const struct {
        Vector2Int Size;
        int Tickets;
        bool Back;
    } windows[] = {{{450, 974}, 0, true}, {{750, 1000}, 0, true}, {{450, 974}, 3, false}, {{750, 1000}, 3, false}};
    for (const auto& [size, tickets, back] : windows) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " with " << tickets << " tickets"
                                        << (back ? " and Back" : ""));
        Screen::SetWindowSize(size.x, size.y);
        Container::Current()->Resolve<TicketsController>()->AddTickets(tickets - Model().Tickets, "test");
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months", "achievement_tickets"});
        top->SetTopButtons(back);
        Do("wait 0.5");
        List<Handle<Node>> controls;
        for (const Handle<Node>& control :
             {top->Self().Find("Back"), Handle<Node>(top->SettingsButton->Self()), top->EnergyPanelGo,
              Handle<Node>(top->CoinsView->Self()), Handle<Node>(top->TicketsView->Self())}) {
            ASSERT_TRUE(control);
            if (shows(*control)) controls.Add(control);
        }
        ASSERT_EQ(controls.Count(), tickets > 0 ? 4 : 3) << "Back or the hearts, the settings, the coins, the tickets";
        const Rect column = top->MoveRect->WorldRect();
        const float barLeft =
            std::ranges::min(controls.Select([](const Handle<Node>& control) { return control->WorldRect().Min.x; }));
        const float barRight =
            std::ranges::max(controls.Select([](const Handle<Node>& control) { return control->WorldRect().Max().x; }));
        // What a tap reaches without the plates, over the top half of the window, a few pixels apart.
        std::map<std::pair<int, int>, bool> reaches;
        for (int y = size.y / 2; y < size.y; y += 7) {
            for (int x = 2; x < size.x; x += 7)
                reaches[{x, y}] = static_cast<bool>(EventSystem::PressTargetAt(Vector2(x, y)));
        }

        int plateTaps = 0;
        const Lifetime watch;
        Plates().OnAchievementPlateClick.Connect(watch, [&plateTaps] { ++plateTaps; });
        Plates().ShowAchievementPlates();
        std::map<const AchievementPlateView*, Rect> lastRect;
        std::set<const AchievementPlateView*> stood;
        int besideInReach = 0, together = 0;
        float lowest = static_cast<float>(size.y);
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            for (const Handle<Node>& control : controls) {
                const Handle<Node> caught = EventSystem::Raycast(ScreenSpace::CenterOf(*control));
                ASSERT_TRUE(within(caught, *control)) << "a tap on " << control->Name << " goes to "
                                                      << (caught ? caught->Name : "nothing") << " after " << frame;
            }
            // The plates that have landed and stand still, whole, and where any plate is drawn.
            List<Rect> landed, drawn;
            for (const auto& plate : ShownPlates()) {
                const Rect rect = plate->Self().WorldRect();
                const bool still = std::exchange(lastRect[&*plate], rect) == rect;
                const float alpha = plate->Self().Get<CanvasGroup>()->Alpha;
                if (alpha > 0) drawn.Add(rect);
                if (!still || alpha < 0.999f || rect.Max().y > top->RoomBelow().Max().y) continue;
                ASSERT_EQ(ScreenSpace::CenterOf(plate->Self()), rect.Center()) << "the screen is the plates' world";
                landed.Add(rect);
                const bool justLanded = stood.insert(&*plate).second;
                lowest = std::min(lowest, rect.Min.y);
                // At whichever side it hides less.
                if (rect.Center().x < column.Center().x) {
                    EXPECT_NEAR(rect.Min.x, barLeft, 1) << "the stack lines up under the bar's first button";
                    EXPECT_LE(rect.Max().x, column.Center().x + column.Width() * 0.05f)
                        << "the plate reaches well past the middle";
                } else {
                    EXPECT_NEAR(rect.Max().x, barRight, 1) << "the stack lines up under the bar's last counter";
                    EXPECT_GE(rect.Min.x, column.Center().x - column.Width() * 0.05f)
                        << "the plate reaches well past the middle";
                }
                for (const Handle<Node>& control : controls)
                    EXPECT_FALSE(rect.Overlaps(control->WorldRect())) << control->Name << " is covered";
                const Handle<Node> medal = plate->Self().Find("Medal");
                ASSERT_TRUE(medal);
                if (medal->LocalScale().x < 1.001f) {
                    EXPECT_LE(medal->WorldRect().Max().y, rect.Max().y - 1.5f) << "the medal touches the plate's top";
                    EXPECT_GE(medal->WorldRect().Min.x, rect.Min.x + 1.5f) << "the medal touches the plate's side";
                }
                EXPECT_GT(medal->Height(), plate->Self().Height() * 0.6f) << "the medal is as large as the plate";
                // Its face takes the tap that opens the rewards tab; its cut corner does not.
                if (justLanded) {
                    const Handle<Node> onFace = EventSystem::PressTargetAt(ScreenSpace::CenterOf(plate->Self()));
                    EXPECT_TRUE(within(onFace, plate->Self()))
                        << "a tap on a plate that has landed goes to " << (onFace ? onFace->Name : "nothing");
                }
                EXPECT_FALSE(within(EventSystem::PressTargetAt(rect.Min + Vector2(1.5f, 1.5f)), plate->Self()))
                    << "a tap on the plate's cut corner takes it";
            }
            for (int a = 0; a < landed.Count(); ++a) {
                for (int b = a + 1; b < landed.Count(); ++b)
                    EXPECT_FALSE(landed[a].Overlaps(landed[b])) << "two plates over each other after " << frame;
            }
            together = std::max(together, landed.Count());
            if (landed.Count() < 2) continue;
            // While they stand, every tap clear of them reaches what it reached before they came.
            for (const auto& [at, reached] : reaches) {
                const Vector2 point(static_cast<float>(at.first), static_cast<float>(at.second));
                const Rect near = Rect::Between(point - Vector2(2, 2), point + Vector2(2, 2));
                if (std::ranges::any_of(drawn, [&near](const Rect& rect) { return rect.Overlaps(near); })) continue;
                const Handle<Node> caught = EventSystem::PressTargetAt(point);
                EXPECT_FALSE(within(caught, container->Self())) << "a tap beside a plate takes it";
                EXPECT_EQ(static_cast<bool>(caught), reached) << "a tap at " << at.first << ", " << at.second;
                if (reached && point.y > lowest && point.x < column.Center().x + column.Width() * 0.2f) ++besideInReach;
            }
        }
        Plates().OnAchievementPlateClick.Disconnect(watch);
        top->SetTopButtonsFast();
        EXPECT_TRUE(ShownPlates().IsEmpty()) << "the plates have gone";
        EXPECT_EQ(stood.size(), 4u) << "each of the four stood in its place";
        EXPECT_GE(together, 3) << "the plates stood together";
        EXPECT_GT(besideInReach, 0) << "some control beside the stack stood in reach";
        EXPECT_EQ(plateTaps, 0);
        // Four plates cover less than half of the window's height.
        EXPECT_GT(lowest, size.y * 0.45f) << "the stack reaches far down the tab";
    }
}

// Each plate of a stack is drawn under those above it, which land before it: it comes out from under them as it falls,
// and once it has landed nothing covers its name or its bar, which fills from then on, until it leaves; every name
// reads for a good while. Drawn over them, the third plate passed over the second's bar as that filled.
TEST_F(AchievementsTest, AStackUnfoldsFromUnderItsTopPlateAndNothingCoversAPlateThatHasLanded) {
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        Plates().ShowAchievementPlates();
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        ASSERT_TRUE(container);
        const List<Handle<AchievementPlateView>> stack = container->Views();
        ASSERT_EQ(stack.Count(), 3);
        const auto title = [](const AchievementPlateView& plate) {
            const Handle<Label> caption = plate.Self().GetInChildren<Kit::ProgressBar>()->Caption;
            for (const auto& label : plate.Self().GetAllInChildren<Label>()) {
                if (label != caption) return label->Self().WorldRect();
            }
            return Rect{};
        };
        std::map<int, Rect> lastRect;
        std::map<int, int> readFrames;
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            for (int under = 0; under < stack.Count(); ++under) {
                const AchievementPlateView& plate = *stack[under];
                const Rect rect = plate.Self().WorldRect();
                const bool landed = std::exchange(lastRect[under], rect) == rect;
                if (!plate.Self().ActiveInHierarchy() || plate.Self().Get<CanvasGroup>()->Alpha < 0.999f ||
                    rect.Min.y >= Screen::Size().y)
                    continue;
                bool named = true;
                for (int other = 0; other < stack.Count(); ++other) {
                    const AchievementPlateView& over = *stack[other];
                    if (other == under || !over.Self().ActiveInHierarchy() ||
                        over.Self().SiblingIndex() < plate.Self().SiblingIndex() ||
                        !rect.Overlaps(over.Self().WorldRect()))
                        continue;
                    named = named && !title(plate).Overlaps(over.Self().WorldRect());
                    EXPECT_LT(other, under) << "plate " << other + 1 << " passes over plate " << under + 1
                                            << ", which stands above it, after " << frame << " frames";
                    EXPECT_FALSE(landed) << "plate " << other + 1 << " covers plate " << under + 1
                                         << " after it has landed, after " << frame << " frames";
                }
                if (named) ++readFrames[under];
            }
        }
        for (int plate = 0; plate < stack.Count(); ++plate) EXPECT_GT(readFrames[plate], 30) << "plate " << plate + 1;
    }
}

// A plate still falling is seen only where it has come out at the foot of the plates above it: nothing of it is drawn
// above that foot, neither under their faces, where their corners are cut and between them, nor in the gap over them,
// so that the stack reads as one while it unfolds. Drawn whole under them, it showed half under the one above. What
// shows is its own foot as it stands once landed, cut rather than squeezed: its medal keeps its height on it and its
// name its size.
TEST_F(AchievementsTest, APlateFallingOutFromUnderTheOnesAboveShowsOnlyBelowTheirFoot) {
    // How many of the quads drawn this frame cover a point, each within its call's clip.
    const auto coverage = [](const DrawList& list, const std::vector<Vector2>& points) {
        std::vector<int> covered(points.size(), 0);
        for (const DrawList::Call& call : list.Calls()) {
            const Rect clip = Rect::Between(Vector2(call.Scissor.Left, call.Scissor.Bottom),
                                            Vector2(call.Scissor.Right, call.Scissor.Top));
            for (std::uint32_t quad = call.FirstIndex; quad + 6 <= call.FirstIndex + call.IndexCount; quad += 6) {
                Vector2 low(1e9f), high(-1e9f);
                for (std::uint32_t corner = quad; corner < quad + 6; ++corner) {
                    low = glm::min(low, list.Vertices()[list.Indices()[corner]].Position);
                    high = glm::max(high, list.Vertices()[list.Indices()[corner]].Position);
                }
                for (std::size_t at = 0; at < points.size(); ++at) {
                    const Vector2 point = points[at];
                    if (point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y &&
                        clip.Contains(point))
                        ++covered[at];
                }
            }
        }
        return covered;
    };
    // Where its medal stands on it, and how large its name is.
    const auto look = [](const AchievementPlateView& plate) {
        return Vector2(plate.Self().Find("Medal")->WorldRect().Center().y - plate.Self().WorldRect().Min.y,
                       plate.Title()->FittedFontSize());
    };
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        Plates().ShowAchievementPlates();
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        ASSERT_TRUE(container);
        const List<Handle<AchievementPlateView>> stack = container->Views();
        ASSERT_EQ(stack.Count(), 3);
        std::map<int, int> comingOut;
        std::map<int, Vector2> clear;
        std::map<int, std::vector<Vector2>> cut;
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            const auto shows = [](const AchievementPlateView& plate) {
                return plate.Self().ActiveInHierarchy() && plate.Self().Get<CanvasGroup>()->Alpha > 0;
            };
            float foot = static_cast<float>(Screen::Size().y);
            for (int index = 0; index < stack.Count(); ++index) {
                const AchievementPlateView& plate = *stack[index];
                if (!shows(plate)) continue;
                const Rect rect = plate.Self().WorldRect();
                if (rect.Max().y > foot + 1) {
                    // Where it lies, above the foot of those above it and below it, a few pixels apart.
                    std::vector<Vector2> points;
                    for (float y = rect.Min.y + 2; y < rect.Max().y - 1; y += 5) {
                        for (float x = rect.Min.x + 2; x < rect.Max().x - 1; x += 6) points.emplace_back(x, y);
                    }
                    DrawList with;
                    Drawable::DrawAll(with);
                    const auto group = plate.Self().Get<CanvasGroup>();
                    const float alpha = std::exchange(group->Alpha, 0.0f);
                    DrawList without;
                    Drawable::DrawAll(without);
                    group->Alpha = alpha;
                    const std::vector<int> drawn = coverage(with, points), bare = coverage(without, points);
                    int above = 0, below = 0;
                    for (std::size_t at = 0; at < points.size(); ++at) {
                        if (drawn[at] == bare[at]) continue;
                        // A clip falls on whole pixels.
                        ++(points[at].y > foot + 1 ? above : below);
                    }
                    EXPECT_EQ(above, 0) << "plate " << index + 1 << " is drawn above the foot of those above it after "
                                        << frame << " frames";
                    if (below > 0) {
                        ++comingOut[index];
                        cut[index].push_back(look(plate));
                    }
                } else if (rect.Max().y < static_cast<float>(Screen::Size().y)) {
                    clear[index] = look(plate);
                }
                foot = std::min(foot, rect.Min.y);
            }
        }
        EXPECT_GT(comingOut[1], 0) << "the second plate was seen coming out at the first one's foot";
        EXPECT_GT(comingOut[2], 0) << "the third plate was seen coming out at the foot of those above it";
        for (const auto& [index, looks] : cut) {
            ASSERT_TRUE(clear.contains(index)) << "plate " << index + 1 << " stood clear of the others";
            const auto moved = std::ranges::count_if(looks, [&](const Vector2& seen) {
                return std::abs(seen.x - clear[index].x) > 0.5f || std::abs(seen.y - clear[index].y) > 0.1f;
            });
            EXPECT_EQ(moved, 0) << "frames in which plate " << index + 1
                                << "'s medal or name stood otherwise than once it had landed, of " << looks.size();
        }
    }
}

// A plate that lands after the one above it has landed comes out from under it soon after, and while part of it is
// still under that plate, it is faint: no bar without its name hangs at the foot of a plate standing still. Falling
// from above the screen, through the top bar's height as well, the third plate's bar hung there whole for half a
// second.
TEST_F(AchievementsTest, APlateUnderOneThatHasLandedComesOutSoonAndFaint) {
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        Plates().ShowAchievementPlates();
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        ASSERT_TRUE(container);
        const List<Handle<AchievementPlateView>> stack = container->Views();
        ASSERT_EQ(stack.Count(), 3);
        std::map<int, Rect> last, own;
        std::map<int, int> under;
        std::map<int, bool> fell;
        for (int frame = 0; frame < 240 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            for (int index = 1; index < stack.Count(); ++index) {
                const Node& above = stack[index - 1]->Self();
                const Node& plate = stack[index]->Self();
                const Rect rect = plate.WorldRect(), over = above.WorldRect();
                const bool landed = std::exchange(last[index - 1], over) == over;
                // Until it first stands still: climbing later into a place come free, it rises under one flying out.
                if (std::exchange(own[index], rect) == rect) fell[index] = true;
                if (fell[index] || !landed || rect.Max().y <= over.Min.y || rect.Min.y >= over.Min.y) continue;
                ++under[index];
                const float out = (over.Min.y - rect.Min.y) / rect.Height();
                EXPECT_LE(plate.Find("Window")->Get<CanvasGroup>()->Alpha, out + 0.01f)
                    << "plate " << index + 1 << ", " << out << " of it out, after " << frame << " frames";
            }
        }
        for (int index = 1; index < stack.Count(); ++index) {
            EXPECT_LE(under[index], 18) << "frames that plate " << index + 1 << " stood partly under a landed one";
        }
    }
}

// Three plates standing together after a win hide little of the tab: each is no larger than its medal, its name on one
// line and its bar need, so that the stack, a quarter again as large, hid an event card's title and picture as well.
TEST_F(AchievementsTest, ThreeStandingPlatesHideLessThanATwelfthOfTheWindow) {
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        Plates().ShowAchievementPlates();
        float most = 0;
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            float covered = 0;
            for (const auto& plate : ShownPlates()) {
                const Rect rect = plate->Self().WorldRect();
                if (rect.Max().y < static_cast<float>(size.y)) covered += rect.Width() * rect.Height();
            }
            most = std::max(most, covered / static_cast<float>(size.x * size.y));
        }
        EXPECT_GT(most, 0.04f) << "the three stood together";
        EXPECT_LT(most, 1 / 12.0f) << "share of the window under the plates";
    }
}

// Once the first plate of a stack has left, the one below it moves up into its place just under the top bar, instead of
// standing on lower over the tab, where the title or a card's name is, until it leaves too.
TEST_F(AchievementsTest, APlateMovesUpIntoThePlaceOfTheOneAboveOnceThatHasLeft) {
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        // The second finishes a stage, so it stays on after the first.
        PendOnly(std::vector<std::string>{"achievement_flawless", "achievement_months"});
        Progress("achievement_months").CompletedStages = 1;
        Plates().ShowAchievementPlates();
        std::map<const AchievementPlateView*, Rect> lastRect;
        std::optional<Rect> firstPlace;
        bool climbed = false;
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            const auto shown = ShownPlates();
            int standing = 0;
            for (const auto& plate : shown) {
                if (plate->Self().Get<CanvasGroup>()->Alpha > 0.999f) ++standing;
            }
            for (const auto& plate : shown) {
                const Rect rect = plate->Self().WorldRect();
                const bool still = std::exchange(lastRect[&*plate], rect) == rect;
                if (!still || plate->Self().Get<CanvasGroup>()->Alpha < 0.999f) continue;
                if (standing == 2 && (!firstPlace || rect.Max().y > firstPlace->Max().y)) firstPlace = rect;
                if (standing == 1 && firstPlace && std::abs(rect.Min.y - firstPlace->Min.y) < 1) climbed = true;
            }
        }
        ASSERT_TRUE(firstPlace) << "the two stood together";
        EXPECT_TRUE(climbed) << "the plate left alone moved up into the first one's place";
    }
}

// As a plate flies out, the stack under it closes up as one: no two plates in sight, one under the other, ever leave a
// plate's place empty between them while four drop, stand and leave. The second rose into the first one's
// place while the last, still falling, came on down to its own, with the tab showing between them.
TEST_F(AchievementsTest, TheStackClosesUpAsOneWhenAPlateFliesOut) {
    const auto container =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(container);
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        // The first counts little and flies out while the last still falls; the second finishes a stage and stays on.
        PendOnly({"achievement_flawless", "achievement_months", "achievement_golden_tiles", "achievement_tickets"});
        Progress("achievement_months").CompletedStages = 1;
        Plates().ShowAchievementPlates();
        std::map<const AchievementPlateView*, Rect> lastRect;
        float firstTop = -1, plateHeight = 0, widest = 0;
        bool together = false;
        for (int frame = 0; frame < 600 && !ShownPlates().IsEmpty(); ++frame) {
            Do("wait 0.0167");
            // The plates in sight, in the stack's order, and the place of the first one as it stands.
            List<Rect> inSight;
            for (const auto& plate : container->Views()) {
                if (!plate || !plate->Self().ActiveInHierarchy()) continue;
                const Rect rect = plate->Self().WorldRect();
                const bool still = std::exchange(lastRect[&*plate], rect) == rect;
                const float alpha = plate->Self().Get<CanvasGroup>()->Alpha;
                if (still && alpha > 0.999f) firstTop = std::max(firstTop, rect.Max().y);
                if (alpha > 0 && rect.Max().y < static_cast<float>(size.y)) inSight.Add(rect);
                plateHeight = std::max(plateHeight, rect.Height());
            }
            for (int i = 1; i < inSight.Count(); ++i) {
                // One on its way out above the first place leaves a gap under it, as it should.
                if (inSight[i - 1].Max().y > firstTop + 0.5f) continue;
                widest = std::max(widest, inSight[i - 1].Min.y - inSight[i].Max().y);
            }
            together = together || inSight.Count() == 4;
        }
        ASSERT_TRUE(together) << "the four were in sight at once";
        // Two standing plates are a small gap apart, and one flying out or rising into a place come free opens a little
        // more for a moment; a plate's place left empty between two is a whole plate and a gap.
        EXPECT_LT(widest, plateHeight * 0.75f) << "pixels between two plates in sight";
    }
}

// Three plates after one win are all on screen at once and gone within four and a half seconds of the first one's
// drop, the last of them finishing its last stage, with its gold turn: each lands half a second after the one above it,
// runs its bar once, stays a moment and flies out. One after another they kept the top bar covered for about eight
// seconds.
TEST_F(AchievementsTest, ThreePlatesDropTogetherAndAreGoneWithinFourAndAHalfSeconds) {
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        // Its last stage, 5 / 6 to 6 / 6, so that its plate ends on the finished one.
        Progress("achievement_months") = AchievementProgress{
            .Progress = 6, .SeenProgress = 5, .CompletedStages = 3, .CurrentStagePlateIndex = 2, .IsInitialized = true};
        Plates().ShowAchievementPlates();
        const float screenTop = static_cast<float>(Screen::Size().y);
        float first = -1, gone = -1;
        int together = 0;
        for (int frame = 0; frame < 600 && gone < 0; ++frame) {
            Do("wait 0.0167");
            int inSight = 0;
            for (const auto& plate : ShownPlates()) {
                if (plate->Self().Get<CanvasGroup>()->Alpha > 0 && plate->Self().WorldRect().Min.y < screenTop)
                    ++inSight;
            }
            if (inSight > 0 && first < 0) first = Time::UnscaledNow();
            if (inSight == 3) ++together;
            if (first >= 0 && inSight == 0) gone = Time::UnscaledNow();
        }
        ASSERT_GE(first, 0) << "the plates came";
        ASSERT_GE(gone, 0) << "the plates left";
        EXPECT_GT(together, 30) << "the three stood on screen at once";
        EXPECT_LE(gone - first, 4.5f) << "seconds from the first drop until all are gone";
    }
}

// Every medal's name reads on its plate on one line, at no less than the look's smallest text, in every language: on a
// phone's plate, as wide as half its column, and in a wider window alike; on two lines where the plates are narrowed
// to stay clear of what stands beside them.
TEST_F(AchievementsTest, EveryMedalsNameReadsOnItsPlateInEveryLanguage) {
    std::vector<std::string> ids;
    for (const auto& [id, progress] : Model().AchievementsProgress) ids.push_back(id);
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly(ids);
        Plates().ShowAchievementPlates();
        const float screenTop = static_cast<float>(Screen::Size().y);
        std::set<const AchievementPlateView*> seen;
        WatchPlates(3600, [&](const Handle<AchievementPlateView>& plate, int) {
            // Once it has landed whole, and those dropping below it have passed.
            const Rect rect = plate->Self().WorldRect();
            if (rect.Max().y > screenTop || plate->Self().LocalScale().x < 0.999f || seen.contains(&*plate)) return;
            // One gone out of sight, or waiting for its turn above the room, covers nothing.
            for (const auto& other : ShownPlates()) {
                if (other != plate && other->Self().Get<CanvasGroup>()->Alpha > 0 &&
                    other->Self().WorldRect().Overlaps(rect))
                    return;
            }
            seen.insert(&*plate);
            for (const std::string& language : Localization::Languages()) {
                Localization::SetLanguage(language);
                // Its own name: the plates still dropping pass under the others.
                const Json answer = Do("cramped");
                for (const Json& label : answer["cramped"]) {
                    EXPECT_FALSE(std::string(label["name"]).starts_with("AchievementPlateView") &&
                                 label["language"] == Localization::CurrentLanguageCode() &&
                                 label["text"] == plate->Title()->Text())
                        << label.dump();
                }
                // A plate narrowed to leave what stands beside it in reach is tall enough for two.
                const bool tall = plate->Self().Height() > AchievementPlateView::Height;
                EXPECT_LE(plate->Title()->LineCount(), tall ? 2 : 1) << language << " " << plate->Title()->Text();
            }
            Localization::SetLanguage("English");
        });
        EXPECT_EQ(seen.size(), ids.size());
    }
}

// With every medal to show in a wider window, no place holds the whole stack clear. As many at once as a clear place
// holds stand there, narrowed where only narrowed plates fit so many: one at a time at full width, the fifteen took
// twice as long to show.
TEST_F(AchievementsTest, EveryMedalInAWiderWindowComesAsManyAtATimeAsAClearPlaceHolds) {
    Screen::SetWindowSize(750, 1000);
    std::vector<std::string> ids;
    for (const auto& [id, progress] : Model().AchievementsProgress) ids.push_back(id);
    ASSERT_GE(ids.size(), 10u);
    const Hidden hidden = MostHidden(ids);
    EXPECT_GE(hidden.AtOnce, 2) << "plates standing at once";
    EXPECT_EQ(hidden.Text, 0) << "of any text";
    EXPECT_EQ(hidden.OverTitle, 0);
}

// Plates waiting their turn for a place, as every medal in a wider window does, stay unseen when the stack makes way:
// the place that the first frees as it
// goes is no turn for them, and none flashes up there as a bare card.
TEST_F(AchievementsTest, PlatesWaitingTheirTurnStayUnseenWhenTheStackMakesWay) {
    Screen::SetWindowSize(750, 1000);
    std::vector<std::string> ids;
    for (const auto& [id, progress] : Model().AchievementsProgress) ids.push_back(id);
    PendOnly(ids);
    Plates().ShowAchievementPlates();
    Do("wait 1");
    const auto waiting = ShownPlates().Where(
        [](const Handle<AchievementPlateView>& plate) { return plate->Self().Get<CanvasGroup>()->Alpha == 0; });
    ASSERT_FALSE(waiting.IsEmpty()) << "plates waiting their turn";
    // As for a flight into the bar, after which they do not come back.
    Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>()->LiftViews();
    for (int frame = 0; frame < 40; ++frame) {
        for (const Handle<AchievementPlateView>& plate : waiting) {
            if (plate) EXPECT_EQ(plate->Self().Get<CanvasGroup>()->Alpha, 0) << "frame " << frame << ": one shows";
        }
        Do("wait 0.016");
    }
}

// Two medals of one name would read as one medal listed twice.
TEST_F(AchievementsTest, NoTwoMedalsShareANameInAnyLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        std::map<std::string, std::string> owners;
        const auto& assets = *Container::Current()->Resolve<GameAssets>();
        for (const auto& [id, progress] : Model().AchievementsProgress) {
            const std::string name = Localization::Translate(assets.Achievements.GetOr(id)->Name);
            const auto [owner, added] = owners.emplace(name, id);
            EXPECT_TRUE(added) << language << ": " << id << " and " << owner->second << " are both " << name;
        }
    }
    Localization::SetLanguage("English");
}

TEST_F(AchievementsTest, PlatesWaitOverTheTopUntilTheCoinsFlyingIntoTheBarHaveLanded) {
    PendOnly("achievement_golden_tiles");
    const auto top = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
    ASSERT_TRUE(top && top->CoinsView);
    const Vector2 middle = Screen::Size() * 0.5f;
    const Promise<> flight =
        Container::Current()->Resolve<CoinsAnimationController>()->AnimateCoins(30, middle, true, false, true);
    Plates().ShowAchievementPlates();

    ASSERT_EQ(ShownPlates().Count(), 1);
    // A plate shows only once it has come out from under the bar.
    const float sightLine = top->RoomBelow().Max().y;
    int frames = 0;
    for (; frames < 600 && !flight.IsResolved(); ++frames) {
        Do("wait 0.0167");
        for (const auto& plate : ShownPlates()) {
            ASSERT_GE(plate->Self().WorldRect().Min.y, sightLine)
                << "a plate comes down while coins fly to the bar, after " << frames << " frames";
        }
    }
    ASSERT_TRUE(flight.IsResolved());
    EXPECT_GT(frames, 30) << "the flight was long enough to be overtaken by a plate";

    Do("wait 1");
    const auto landed = ShownPlates();
    ASSERT_EQ(landed.Count(), 1) << "the plate comes down once the coins are in";
    EXPECT_LE(landed[0]->Self().WorldRect().Max().y, sightLine) << "under the top bar, in sight";
}

// A popup over the tab, such as an event's invitation, keeps the plates over the top until it has closed. One that
// opens while they stand has them make way, and those with something left to count come back together once it has
// closed.
TEST_F(AchievementsTest, PlatesWaitOverTheTopWhileAPopupIsUp) {
    PendOnly(std::vector<std::string>{"achievement_golden_tiles", "achievement_flawless"});
    // Enough to count that both are still counting when the second popup comes.
    Progress("achievement_golden_tiles").Progress = 8;
    Progress("achievement_flawless").Progress = 4;
    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    popups.ShowingPopups = true;
    Plates().ShowAchievementPlates();
    ASSERT_EQ(ShownPlates().Count(), 2);
    const float screenTop = static_cast<float>(Screen::Size().y);
    const auto inSight = [&](int plate) {
        const auto shown = ShownPlates();
        const Handle<AchievementPlateView> view = shown[plate];
        return view->Self().WorldRect().Min.y < screenTop && view->Self().Get<CanvasGroup>()->Alpha > 0.05f;
    };
    for (int frames = 0; frames < 180; ++frames) {
        Do("wait 0.0167");
        ASSERT_FALSE(inSight(0) || inSight(1)) << "down under a popup after " << frames;
    }
    popups.ShowingPopups = false;
    Do("wait 1.1");
    ASSERT_EQ(ShownPlates().Count(), 2);
    EXPECT_TRUE(inSight(0) && inSight(1)) << "both down once the popup has closed";

    popups.ShowingPopups = true;
    Do("wait 0.2");
    for (int frames = 0; frames < 180; ++frames) {
        Do("wait 0.0167");
        ASSERT_FALSE(ShownPlates().Count() == 2 && (inSight(0) || inSight(1)))
            << "a plate stands under a popup after " << frames;
    }
    popups.ShowingPopups = false;
    bool back = false;
    for (int frames = 0; frames < 360 && !back; ++frames) {
        Do("wait 0.0167");
        back = ShownPlates().Count() == 2 && inSight(0) && inSight(1);
    }
    EXPECT_TRUE(back) << "both back once the popup has closed";
}

// A plate that goes with its tab before it has counted up what changed, held over the top by a popup all along or
// closed mid-count, leaves that change unseen: the next tab's plate counts it up from where the player saw it stop.
TEST_F(AchievementsTest, APlateGoneBeforeItCountedUpLeavesTheRestForTheNextOne) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    PendOnly(id);
    Progress(id).Progress = 6;
    const auto count = [] {
        const auto shown = ShownPlates();
        if (shown.Count() != 1) return std::string();
        for (const Handle<Label>& label : shown[0]->Self().GetAllInChildren<Label>()) {
            if (label->Text().find(" / ") != std::string::npos) return label->Text();
        }
        return std::string();
    };
    const auto closeTab = [&] {
        Plates().DisposePlateViews();
        Do("wait 0.1");
        EXPECT_TRUE(Controller().PendingAchievements.Contains(id)) << "waits for the next plates";
    };

    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    popups.ShowingPopups = true;
    Plates().ShowAchievementPlates();
    Do("wait 1");
    closeTab();
    popups.ShowingPopups = false;
    EXPECT_EQ(Progress(id).SeenProgress, 0);

    Plates().ShowAchievementPlates();
    ASSERT_EQ(count(), "0 / 10") << "a plate for what was never in sight";
    int seen = 0;
    for (int frames = 0; frames < 300 && (seen < 2 || seen > 4); ++frames) {
        Do("wait 0.0167");
        seen = std::atoi(count().c_str());
    }
    ASSERT_TRUE(seen >= 2 && seen <= 4) << "counting at " << count();
    closeTab();
    EXPECT_EQ(Progress(id).SeenProgress, seen);

    Plates().ShowAchievementPlates();
    EXPECT_EQ(count(), std::to_string(seen) + " / 10") << "goes on from the count the player saw";
    std::string last;
    WatchPlates(600, [&](const Handle<AchievementPlateView>&, int) { last = count().empty() ? last : count(); });
    EXPECT_EQ(last, "6 / 10");
    Plates().DisposePlateViews();
    EXPECT_FALSE(Controller().PendingAchievements.Contains(id)) << "counted up whole, the change is seen";
    EXPECT_EQ(Progress(id).SeenProgress, 6);
}

// A plate closed with its tab once it has filled a finished stage, before it went on into the next, comes back at the
// next tab to show the rest from there. One that the player saw full, with nothing of the next stage yet, drops no
// more, rather than drop full again at each opening, and its marks move on to the next stage.
TEST_F(AchievementsTest, APlateSeenFullOnAFinishedStageDropsNoMore) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    const auto count = [] {
        const auto shown = ShownPlates();
        if (shown.Count() != 1) return std::string();
        for (const Handle<Label>& label : shown[0]->Self().GetAllInChildren<Label>()) {
            if (label->Text().find(" / ") != std::string::npos) return label->Text();
        }
        return std::string();
    };

    PendOnly(id);
    Progress(id) = AchievementProgress{.Progress = 2, .SeenProgress = 6, .CompletedStages = 1, .IsInitialized = true};
    Plates().ShowAchievementPlates();
    ASSERT_TRUE(Driver().WaitUntil([&] { return count() == "10 / 10"; }, 10));
    Plates().DisposePlateViews();
    Do("wait 0.1");
    EXPECT_TRUE(Controller().PendingAchievements.Contains(id)) << "the 2 of the next stage are still to show";
    Plates().ShowAchievementPlates();
    EXPECT_EQ(count(), "10 / 10") << "it goes on from where the player saw it";
    ASSERT_TRUE(Driver().WaitUntil([&] { return count() == "2 / 50"; }, 10));
    Plates().DisposePlateViews();
    Do("wait 0.1");

    Progress(id) = AchievementProgress{.Progress = 0, .SeenProgress = 10, .CompletedStages = 1, .IsInitialized = true};
    Controller().PendingAchievements.Clear();
    Controller().AddPending(id);
    Plates().ShowAchievementPlates();
    EXPECT_TRUE(ShownPlates().IsEmpty()) << "dropped full again with " << count();
    Plates().DisposePlateViews();
    EXPECT_EQ(Progress(id).CurrentStagePlateIndex, 1);
    EXPECT_EQ(Progress(id).SeenProgress, 0);

    // The player already has all of the next stage: the full bar stays as its medal pops. Closed then, the plate has
    // shown nothing of that stage, and the next one counts it from nothing rather than from the finished stage's 10.
    Progress(id) = AchievementProgress{.Progress = 50, .SeenProgress = 3, .CompletedStages = 1, .IsInitialized = true};
    Controller().PendingAchievements.Clear();
    Controller().AddPending(id);
    Plates().ShowAchievementPlates();
    const auto medal = [] { return ShownPlates()[0]->Self().Find("Medal")->LocalScale().x; };
    ASSERT_TRUE(Driver().WaitUntil([&] { return count() == "10 / 10" && medal() < 0.05f; }, 10));
    ASSERT_TRUE(Driver().WaitUntil([&] { return medal() > 0.2f; }, 1)) << "the next medal pops";
    ASSERT_EQ(count(), "10 / 10");
    Plates().DisposePlateViews();
    EXPECT_EQ(Progress(id).CurrentStagePlateIndex, 1);
    EXPECT_EQ(Progress(id).SeenProgress, 0);
}

// A popup that comes up while plates stand, as the tile rush's does over the tab after a win, would dim them: they make
// way at once, fading as its dim comes, and come back once it has closed, going on from the counts the player saw
// rather than filling from the old ones again.
TEST_F(AchievementsTest, PlatesMakeWayForAPopupThatComesWhileTheyStandAndGoOnFromWhereTheyWere) {
    PendOnly(std::vector<std::string>{"achievement_golden_tiles", "achievement_flawless"});
    Progress("achievement_golden_tiles").Progress = 8;
    Progress("achievement_flawless").Progress = 4;
    Plates().ShowAchievementPlates();
    const List<Handle<AchievementPlateView>> plates = ShownPlates();
    ASSERT_EQ(plates.Count(), 2);
    const float screenTop = static_cast<float>(Screen::Size().y);
    const auto inSight = [screenTop](const Handle<AchievementPlateView>& plate) {
        return plate->Self().ActiveInHierarchy() && plate->Self().WorldRect().Min.y < screenTop &&
               plate->Self().Get<CanvasGroup>()->Alpha > 0.05f;
    };
    // Each count each plate is seen at, in order, its repeats dropped.
    std::vector<std::vector<std::string>> counts(2);
    const auto look = [&] {
        for (int i = 0; i < 2; ++i) {
            if (!inSight(plates[i])) continue;
            for (const Handle<Label>& label : plates[i]->Self().GetAllInChildren<Label>()) {
                const std::string text = label->Text();
                if (text.find(" / ") != std::string::npos && (counts[i].empty() || counts[i].back() != text))
                    counts[i].push_back(text);
            }
        }
    };
    // The popup comes once the lower plate has started counting.
    for (int frames = 0; frames < 120 && counts[1].size() < 2; ++frames) {
        Do("wait 0.0167");
        look();
    }
    ASSERT_TRUE(inSight(plates[0]) && inSight(plates[1])) << "both plates have landed and are counting";

    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    popups.ShowingPopups = true;
    // They fade out as the popup's dim comes, rather than vanish from one frame to the next.
    int fading = 0;
    for (int frames = 0; frames < 30; ++frames) {
        Do("wait 0.016");
        const float alpha = plates[0]->Self().Get<CanvasGroup>()->Alpha;
        fading += alpha > 0.05f && alpha < 0.95f ? 1 : 0;
    }
    EXPECT_GE(fading, 3) << "the plates vanished at once";
    Do("wait 0.2");
    for (int frames = 0; frames < 180; ++frames) {
        Do("wait 0.0167");
        ASSERT_FALSE(inSight(plates[0]) || inSight(plates[1])) << "a plate stands under the popup after " << frames;
    }
    popups.ShowingPopups = false;
    int framesInSight = 0;
    for (int frames = 0; frames < 400 && !ShownPlates().IsEmpty(); ++frames) {
        Do("wait 0.0167");
        framesInSight += inSight(plates[0]) ? 1 : 0;
        look();
    }
    EXPECT_GE(framesInSight, 40) << "the plates came back for the rest of their turn";
    const std::vector<std::string> ends{"8 / 10", "4 / 5"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(counts[i].size(), 2U) << "plate " << i << " counted before the popup";
        EXPECT_NE(counts[i].front(), counts[i][1]);
        // Seen once from where it started, and never back to an earlier count.
        EXPECT_EQ(std::count(counts[i].begin(), counts[i].end(), counts[i].front()), 1)
            << "plate " << i << " counted from its old count again";
        for (size_t c = 1; c < counts[i].size(); ++c) {
            EXPECT_LE(std::stoi(counts[i][c - 1]), std::stoi(counts[i][c])) << "plate " << i << " counted back";
        }
        EXPECT_EQ(counts[i].back(), ends[i]);
    }
}

// A plate that made way for a popup once it had reached a stage and moved on to the next, of which the player has
// nothing yet, has nothing left to count: it does not come back as a bare "0 / 50" once the popup has closed.
TEST_F(AchievementsTest, APlateWithNothingLeftToCountDoesNotComeBackAfterAPopup) {
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    PendOnly(id);
    Progress(id) = AchievementProgress{.Progress = 0, .SeenProgress = 7, .CompletedStages = 1, .IsInitialized = true};
    Plates().ShowAchievementPlates();
    const auto count = [] {
        for (const auto& plate : ShownPlates()) {
            if (plate->Self().Get<CanvasGroup>()->Alpha <= 0.05f) continue;
            for (const Handle<Label>& label : plate->Self().GetAllInChildren<Label>()) {
                if (label->Text().find(" / ") != std::string::npos) return label->Text();
            }
        }
        return std::string();
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return count() == "0 / 50"; }, 10)) << "on to the next stage";
    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    popups.ShowingPopups = true;
    Do("wait 1");
    popups.ShowingPopups = false;
    for (int frames = 0; frames < 300 && !ShownPlates().IsEmpty(); ++frames) {
        Do("wait 0.0167");
        ASSERT_EQ(count(), "") << "back with nothing to count after " << frames << " frames";
    }
    Plates().DisposePlateViews();
    EXPECT_FALSE(Controller().PendingAchievements.Contains(id));
}

// Back from a win, the plates drop once the won picture is on its card, and the gallery's popup waits for them to go:
// a popup that leads on, as an event's invitation does, would take them away with the gallery unseen. What they
// counted up is then marked seen, and nothing waits for another plate.
TEST_F(AchievementsTest, PlatesBackFromAWinDropBeforeTheGallerysPopupWhichWaitsForThemToGo) {
    DismissPopups();
    const std::string id = "achievement_golden_tiles";
    PendOnly(id);
    const Promise<PopupShowResult> answer = Promise<PopupShowResult>::Pending();
    bool opened = false;
    DueInTheGallery([&opened, answer] {
        opened = true;
        return answer;
    });
    WinAndBackToTheGallery();
    const float screenTop = static_cast<float>(Screen::Size().y);
    const auto platesInSight = [&] {
        return ShownPlates().Any([screenTop](const Handle<AchievementPlateView>& plate) {
            return plate->Self().WorldRect().Min.y < screenTop && plate->Self().Get<CanvasGroup>()->Alpha > 0.05f;
        });
    };
    // What is shown as the frames go, 'p' a plate and 'w' the popup, a run of frames written once.
    std::string seen;
    const auto look = [&] {
        const char now = opened && !answer.IsResolved() ? 'w' : platesInSight() ? 'p' : ' ';
        if (now != ' ' && (seen.empty() || seen.back() != now)) seen.push_back(now);
    };
    for (int frames = 0; frames < 600 && !opened; ++frames) {
        Do("wait 0.0167");
        look();
    }
    ASSERT_TRUE(opened) << "the gallery's popup came: " << seen;
    EXPECT_FALSE(platesInSight()) << "the plates had gone when the popup opened";
    EXPECT_EQ(seen, "pw");
    EXPECT_FALSE(Controller().PendingAchievements.Contains(id)) << "the plate showed all it came to show";
    EXPECT_EQ(Progress(id).SeenProgress, Progress(id).Progress);
    answer.Resolve(PopupShowResult::Continue);
    for (int frames = 0; frames < 240; ++frames) {
        Do("wait 0.0167");
        look();
    }
    EXPECT_EQ(seen, "pw") << "no plate drops again after the popup";
}

class AchievementsHoldTest : public AchievementsTest, public testing::WithParamInterface<bool> {};

// While the gallery's popup waits for the plates back from a win, the menu is held as the popups due there hold it: a
// tap on a standing plate or on another tab only hurries them away, and a tab tapped while they leave, which hurries
// nothing more, is held too. The player stays in the gallery, where the popup then opens and is seen, rather than
// counted as shown on a screen the player had left.
TEST_P(AchievementsHoldTest, TheMenuIsHeldWhileTheGallerysPopupWaitsForThePlates) {
    DismissPopups();
    PendOnly(std::vector<std::string>{"achievement_flawless", "achievement_golden_tiles"});
    PopupShower& shower = *Container::Current()->Resolve<PopupShower>();
    std::optional<std::string> openedIn;
    DueInTheGallery([this, &openedIn] {
        openedIn = Substate();
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    });
    WinAndBackToTheGallery();
    const auto standing = [&]() -> Handle<AchievementPlateView> {
        for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
            if (plate->Self().LocalScale().x > 0.999f && plate->Self().Get<CanvasGroup>()->Alpha > 0.999f &&
                plate->Self().WorldRect().Max().y < static_cast<float>(Screen::Size().y))
                return plate;
        }
        return {};
    };
    for (int frames = 0; frames < 600 && !(shower.ShowingPopups && standing()); ++frames) Do("wait 0.0167");
    // Once it has landed, while its bar fills.
    Do("wait 0.6");
    ASSERT_TRUE(shower.ShowingPopups && !openedIn) << "the popup waits for the plates";
    ASSERT_TRUE(standing());
    const Vector2 point = standing()->Self().WorldRect().Center();
    const int fromTop = static_cast<int>(static_cast<float>(Screen::Size().y) - point.y);
    // A tap on another tab while they stand only hurries them away: the player stays in the gallery, where the popup
    // follows at once. So does a tap on a plate.
    const bool onPlate = GetParam();
    if (onPlate)
        Do(Format("tap {0} {1}", static_cast<int>(point.x), fromTop));
    else
        Press("TabMainButton/MyWorks");
    // The plates are on their way out and the popup is still to come: the hurry is over, and only the hold keeps a tab
    // from opening its screen.
    ASSERT_FALSE(openedIn);
    ASSERT_TRUE(ShownPlates().Any([](const Handle<AchievementPlateView>& plate) { return plate->IsLifted(); }));
    Do("press TabMainButton/Stories");
    EXPECT_FALSE(openedIn) << "the popup came before the second tap";
    Do("wait 0.5");
    EXPECT_EQ(Substate(), "GalleryState")
        << (onPlate ? "a tap on the plate" : "a tap on another tab") << ", then on a tab while the plates left";
    for (int frames = 0; frames < 60 && !openedIn; ++frames) Do("wait 0.0167");
    EXPECT_EQ(openedIn, "GalleryState") << "the gallery's popup opened where it is seen, once the plates were hurried";
    Do("wait 1");
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    EXPECT_EQ(Substate(), "MyWorksState") << "the tabs take taps again";
}
INSTANTIATE_TEST_SUITE_P(ByAPlateOrATab, AchievementsHoldTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "plate" : "tab"; });

class PlatesMakingWayTest : public AchievementsTest, public testing::WithParamInterface<bool> {};

// Plates that the gallery's popup has waited for long enough make way for it, and those with something left to count
// come back once it has closed. A flight that takes off as they make way, such as a reward's coins, leaves that so; a
// tap then hurries them off for good, as it does while they stand: the popup follows at once, and what they had not
// counted waits for the next plates.
TEST_P(PlatesMakingWayTest, AFlightLetsThemComeBackAfterThePopupAndAHurryingTapDoesNot) {
    const bool tap = GetParam();
    DismissPopups();
    // Bars slow enough that the stack is still counting once the popup has waited its time.
    Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig->AchievementPlateBarFillDuration = 8;
    PendOnly(std::vector<std::string>{"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
    const Promise<PopupShowResult> answer = Promise<PopupShowResult>::Pending();
    bool opened = false;
    DueInTheGallery([&opened, answer] {
        opened = true;
        return answer;
    });
    WinAndBackToTheGallery();
    const auto makingWay = [] {
        return ShownPlates().Any([](const Handle<AchievementPlateView>& plate) {
            return plate->IsLifted() && plate->ComesBack() && !plate->HasShownAll();
        });
    };
    // Each that makes way fades the once, whatever comes after: none comes back into sight on its way out.
    std::map<const AchievementPlateView*, float> faded;
    const auto fadeOnce = [&faded](int frame) {
        for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
            if (!plate->IsLifted()) continue;
            const float alpha = plate->Self().Get<CanvasGroup>()->Alpha;
            const auto [last, first] = faded.try_emplace(plate.Get(), alpha);
            EXPECT_LE(alpha, last->second + 0.001f) << "frame " << frame << ": a plate making way grew back in sight";
            last->second = std::min(last->second, alpha);
        }
    };
    for (int frame = 0; frame < 900 && !opened && !makingWay(); ++frame) Do("wait 0.016");
    ASSERT_TRUE(makingWay() && !opened) << "the plates make way for the popup that waited for them";
    fadeOnce(0);
    if (tap)
        Do("tap 225 600");
    else
        Container::Current()->Resolve<CoinsAnimationController>()->AnimateCoins(30, Screen::Size() * 0.5f, true, false,
                                                                                true);
    int waited = 0;
    for (; waited < 120 && !opened; ++waited) {
        Do("wait 0.016");
        fadeOnce(waited + 1);
    }
    ASSERT_TRUE(opened);
    if (tap) EXPECT_LT(waited, 20) << "frames before the popup, once the tap had hurried the plates";
    answer.Resolve(PopupShowResult::Continue);
    const float screenTop = static_cast<float>(Screen::Size().y);
    bool cameBack = false;
    for (int frame = 0; frame < 300 && !cameBack; ++frame) {
        Do("wait 0.016");
        cameBack = ShownPlates().Any([screenTop](const Handle<AchievementPlateView>& plate) {
            return !plate->IsLifted() && plate->Self().WorldRect().Min.y < screenTop &&
                   plate->Self().Get<CanvasGroup>()->Alpha > 0.5f;
        });
    }
    EXPECT_EQ(cameBack, !tap) << (tap ? "a plate came back after a hurrying tap" : "no plate came back after a flight");
    if (tap)
        EXPECT_FALSE(Controller().PendingAchievements.IsEmpty()) << "what was not counted waits for the next plates";
}
INSTANTIATE_TEST_SUITE_P(ByAFlightOrATap, PlatesMakingWayTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "tap" : "flight"; });

struct StageReached {
    const char* Name;
    /// What the player had of the achievement before the win, and the stage under way.
    int Had;
    int Stage;
    const char* Full;
    /// How long the stage reached stands at the least, and the count of the stage after it, if any.
    float Stands;
    const char* Next;
    /// How long a bar takes to fill: slow enough that the stage is reached as the popup's wait runs out.
    float Fill;

    friend void PrintTo(const StageReached& reached, std::ostream* out) { *out << reached.Name; }
};

class StageReachedTest : public AchievementsTest, public testing::WithParamInterface<StageReached> {
protected:
    /// How long the gallery's popup waits for the plates before they make way, but for a stage just reached.
    static constexpr float PopupsWait =
        AchievementsPlatesController::LongestTurn - AchievementsPlatesController::MakeWayBeforePopup;
};

// The gallery's popup, once it has waited its time for the plates, lets a plate standing on a stage it has just reached
// stand its time there, and a last stage's medal punch, before they make way: the stage reached is the news. They make
// way on it, before the next stage's count, and none stands under the popup. It stood 0.3 s, cut short by the popup.
TEST_P(StageReachedTest, TheGallerysPopupLetsItStandItsTime) {
    const StageReached& reached = GetParam();
    DismissPopups();
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig->AchievementPlateBarFillDuration =
        reached.Fill;
    PendOnly(std::vector<std::string>{"achievement_flawless", id});
    Progress(id) = AchievementProgress{.Progress = reached.Had,
                                       .SeenProgress = reached.Had,
                                       .CompletedStages = reached.Stage,
                                       .CurrentStagePlateIndex = reached.Stage,
                                       .IsInitialized = true};
    bool opened = false;
    DueInTheGallery([&opened] {
        opened = true;
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    });
    WinAndBackToTheGallery();
    ASSERT_GE(Progress(id).CompletedStages, reached.Stage + 1) << "the win reached the stage";
    std::optional<float> reachedAt;
    std::optional<float> droppedAt;
    float stood = 0;
    bool next = false;
    float fadingMedal = 1;
    for (int frame = 0; frame < 1200 && !opened; ++frame) {
        Do("wait 0.016");
        const auto inSight = [](const Handle<AchievementPlateView>& plate) {
            return plate->Self().WorldRect().Min.y < static_cast<float>(Screen::Size().y) &&
                   plate->Self().Get<CanvasGroup>()->Alpha > 0;
        };
        if (!droppedAt && ShownPlates().Any(inSight)) droppedAt = Time::UnscaledNow();
        for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
            if (reachedAt && plate->IsLifted() && plate->Self().Get<CanvasGroup>()->Alpha > 0.02f &&
                plate->Self().GetAllInChildren<Label>().Any(
                    [&reached](const Handle<Label>& label) { return label->Text() == reached.Full; }))
                fadingMedal = std::min(fadingMedal, plate->MedalScale());
            if (plate->Self().Get<CanvasGroup>()->Alpha < 0.5f) continue;
            for (const Handle<Label>& label : plate->Self().GetAllInChildren<Label>()) {
                next = next || (reached.Next && label->Text().ends_with(reached.Next));
                if (label->Text() != reached.Full) continue;
                if (!reachedAt) reachedAt = Time::UnscaledNow();
                stood = Time::UnscaledNow() - *reachedAt;
            }
        }
    }
    ASSERT_TRUE(opened);
    ASSERT_TRUE(reachedAt) << "the plate reached the stage in sight";
    // Reached so late in the popup's wait that only the wait's stretch for it lets the stage stand its time.
    EXPECT_GT(*reachedAt - *droppedAt + reached.Stands, PopupsWait) << "seconds after the plates dropped";
    EXPECT_GE(stood, reached.Stands) << "seconds the stage reached stood before the plate made way";
    EXPECT_FALSE(next) << "the plate made way on the stage reached, before the next one's count";
    EXPECT_GE(fadingMedal, 0.99f) << "the stage reached fades with its medal shrunk";
    for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
        EXPECT_LE(plate->Self().Get<CanvasGroup>()->Alpha, 0.05f) << "a plate stands under the popup";
    }
}
INSTANTIATE_TEST_SUITE_P(FirstAndLast, StageReachedTest,
                         testing::Values(StageReached{"first", 9, 0, "10 / 10", 1.1f, " / 50", 11.0f},
                                         StageReached{"last", 149, 2, "150 / 150", 0.6f, nullptr, 12.0f}),
                         [](const testing::TestParamInfo<StageReached>& info) { return info.param.Name; });

// A plate that makes way while the next stage's medal pops in stands at the start of that stage under the popup: it
// goes on from there when it comes back, rather than counting it up unseen.
TEST_F(AchievementsTest, APlateMakingWayAsTheNextMedalPopsCountsNothingUnderThePopup) {
    DismissPopups();
    const std::string id = "achievement_golden_tiles";  // 10, 50 and 150
    PendOnly(std::vector<std::string>{"achievement_flawless", id});
    Progress(id) = AchievementProgress{
        .Progress = 9, .SeenProgress = 9, .CompletedStages = 0, .CurrentStagePlateIndex = 0, .IsInitialized = true};
    WinAndBackToTheGallery();
    ASSERT_GE(Progress(id).CompletedStages, 1) << "the win reached the first stage";
    const auto nextCount = [](const Handle<AchievementPlateView>& plate) -> std::string {
        for (const Handle<Label>& label : plate->Self().GetAllInChildren<Label>())
            if (label->Text().ends_with(" / 50")) return std::string(label->Text());
        return {};
    };
    Handle<AchievementPlateView> popping;
    for (int frame = 0; frame < 900 && !popping; ++frame) {
        Do("wait 0.016");
        for (const Handle<AchievementPlateView>& plate : ShownPlates())
            if (plate->Self().Get<CanvasGroup>()->Alpha > 0.5f && nextCount(plate) == "0 / 50") popping = plate;
    }
    ASSERT_TRUE(popping) << "the next stage's medal came in on the plate";
    Do("wait 0.1");
    ASSERT_GT(popping->MedalScale(), 0.5f) << "its medal pops in";
    ASSERT_LT(popping->MedalScale(), 1.2f) << "its medal pops in";
    Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>()->LiftViews(
        true);
    for (int frame = 0; frame < 40 && popping && popping->IsLifted(); ++frame) {
        EXPECT_EQ(nextCount(popping), "0 / 50") << "frame " << frame << ": it counts on under the popup";
        Do("wait 0.016");
    }
}

// A gift's window that opens while a plate stands, as an event's final gift does as its window opens, has the plate
// make way before its dim has come, and come back once the gift is taken and its coins have landed.
TEST_F(AchievementsTest, APlateMakesWayForAGiftsWindowOpenedOverIt) {
    DismissPopups();
    PendOnly("achievement_golden_tiles");
    Progress("achievement_golden_tiles").Progress = 4;
    Plates().ShowAchievementPlates();
    ASSERT_EQ(ShownPlates().Count(), 1);
    const Handle<AchievementPlateView> plate = ShownPlates()[0];
    Do("wait 0.8");
    const auto fade = plate->Self().Get<CanvasGroup>();
    ASSERT_GT(fade->Alpha, 0.99f) << "the plate has landed";

    const Ref<ICurrency> coins = New<Coins>(20);
    coins->SetPlace("test");
    Container::Current()->Resolve<CurrencyProcessor>()->Add(coins);
    Container::Current()->Resolve<CurrencyProcessor>()->ReserveAdd(coins);
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
    const Promise<> closed =
        Container::Current()->Resolve<ClaimRewardViewController>()->ShowRewardView({coins}, middle, GiftSize::Big);
    Do("wait 0.2");
    for (int frames = 0; frames < 60; ++frames) {
        ASSERT_LT(fade->Alpha, 0.05f) << "the plate stands under the gift's dim after " << frames;
        Do("wait 0.0167");
    }
    Press("ClaimRewardView/TapToContinue");
    Do("wait 1");
    Press("ClaimRewardView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([&] { return closed.IsResolved(); }, 5)) << "the gift was taken";
    bool cameBack = false;
    for (int frames = 0; frames < 400 && !cameBack; ++frames) {
        Do("wait 0.0167");
        cameBack = plate->Self().ActiveInHierarchy() && fade->Alpha > 0.99f &&
                   plate->Self().WorldRect().Max().y < Screen::Size().y;
    }
    EXPECT_TRUE(cameBack) << "the plate came back once the gift's window had closed";
}

// A window with a dim that opens while a plate stands, as the exit question does on the back key, has the plate gone
// before its dim has come: the plate fades where it stands, drawn under the window, rather than flying out through the
// darkening screen. It comes back once the window has closed.
TEST_F(AchievementsTest, APlateIsGoneBeforeTheDimOfAWindowOpenedOverItHasCome) {
    DismissPopups();
    PendOnly("achievement_golden_tiles");
    Progress("achievement_golden_tiles").Progress = 4;
    Plates().ShowAchievementPlates();
    ASSERT_EQ(ShownPlates().Count(), 1);
    const Handle<AchievementPlateView> plate = ShownPlates()[0];
    Do("wait 0.8");
    const auto fade = plate->Self().Get<CanvasGroup>();
    ASSERT_GT(fade->Alpha, 0.99f) << "the plate has landed";

    Do("back");
    const auto exit = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ExitView>();
    ASSERT_TRUE(exit && exit->Self().ActiveInHierarchy()) << "the exit question is up";
    const Handle<Node> back = exit->Self().Find("Back");
    ASSERT_TRUE(back);
    EXPECT_LT(plate->Self().GetInParents<Canvas>()->SortingOrder, exit->Self().GetInParents<Canvas>()->SortingOrder)
        << "the plate is drawn over the window";
    for (int frames = 0; frames < 30; ++frames) {
        const float dim = back->Get<Image>()->Color.A / Theme::Dim.A;
        if (dim > 0.5f) {
            EXPECT_LT(fade->Alpha, 0.05f) << "the plate still shows under a dim at " << dim << " after " << frames;
        }
        Do("wait 0.0167");
    }
    Do("back");
    bool cameBack = false;
    for (int frames = 0; frames < 300 && !cameBack; ++frames) {
        Do("wait 0.0167");
        cameBack = plate->Self().ActiveInHierarchy() && fade->Alpha > 0.99f &&
                   plate->Self().WorldRect().Max().y < Screen::Size().y;
    }
    EXPECT_TRUE(cameBack) << "the plate came back once the window had closed";
}

// A tap on a button beside a stack of plates, such as a card's, while they stand after a win, reaches that button
// rather than opening the rewards tab.
TEST_F(AchievementsTest, ATapBesideTheStandingPlatesReachesTheButtonThere) {
    DismissPopups();
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months", "achievement_tickets"});
        int plateTaps = 0;
        const Lifetime watch;
        Plates().OnAchievementPlateClick.Connect(watch, [&plateTaps] { ++plateTaps; });
        Plates().ShowAchievementPlates();
        Do("wait 1.1");
        const auto standing = ShownPlates();
        ASSERT_GE(standing.Count(), 2);
        // The first button right of a plate, at the height of its middle.
        Vector2 beside;
        Handle<Node> target;
        for (const auto& plate : standing) {
            const Rect rect = plate->Self().WorldRect();
            for (float x = rect.Max().x + 4; !target && x < size.x; x += 4) {
                beside = {x, rect.Center().y};
                target = EventSystem::PressTargetAt(beside);
            }
            if (target) break;
        }
        ASSERT_TRUE(target && target->Get<Button>()) << "a button stands beside the plates";
        bool opened = false;
        target->Get<Button>()->OnClick.Connect(watch, [&opened] { opened = true; });
        Do(Format("tap {0} {1}", static_cast<int>(beside.x), static_cast<int>(static_cast<float>(size.y) - beside.y)));
        EXPECT_TRUE(opened) << target->Name << " took the tap";
        EXPECT_EQ(plateTaps, 0) << "the plate took the tap";
        Plates().OnAchievementPlateClick.Disconnect(watch);
        Do("back");
        Do("wait 1");
        DismissPopups();
    }
}

/// A Thursday with the keys event on: its card in the gallery, its window one tap away.
class PlatesOverAnEventTest : public AchievementsTest {
protected:
    void SetUp() override {
        KeepOnly({"safari_secrets"});
        StartAt(55, Thursday);
        ASSERT_TRUE(Controller().IsInitialized());
        DismissPopups();
    }

    void PendFour() {
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months", "achievement_tickets"});
    }

    /// Plates drop and, frame after frame while one stands wholly in sight under the top bar, where it could stand
    /// over them, a tap on each point that `points` gives must reach the button given with it, or a node under it.
    /// Answers for how many frames plates stood so.
    template <class Points>
    int KeepInReachUnderThePlates(Points points) {
        const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
        int checked = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Do("wait 0.0167");
            if (frame > 60 && ShownPlates().IsEmpty()) break;
            const float foot = bar->RoomBelow().Max().y;
            if (!ShownPlates().Any([foot](const Handle<AchievementPlateView>& plate) {
                    return plate->Self().WorldRect().Max().y <= foot && plate->Self().Get<CanvasGroup>()->Alpha > 0.99f;
                }))
                continue;
            const List<std::pair<Handle<Node>, Vector2>> now = points();
            for (const auto& [button, point] : now) {
                Handle<Node> reached = EventSystem::PressTargetAt(point);
                // Nothing takes a tap there yet, as a window still comes in: no plate keeps it out of reach.
                if (!reached) continue;
                while (reached && reached.Get() != button.Get()) reached = reached->Parent();
                EXPECT_TRUE(reached) << "a tap on " << button->Name << " misses it after " << frame << " frames";
            }
            if (!now.IsEmpty()) ++checked;
        }
        return checked;
    }

    /// Runs frames until the plates have gone, handing `look` what shows of each plate in sight with the frame's
    /// number, and `everyFrame` the room's rect and the frame's number; answers how often a plate showed.
    template <class Look>
    int WatchWhatShowsOfThePlates(Look look, const std::function<void(const Rect&, int)>& everyFrame = {}) {
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        int seen = 0;
        for (int frame = 0; frame < 900 && (frame < 60 || !ShownPlates().IsEmpty()); ++frame) {
            Do("wait 0.0167");
            const Rect room = container->Self().Find("Room")->WorldRect();
            if (everyFrame) everyFrame(room, frame);
            for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
                const Rect rect = plate->Self().WorldRect();
                const Rect shown = Rect::Between(glm::max(rect.Min, room.Min), glm::min(rect.Max(), room.Max()));
                if (plate->Self().Get<CanvasGroup>()->Alpha <= 0.01f || shown.Width() <= 0 || shown.Height() <= 0)
                    continue;
                ++seen;
                look(shown, frame);
            }
        }
        return seen;
    }
};

// Plates over an event's card in the gallery keep clear of its middle, where a tap opens it, and of its play button;
// over the event's window they keep clear of its info button and its counter, at a phone's size and a wider window's.
TEST_F(PlatesOverAnEventTest, StandingPlatesLeaveTheCardAndTheWindowsButtonsInReach) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        const auto cards = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>();
        ASSERT_TRUE(cards);
        const Handle<EventCardView> card = cards->GetView("safari_secrets");
        ASSERT_TRUE(card);
        PendFour();
        const float width = static_cast<float>(size.x);
        for (int swipes = 0; swipes < 20; ++swipes) {
            Driver().Wait(1);
            const Vector2 center = card->Self().WorldRect().Center();
            if (std::abs(center.x - width / 2) < width / 4) break;
            const float reach = center.x > width / 2 ? 0.35f : -0.35f;
            Driver().Drag({width * (0.5f + reach), center.y}, {width * (0.5f - reach), center.y});
        }
        // The carousel turns on by itself now and then: the card is looked at while it rests wholly in sight.
        Rect last;
        Plates().ShowAchievementPlates();
        const int checked = KeepInReachUnderThePlates([&] {
            List<std::pair<Handle<Node>, Vector2>> points;
            const Rect rect = card->Self().WorldRect();
            if (std::exchange(last, rect) != rect || rect.Min.x < 0 || rect.Max().x > width) return points;
            points.Add({Handle<Node>(card->Self()), rect.Center()});
            for (const Handle<Button>& button : card->Self().GetAllInChildren<Button>()) {
                if (&button->Self() != &card->Self() && button->Self().ActiveInHierarchy())
                    points.Add({Handle<Node>(button->Self()), ScreenSpace::CenterOf(button->Self())});
            }
            EXPECT_GE(points.Count(), 2) << "the card has its play button";
            return points;
        });
        EXPECT_GT(checked, 60) << "the plates stood over the card at rest";

        // The window's plates come as the player is back from a level won there, while the win screen still closes
        // over it.
        Do("card safari_secrets");
        DismissPopups();
        List<std::pair<Handle<Node>, Vector2>> inWindow;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            const std::string name = button["name"];
            if (!name.starts_with("CommonKeysEventMainView/")) continue;
            const Vector2 point(button["x"].get<float>(), static_cast<float>(size.y) - button["y"].get<float>());
            inWindow.Add({EventSystem::PressTargetAt(point)->GetInParents<Button>()->Self(), point});
        }
        ASSERT_EQ(inWindow.Count(), 2) << "the window's info button and its keys";
        PendFour();
        Press("CommonKeysEventItemView/LevelCard");
        Do("wait 3");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Press("WinScreenButtonsView/Claim");
        const int overTheWindow = KeepInReachUnderThePlates([&] { return inWindow; });
        // On a phone they take the bar's row there instead, over none of the window's buttons.
        if (size.x != 450)
            EXPECT_GT(overTheWindow, 60) << "the plates stood over the window";
        else
            EXPECT_EQ(overTheWindow, 0) << "frames with a plate over the window";
        Do("press TopPanelView/Back");
        Do("wait 1.5");
        DismissPopups();
    }
}

// Standing plates keep off what the player reads and taps as far as the screen allows: of the calendar's title and its
// gifts, and of an event window's title and hero, they hide no more than a third of any, nor of any other text, such as
// the month's line, a gift's count or the line that tells what to tap, and no more than a quarter of any button, at a
// phone's size and a wider window's; and no plate in sight, falling in or flying out, passes over a title's letters.
// Below the calendar's gifts they hid a text whole and, in the wider window, three fifths of a button; over the keys
// window half of a text and three fifths of a button; and over both a plate flying out crossed the title.
/// On the 20th of the month of the bake, in the middle of the calendar's months.
class PlatesOverTheCalendarTest : public AchievementsTest {
protected:
    void SetUp() override {
        const DateTime now = DateTime::FromUnix(std::time(nullptr));
        Options.Now = DateTime(now.Year(), now.Month(), 20).Unix() + 12 * 3600;
        Do("prepare 20");
        Relaunch();
        DismissPopups();
        ASSERT_TRUE(Controller().IsInitialized());
    }
};

// The calendar keeps the band of its title, between the top bar and the month's gifts, for the plates: they stand there
// in turns, beside the title where it leaves them room and else over it, whole, and keep off the gifts' card with air
// between, at a phone's size and a wider window's, in English as in German. On a phone they stood over the card,
// hiding the last day's chest, or lower in the grid's bare days; in the wider window their foot touched the card.
TEST_F(PlatesOverTheCalendarTest, StandingPlatesKeepToTheTitlesBandOverTheGifts) {
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles"};
    for (const std::string language : {"English", "German"}) {
        Localization::SetLanguage(language);
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << language << ", " << size.x << "x" << size.y);
            RelaunchAt(size.x, size.y);
            Press("TabMainButton/Calendar");
            Do("wait 1.5");
            DismissPopups();
            const auto calendar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<CalendarView>();
            ASSERT_TRUE(calendar);
            const Handle<Node> gifts = calendar->Self().Find("Top");
            ASSERT_TRUE(gifts);
            const Hidden hidden = MostHidden(ids, {gifts});
            EXPECT_EQ(hidden.Watched, 0) << "of the gifts' card";
            EXPECT_EQ(hidden.Text, 0);
            EXPECT_EQ(hidden.Button, 0);
            EXPECT_EQ(hidden.TitleCut, 0) << "frames that showed the title cut";
            EXPECT_EQ(hidden.Stood, 2) << "the two plates, in turns";
            EXPECT_EQ(hidden.AtOnce, 1);
            EXPECT_FALSE(hidden.Broken) << "a name broken in two";
            // Beside the title where it leaves them room, they never spill over it as they grow in or shrink away.
            if (size.x != 450) EXPECT_EQ(hidden.OverTitle, 0);

            PendOnly(ids);
            Plates().ShowAchievementPlates();
            float air = std::numeric_limits<float>::max();
            // Of two plates in one place, one leaving and the next taking its place, only one's words read at a time.
            std::map<int, std::vector<std::pair<Rect, float>>> drawn;
            // The plate that covers most of each frame, by its size and how opaque it is: from the first plate's full
            // size to the last one's, the band stays covered, the next plate's card standing under the one leaving.
            std::map<int, float> largest;
            WatchPlates(600, [&](const Handle<AchievementPlateView>& plate, int frame) {
                const float scale = plate->Self().LocalScale().x;
                largest[frame] = std::max(largest[frame], scale * plate->Self().Get<CanvasGroup>()->Alpha);
                if (scale > 0.05f) drawn[frame].push_back({plate->Self().WorldRect(), plate->ContentsAlpha()});
                // Once it has grown in, and until it shrinks away.
                if (std::abs(scale - 1) > 0.001f) return;
                const Rect rect = plate->Self().WorldRect();
                air = std::min(air, (rect.Min.y - gifts->WorldRect().Max().y) * plate->Self().Height() / rect.Height());
            });
            EXPECT_GE(air, 6.0f) << "canvas units between a plate's foot and the gifts' card";
            int over = 0;
            for (const auto& [frame, plates] : drawn)
                for (size_t one = 0; one < plates.size(); ++one)
                    for (size_t other = one + 1; other < plates.size(); ++other)
                        if (plates[one].first.Overlaps(plates[other].first) && plates[one].second > 0.2f &&
                            plates[other].second > 0.2f)
                            ++over;
            EXPECT_EQ(over, 0) << "frames with two plates' words read over each other";
            std::optional<int> firstFull;
            int lastFull = 0;
            for (const auto& [frame, scale] : largest) {
                if (scale < 0.999f) continue;
                if (!firstFull) firstFull = frame;
                lastFull = frame;
            }
            ASSERT_TRUE(firstFull);
            for (int frame = *firstFull; frame <= lastFull; ++frame)
                EXPECT_GE(largest[frame], 0.85f) << "the title shows between two plates at frame " << frame;
        }
    }
    Localization::SetLanguage("English");
}

// The chosen day under the month is read by its date and whether it is won: standing plates leave both whole, where
// on a phone they stood over the date's end. Past the month's last day the grid's row is bare: its blank days take no
// tap, and the plates may stand there.
TEST_F(PlatesOverTheCalendarTest, StandingPlatesLeaveTheChosenDaysWordsToRead) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        Press("TabMainButton/Calendar");
        Do("wait 1.5");
        DismissPopups();
        const auto calendar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<CalendarView>();
        ASSERT_TRUE(calendar);
        const Handle<Node> words = calendar->Self().Find("Words");
        ASSERT_TRUE(words);
        List<Handle<Node>> watched;
        for (const Handle<Label>& label : words->GetAllInChildren<Label>()) watched.Add(label->Self());
        ASSERT_EQ(watched.Count(), 2) << "the day's date and state";
        const Hidden hidden = MostHidden({"achievement_flawless", "achievement_golden_tiles"}, watched);
        EXPECT_EQ(hidden.Watched, 0) << "of the chosen day's words";
        EXPECT_LT(hidden.Button, 1 / 4.0f);
    }
}

/// On the last day of a month that ends on a Thursday, at a window's size: in the grid's last row only two bare days
/// stand beside it, too few for a stack of plates, and the month's five weeks leave the chosen day's card close under
/// it. Some month ends on a Thursday in any fourteen in a row (from August 2031 the next is September 2032), and the
/// calendar holds the months from two before the bake's to twelve after it: the first such month from two months
/// back is always among them, also when the tests run in the month after the bake's.
class PlatesOverALateDayTest : public AchievementsTest, public testing::WithParamInterface<Vector2Int> {
protected:
    void SetUp() override {
        const DateTime now = DateTime::FromUnix(std::time(nullptr));
        DateTime month = DateTime(now.Year(), now.Month(), 1).AddMonths(-2);
        for (int tried = 1; tried < 14 && LastDayOf(month).DayOfWeek() != Engine::DayOfWeek::Thursday; ++tried)
            month = month.AddMonths(1);
        ASSERT_EQ(LastDayOf(month).DayOfWeek(), Engine::DayOfWeek::Thursday)
            << "a month of the calendar ends on a Thursday";
        Day = LastDayOf(month).AddDays(-BeforeTheEnd);
        Options.Now = Day.Unix() + 12 * 3600;
        Options.Width = GetParam().x;
        Options.Height = GetParam().y;
        Do("prepare 20");
        Relaunch();
        DismissPopups();
        ASSERT_TRUE(Controller().IsInitialized());
    }

    static DateTime LastDayOf(DateTime month) { return month.AddMonths(1).AddDays(-1); }

    DateTime Day;
    /// The day played, counted back from the month's last.
    int BeforeTheEnd = 0;
};

// Won on the month's last day, the day's picture lands in the grid's last row and the card under the month names the
// day: the plates that drop as it lands leave the day's tile, its picture on it, and the card's date and state wholly
// in sight, and none passes over the date's letters, at a phone's size and a wider window's. On a phone they stood over
// the day and cut its date to "December 3"; in the wider window they stood over the tile's side and its check.
TEST_P(PlatesOverALateDayTest, PlatesAfterADailyWinLeaveTheDayJustWonInSight) {
    Press("TabMainButton/Calendar");
    Do("wait 1.5");
    DismissPopups();
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months"};
    PendOnly(ids);
    Press("CalendarView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Press("WinScreenButtonsView/Claim");

    const auto calendar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<CalendarView>();
    ASSERT_TRUE(calendar);
    List<Handle<Node>> watched;
    for (const Handle<DayCellView>& cell : calendar->Self().GetAllInChildren<DayCellView>()) {
        if (cell->LevelDate == Day && cell->Self().ActiveInHierarchy()) watched.Add(cell->Self().Find("Tile"));
    }
    ASSERT_EQ(watched.Count(), 1) << "the tile of the day just won";
    ASSERT_TRUE(watched[0]);
    for (const Handle<Label>& label : calendar->Self().Find("Words")->GetAllInChildren<Label>())
        watched.Add(label->Self());
    ASSERT_EQ(watched.Count(), 3) << "the day, the card's date and state";
    const Hidden hidden = MostHidden(ids, watched, false);
    EXPECT_EQ(hidden.Watched, 0) << "of the day just won or its card's words";
    if (GetParam().x != 450) EXPECT_EQ(hidden.OverTitle, 0);
}

INSTANTIATE_TEST_SUITE_P(OnAPhoneAndAWiderWindow, PlatesOverALateDayTest,
                         testing::Values(Vector2Int(450, 974), Vector2Int(750, 1000)));

/// Two days before the end of that month: the grid's last row holds the day won and two locked days after it.
class PlatesOverADayBeforeTheLockedOnesTest : public PlatesOverALateDayTest {
protected:
    PlatesOverADayBeforeTheLockedOnesTest() { BeforeTheEnd = 2; }
};

// Won there, the medal plates keep off the chosen day's card, its bare side as well as its words, and each keeps its
// name on one line. On a phone "Steady hand" was narrowed until it broke in two, and the plates stood over the card's
// right, in the wider window over its side.
TEST_P(PlatesOverADayBeforeTheLockedOnesTest, PlatesAfterADailyWinKeepOffTheChosenDaysCardAndTheirNamesWhole) {
    Press("TabMainButton/Calendar");
    Do("wait 1.5");
    DismissPopups();
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles"};
    PendOnly(ids);
    Press("CalendarView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Press("WinScreenButtonsView/Claim");

    const auto calendar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<CalendarView>();
    ASSERT_TRUE(calendar && calendar->ChosenDay());
    const Hidden hidden = MostHidden(ids, {calendar->ChosenDay()}, false);
    EXPECT_EQ(hidden.Stood, 2);
    EXPECT_EQ(hidden.Watched, 0) << "of the chosen day's card";
    EXPECT_FALSE(hidden.Broken) << "a name broken in two";
    if (GetParam().x != 450) EXPECT_EQ(hidden.OverTitle, 0);
}

INSTANTIATE_TEST_SUITE_P(OnAPhoneAndAWiderWindow, PlatesOverADayBeforeTheLockedOnesTest,
                         testing::Values(Vector2Int(450, 974), Vector2Int(750, 1000)));

// On a phone no place beside the keys window's hero leaves its disc and its keys whole: the plates stand over the title
// instead, in its band above the disc, and leave the hero and the timer whole.
TEST_F(PlatesOverAnEventTest, StandingPlatesLeaveTheWindowsTitleAndHeroToRead) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        Do("card safari_secrets");
        DismissPopups();
        const bool phone = size.x == 450;
        List<Handle<Node>> watched = WindowsTimer();
        ASSERT_EQ(watched.Count(), 1);
        if (phone) watched.Add(watched[0]->GetInParents<EventMainView>()->Self().Find("Hero"));
        const Hidden hidden =
            MostHidden({"achievement_flawless", "achievement_golden_tiles", "achievement_months"}, watched);
        if (!phone) EXPECT_LT(hidden.Heading, 1 / 3.0f);
        EXPECT_EQ(hidden.OverTitle, 0) << "frames with a plate over the title";
        EXPECT_LT(hidden.Text, 1 / 3.0f);
        EXPECT_LT(hidden.Button, 1 / 4.0f);
        EXPECT_LT(hidden.Watched, phone ? 0.001f : 0.1f) << (phone ? "of the timer or the hero" : "of the timer");
    }
}

// On a phone the keys window has no clear place for four plates: beside its hero they stood over its description and
// timer, or its disc and keys, lower over its grid, in the gap under the grid over the top of the cover of the levels
// to come, and in the band of its title over the title. They stand in turns in the top bar's row between its buttons
// and its coins: no title, text, hero, timer or cover is cut and every plate stands whole in sight, in English and in
// German.
TEST_F(PlatesOverAnEventTest, PlatesWithNoClearPlaceForTheirStackStandInTurnsWhereTheyHideNothing) {
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months",
                                       "achievement_tickets"};
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        RelaunchAt(450, 974);
        ASSERT_EQ(Localization::CurrentLanguage(), language);
        Do("card safari_secrets");
        DismissPopups();
        List<Handle<Node>> watched = WindowsTimer();
        ASSERT_EQ(watched.Count(), 1);
        watched.Add(watched[0]->GetInParents<EventMainView>()->Self().Find("Hero"));
        for (const Handle<KeyLockView>& cover : Node::World().GetAllInChildren<KeyLockView>()) {
            if (cover->Self().ActiveInHierarchy()) watched.Add(cover->Self());
        }
        for (const Handle<CommonKeysEventItemView>& level : Node::World().GetAllInChildren<CommonKeysEventItemView>()) {
            if (level->Self().ActiveInHierarchy()) watched.Add(level->Self());
        }
        const Hidden hidden = MostHidden(ids, watched);
        EXPECT_EQ(hidden.Watched, 0) << "of the hero, the timer, the cover or a level's picture";
        EXPECT_EQ(hidden.OverTitle, 0) << "frames with a plate over the title";
        EXPECT_EQ(hidden.Text, 0) << "of any other text";
        EXPECT_LT(hidden.Button, 1 / 4.0f);
        EXPECT_EQ(hidden.Stood, 4) << "every plate stood whole in sight";
        EXPECT_EQ(hidden.Reading, 1) << "in turns, one name read at a time";
        EXPECT_GE(hidden.Narrowest, AchievementPlateView::NarrowestWidth);
        EXPECT_FALSE(hidden.Unread) << "a name too long for its plate in some language";
        EXPECT_LE(hidden.Lines, 2);
    }
    Localization::SetLanguage("English");
}

// Standing plates keep off the keys window's cover of the levels to come, and off every text, at a phone's size and a
// wider window's, four of them as the three that a win there moves: they stood over the cover's top, in the gap under
// the grid, cut there with their names, and in the wider window the third of three under the top bar covered the first
// letter of the line that tells what to tap.
TEST_F(PlatesOverAnEventTest, StandingPlatesKeepOffTheKeysCover) {
    const std::vector<std::vector<std::string>> stacks{
        {"achievement_flawless", "achievement_golden_tiles", "achievement_months", "achievement_tickets"},
        {"achievement_flawless", "achievement_event_levels", "achievement_golden_tiles"}};
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        RelaunchAt(size.x, size.y);
        Do("card safari_secrets");
        DismissPopups();
        List<Handle<Node>> covers;
        for (const Handle<KeyLockView>& cover : Node::World().GetAllInChildren<KeyLockView>()) {
            if (cover->Self().ActiveInHierarchy()) covers.Add(cover->Self());
        }
        ASSERT_FALSE(covers.IsEmpty());
        for (const std::vector<std::string>& ids : stacks) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << ids.size() << " plates");
            const Hidden hidden = MostHidden(ids, covers);
            EXPECT_EQ(hidden.Watched, 0) << "the cover of the levels to come";
            EXPECT_EQ(hidden.Text, 0) << "of any other text";
        }
        Press("TopPanelView/Back");
        DismissPopups();
    }
}

// In the keys window the plates stand under the title, lower than under the bar: they grow in and shrink away where
// they stand, whole whenever they are in sight. Falling from a line just under the title, or out from under the plate
// above, they were seen cut straight across.
TEST_F(PlatesOverAnEventTest, PlatesStandingUnderTheTitleAreNeverSeenCutAcross) {
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months"};
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        Do("card safari_secrets");
        DismissPopups();
        PendOnly(ids);
        Plates().ShowAchievementPlates();
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
        const auto top = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
        int inSight = 0;
        bool lower = false;
        for (int frame = 0; frame < 600 && (frame < 60 || !ShownPlates().IsEmpty()); ++frame) {
            Do("wait 0.0167");
            const Rect room = container->Self().Find("Room")->WorldRect();
            lower = lower || room.Max().y < top->RoomBelow().Max().y - 1;
            for (const auto& plate : ShownPlates()) {
                float alpha = 1;
                for (const auto& group : plate->Self().GetAllInChildren<CanvasGroup>()) alpha *= group->Alpha;
                const Rect rect = plate->Self().WorldRect();
                if (alpha <= 0.05f || rect.Height() < 1 || rect.Min.y >= room.Max().y) continue;
                ++inSight;
                EXPECT_LE(rect.Max().y, room.Max().y + 0.5f) << "cut by the room's top after " << frame << " frames";
                EXPECT_GE(plate->Self().Find("Window")->WorldRect().Height(), rect.Height() - 0.5f)
                    << "cut by the plate above after " << frame << " frames";
            }
        }
        // On a phone they stand in the title's band instead, in place as well.
        if (size.x != 450) EXPECT_TRUE(lower) << "the stack stood under the title";
        EXPECT_GT(inSight, 60);
        Press("TopPanelView/Back");
        DismissPopups();
    }
}

// Wherever they stand, under the top bar or in its row between its buttons and its coins, no plate in sight covers any
// of the bar's buttons and counters or the window's title, at a phone's size and a wider window's, in English and in
// German. On a phone they stood in turns over the title.
TEST_F(PlatesOverAnEventTest, PlatesKeepOffTheBarsControlsAndTheWindowsTitle) {
    for (const std::string language : {"English", "German"}) {
        Localization::SetLanguage(language);
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << language << ", " << size.x << "x" << size.y);
            RelaunchAt(size.x, size.y);
            Do("card safari_secrets");
            DismissPopups();
            const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
            std::optional<Rect> title;
            for (const Handle<Landmark>& mark : Node::World().GetAllInChildren<Landmark>()) {
                if (mark->NeverCovered && mark->Self().Get<Label>() && mark->Self().ActiveInHierarchy())
                    title = mark->Shown();
            }
            ASSERT_TRUE(title) << "the window's title";
            PendFour();
            Plates().ShowAchievementPlates();
            const float underTheBar = bar->RoomBelow().Max().y + 0.5f;
            int inTheBarsRow = 0;
            const int seen = WatchWhatShowsOfThePlates([&](const Rect& shown, int frame) {
                EXPECT_FALSE(shown.Overlaps(*title)) << "over the title after " << frame << " frames";
                for (const Rect& control : bar->ShownControls())
                    EXPECT_FALSE(shown.Overlaps(control)) << "over the bar after " << frame << " frames";
                inTheBarsRow += shown.Max().y > underTheBar;
            });
            EXPECT_GT(seen, 60) << "frames with a plate in sight";
            // The bar's row is for a phone, where every place under the bar hides some of the window's heading; the
            // wider window has a clear place under the bar, and they stand there.
            if (size.x == 450)
                EXPECT_GT(inTheBarsRow, 60) << "frames with a plate in the bar's row";
            else
                EXPECT_EQ(inTheBarsRow, 0) << "frames with a plate in the bar's row over a clear place under it";
        }
    }
    Localization::SetLanguage("English");
}

// Back in the gallery from a win, the plates keep off the bar's buttons and counters and the play buttons and feet of
// the carousel's cards on show, and cut none of its page dots, at a phone's size and a wider window's, in English and
// in German. They stood over the event card's lower left and its button, and over the dot of the page on show; and
// lower down between two rows of the grid, across the cards' edges.
TEST_F(PlatesOverAnEventTest, PlatesInTheGalleryKeepOffTheBarTheCardsButtonsAndThePageDots) {
    for (const std::string language : {"English", "German"}) {
        Localization::SetLanguage(language);
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << language << ", " << size.x << "x" << size.y);
            RelaunchAt(size.x, size.y);
            DismissPopups();
            const auto& scene = *Container::Current()->Resolve<SceneObjectContainer>();
            const auto bar = scene.TryGetObject<TopPanelView>();
            const auto gallery = scene.TryGetObject<GalleryView>();
            ASSERT_TRUE(bar && gallery);
            PendFour();
            WinAndBackToTheGallery();
            const Handle<Node> carousel = gallery->Self().Find("CarouselSides");
            const Handle<Node> dots = gallery->Self().Find("Dots");
            ASSERT_TRUE(carousel && dots);
            int buttons = 0;
            int feet = 0;
            int inSeam = 0;
            const int seen = WatchWhatShowsOfThePlates(
                [&](const Rect& shown, int frame) {
                    for (const Rect& control : bar->ShownControls())
                        EXPECT_FALSE(shown.Overlaps(control)) << "over the bar after " << frame << " frames";
                    // Every picture of the grid starts a little under a plate, rather than flush on its foot.
                    for (const Handle<GalleryItemView>& item :
                         gallery->GalleryContent->GetAllInChildren<GalleryItemView>()) {
                        const Rect picture = item->Self().WorldRect();
                        if (!item->Self().ActiveInHierarchy()) continue;
                        EXPECT_FALSE(shown.Overlaps(picture))
                            << "over a picture of the grid after " << frame << " frames";
                        if (picture.Max().x > shown.Min.x && picture.Min.x < shown.Max().x &&
                            picture.Min.y < shown.Min.y)
                            EXPECT_GE(shown.Min.y - picture.Max().y, 4.0f)
                                << "a picture of the grid at a plate's foot after " << frame << " frames";
                    }
                    // The dots are hidden whole under a strip in the seam over them, or not at all.
                    for (int i = 0; i < dots->ChildCount(); ++i) {
                        const Rect dot = dots->Child(i).WorldRect();
                        if (dots->Child(i).ActiveInHierarchy() && shown.Overlaps(dot))
                            EXPECT_TRUE(shown.Contains(dot.Min) && shown.Contains(dot.Max()))
                                << "a page dot cut after " << frame << " frames";
                    }
                    // A card's play button and the strip of its foot, where a plate would hang over the card's edge, as
                    // far as they show inside the carousel.
                    const Rect band = carousel->WorldRect();
                    for (const Handle<TopCardView>& card : gallery->WidgetContent->GetAllInChildren<TopCardView>()) {
                        for (const char* part : {"Play", "Foot"}) {
                            const Handle<Node> node = card->Self().Find(part);
                            if (!node || !node->ActiveInHierarchy()) continue;
                            const Rect rect = node->WorldRect();
                            const Rect inBand =
                                Rect::Between(glm::max(rect.Min, band.Min), glm::min(rect.Max(), band.Max()));
                            if (inBand.Width() <= 0 || inBand.Height() <= 0) continue;
                            buttons += part == std::string_view("Play");
                            feet += part == std::string_view("Foot");
                            EXPECT_FALSE(shown.Overlaps(inBand))
                                << "over a card's " << part << " after " << frame << " frames";
                        }
                    }
                },
                [&](const Rect& room, int frame) {
                    // The dots fade as a strip drawn over them comes and goes, never showing through it, and show whole
                    // while none is drawn there: not while the first still waits to grow in, nor once one has flown
                    // off.
                    float strip = 0;
                    for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
                        const Rect rect = plate->Self().WorldRect();
                        const Rect drawn =
                            Rect::Between(glm::max(rect.Min, room.Min), glm::min(rect.Max(), room.Max()));
                        if (drawn.Width() > 0 && drawn.Height() > 0 && drawn.Overlaps(dots->WorldRect()))
                            strip = std::max(strip, plate->Self().Get<CanvasGroup>()->Alpha);
                    }
                    inSeam += strip > 0.99f;
                    const Handle<CanvasGroup> faded = dots->Get<CanvasGroup>();
                    EXPECT_NEAR(faded ? faded->Alpha : 1.0f, 1 - strip, 0.01f)
                        << "the page dots under a strip at " << strip << " after " << frame << " frames";
                });
            EXPECT_GT(seen, 60) << "frames with a plate in sight";
            EXPECT_GT(buttons, 0) << "a card's button on show";
            EXPECT_GT(feet, 0) << "a card's foot on show";
            EXPECT_GT(inSeam, 0) << "frames with a strip standing whole over the page dots";
        }
    }
    Localization::SetLanguage("English");
}

// A gallery whose grid shows nothing: under the bar the carousel fills the phone's column, and the room under the page
// dots is clear. The plates stand there, several at once, rather than one at a time as strips in the seam over the
// dots, which stay whole.
TEST_F(PlatesOverAnEventTest, PlatesWithAClearPlaceUnderTheGallerysPageDotsStandThereTogether) {
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        RelaunchAt(450, 974);
        DismissPopups();
        const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
        ASSERT_TRUE(gallery);
        const Handle<Node> dots = gallery->Self().Find("Dots");
        ASSERT_TRUE(dots);
        gallery->GalleryContent->SetActive(false);
        PendFour();
        Plates().ShowAchievementPlates();
        int together = 0;
        float dotsShown = 1;
        std::set<const AchievementPlateView*> stood;
        // A plate counts once it stands still and whole in sight, in the room that cuts the plates: one waiting over
        // it, or growing in, does not.
        std::map<const AchievementPlateView*, Rect> last;
        const auto everyFrame = [&](const Rect& room, int) {
            const Handle<CanvasGroup> faded = dots->Get<CanvasGroup>();
            dotsShown = std::min(dotsShown, faded ? faded->Alpha : 1.0f);
            const float dotsFoot = dots->WorldRect().Min.y;
            int under = 0;
            for (const Handle<AchievementPlateView>& plate : ShownPlates()) {
                const Rect rect = plate->Self().WorldRect();
                const bool still = std::exchange(last[&*plate], rect) == rect && rect.Height() > 0;
                if (!still || plate->Self().Get<CanvasGroup>()->Alpha < 0.99f || rect.Max().y >= dotsFoot ||
                    rect.Min.y < room.Min.y - 0.5f || rect.Max().y > room.Max().y + 0.5f)
                    continue;
                ++under;
                stood.insert(&*plate);
            }
            together = std::max(together, under);
        };
        WatchWhatShowsOfThePlates([](const Rect&, int) {}, everyFrame);
        EXPECT_EQ(stood.size(), 4u) << "plates that stood under the page dots";
        EXPECT_GT(together, 1) << "plates standing there at once";
        EXPECT_FLOAT_EQ(dotsShown, 1) << "the page dots at their faintest";
    }
    Localization::SetLanguage("English");
}

// Plates lifted for a flight while a strip stands in the gallery's seam leave the page dots under it whole once gone.
TEST_F(PlatesOverAnEventTest, ThePageDotsShowWholeAgainOnceALiftedStripHasGone) {
    RelaunchAt(450, 974);
    DismissPopups();
    const auto& scene = *Container::Current()->Resolve<SceneObjectContainer>();
    const auto gallery = scene.TryGetObject<GalleryView>();
    const auto container = scene.TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(gallery && container);
    const Handle<Node> dots = gallery->Self().Find("Dots");
    ASSERT_TRUE(dots);
    PendFour();
    WinAndBackToTheGallery();
    const auto dotsShown = [&dots] {
        const Handle<CanvasGroup> faded = dots->Get<CanvasGroup>();
        return faded ? faded->Alpha : 1.0f;
    };
    for (int frame = 0; frame < 600 && dotsShown() > 0.01f; ++frame) Do("wait 0.0167");
    ASSERT_LE(dotsShown(), 0.01f) << "a strip standing whole over the page dots";
    container->LiftViews();
    for (int frame = 0; frame < 300 && !ShownPlates().IsEmpty(); ++frame) Do("wait 0.0167");
    EXPECT_TRUE(ShownPlates().IsEmpty()) << "the lifted plates gone";
    Do("wait 0.0167");
    EXPECT_FLOAT_EQ(dotsShown(), 1) << "the page dots once the strip has gone";
}

/// A Sunday with the sugar sprint on.
class PlatesOverTheSprintTest : public PlatesOverAnEventTest {
protected:
    void SetUp() override {
        KeepOnly({"sugar_sprint"});
        StartAt(60, Sunday);
        ASSERT_TRUE(Controller().IsInitialized());
        DismissPopups();
    }
};

// In the sprint's window the plates keep off the road, its kerbs and its stops' gifts too, at a phone's size and a
// wider window's, in English and in German: they stood over its kerb and the next stop's gift, beside the finish.
TEST_F(PlatesOverTheSprintTest, PlatesKeepOffTheRoad) {
    for (const std::string language : {"English", "German"}) {
        Localization::SetLanguage(language);
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << language << ", " << size.x << "x" << size.y);
            RelaunchAt(size.x, size.y);
            Do("card sugar_sprint");
            DismissPopups();
            const auto roads = Node::World().GetAllInChildren<CommonEventProgressionView>();
            ASSERT_EQ(roads.Count(), 1);
            const Handle<Node> track = roads[0]->Self().Find("Track");
            const Handle<Node> ground = roads[0]->Self().Find("Sprinkles");
            const Handle<Node> finish = roads[0]->Self().Find("Finish");
            ASSERT_TRUE(track && ground && finish);
            // The stretch of it in sight, between the finish's plate and the ground's foot.
            const Rect road = Rect::Between({track->WorldRect().Min.x, ground->WorldRect().Min.y},
                                            {track->WorldRect().Max().x, finish->WorldRect().Min.y});
            PendFour();
            Plates().ShowAchievementPlates();
            const int seen = WatchWhatShowsOfThePlates([&](const Rect& shown, int frame) {
                EXPECT_FALSE(shown.Overlaps(road)) << "over the road after " << frame << " frames";
            });
            EXPECT_GT(seen, 60) << "frames with a plate in sight";
            Press("TopPanelView/Back");
            DismissPopups();
        }
    }
    Localization::SetLanguage("English");
}

// On a phone the keys window's plates take the top bar's row in turns, and there each comes and goes where it stands,
// near its full size: none is ever seen as a speck over the hearts beside it, growing out of the row's middle. Where
// the next takes the place of one leaving, the leaving one's name is most of the way out before the next one's comes,
// so that the two never read over each other, and the next one's card stands under it meanwhile: the row never shows
// through the two, as it did for a tenth of a second.
TEST_F(PlatesOverAnEventTest, PlatesInTheBarsRowComeAndGoWholeAndHandOverOneNameAtATime) {
    RelaunchAt(450, 974);
    Do("card safari_secrets");
    DismissPopups();
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
    ASSERT_TRUE(bar);
    PendFour();
    Plates().ShowAchievementPlates();
    const float screenTop = static_cast<float>(Screen::Size().y);
    const auto seen = [screenTop] {
        return ShownPlates().Where([screenTop](const Handle<AchievementPlateView>& plate) {
            return plate->Self().WorldRect().Max().y < screenTop && plate->Self().LocalScale().x > 0 &&
                   plate->Self().Get<CanvasGroup>()->Alpha > 0;
        });
    };
    for (int frame = 0; frame < 900 && seen().IsEmpty(); ++frame) Do("wait 0.016");
    ASSERT_FALSE(seen().IsEmpty());
    const Rect row = bar->FreeStretch();
    ASSERT_TRUE(row.Contains(seen()[0]->Self().WorldRect().Center())) << "the plates took the bar's row";
    int handOvers = 0;
    // The plate leaving at the first hand-over, and the frame it began.
    Handle<AchievementPlateView> leaving;
    int handOverAt = 0;
    for (int frame = 0; frame < 900 && !ShownPlates().IsEmpty(); ++frame) {
        const auto plates = seen();
        if (plates.Count() > 1 && !leaving) {
            handOverAt = frame;
            for (const Handle<AchievementPlateView>& plate : plates)
                if (!leaving || plate->ContentsAlpha() > leaving->ContentsAlpha()) leaving = plate;
        }
        // Most of the way out by then, but for a faint trace over the next one's bare card: not gone at a quarter of a
        // second, with the row showing through a card that has nothing on it yet.
        const float since = static_cast<float>(frame - handOverAt) * 0.016f;
        if (leaving && since >= 0.3f && since <= 0.34f)
            EXPECT_GT(leaving->Self().Get<CanvasGroup>()->Alpha, 0.02f)
                << since << " s into the hand-over: the leaving plate gone before the next one shows";
        for (const Handle<AchievementPlateView>& plate : plates)
            EXPECT_GE(plate->Self().LocalScale().x, 0.9f) << "frame " << frame << ": a plate seen small";
        const int reading =
            plates.Where([](const Handle<AchievementPlateView>& plate) { return plate->ContentsAlpha() > 0.1f; })
                .Count();
        EXPECT_LE(reading, 1) << "frame " << frame << ": two plates' names read over each other";
        if (plates.Count() > 1) {
            ++handOvers;
            float cover = 0;
            for (const Handle<AchievementPlateView>& plate : plates)
                cover = std::max(cover, plate->Self().LocalScale().x * plate->Self().Get<CanvasGroup>()->Alpha);
            EXPECT_GE(cover, 0.85f) << "frame " << frame << ": the row shows through both plates";
        }
        Do("wait 0.016");
    }
    EXPECT_GT(handOvers, 0) << "frames in which the next plate took the one before's place";
}

// Back in the keys window from a win there on a phone, in English and in German, the plates take the top bar's row
// one at a time, between its buttons and its coins. Placed while the hearts still faded out of the row for the back
// button, they found it too short and fell under the bar, over the keys of a card.
TEST_F(PlatesOverAnEventTest, PlatesBackFromAWinTakeTheBarsRowAsItSettles) {
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months"};
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        RelaunchAt(450, 974);
        Do("card safari_secrets");
        DismissPopups();
        PendOnly(ids);
        Press("CommonKeysEventItemView/LevelCard");
        Do("wait 3");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Press("WinScreenButtonsView/Claim");
        const Hidden hidden = MostHidden(ids, {}, false);
        EXPECT_GE(hidden.Stood, static_cast<int>(ids.size())) << "every plate stood whole in sight";
        EXPECT_EQ(hidden.OutsideTheBarsRow, 0) << "frames with a plate standing out of the bar's row";
        EXPECT_EQ(hidden.Reading, 1) << "one at a time, one name read at a time";
        EXPECT_FALSE(hidden.TallForNothing) << "a plate tall though its name keeps to one line";
    }
    Localization::SetLanguage("English");
}

// Plates standing in place under a title that are sent off while the later ones still wait to grow in, as a flight
// takes off, leave as they stood: one not yet seen stays unseen rather than springing to its full size to leave.
TEST_F(PlatesOverAnEventTest, PlatesSentOffBeforeTheyGrowInStayUnseen) {
    RelaunchAt(750, 1000);
    Do("card safari_secrets");
    DismissPopups();
    PendFour();
    Plates().ShowAchievementPlates();
    const auto container =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    for (int frame = 0; frame < 600 && ShownPlates().Count() < 4; ++frame) Do("wait 0.0167");
    ASSERT_EQ(ShownPlates().Count(), 4);
    Do("wait 0.2");
    std::map<const AchievementPlateView*, float> before;
    for (const auto& plate : ShownPlates()) before[plate.Get()] = plate->Self().LocalScale().x;
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& plate) { return plate.second < 0.5f; }))
        << "a plate still waits to grow in";
    container->LiftViews();
    Do("wait 0.0167");
    for (const auto& plate : ShownPlates()) {
        if (before.contains(plate.Get()) && before[plate.Get()] < 0.5f)
            EXPECT_LT(plate->Self().LocalScale().x, 0.5f) << "a plate sprang to its size to leave";
    }
}

// Two plates in the gallery on a phone, as it opens on the keys event's card, stand a little narrower than their
// names need in every language, to keep clear of the card. Their names, in English, still stand on one line as large,
// and the plates stand as low as plates of their full width. Narrowed, they stood tall, with a line's room left empty
// under each name; too tall to stand together there, they came one at a time at full width.
TEST_F(PlatesOverAnEventTest, NarrowedPlatesWhoseNamesKeepToOneLineStandLow) {
    // Dropped again at once, while the carousel still shows the card it opened on.
    Plates().DisposePlateViews();
    Controller().PendingAchievements.Clear();
    for (const std::string id : {"achievement_wins_cat", "achievement_wins_birds"}) {
        Progress(id) = AchievementProgress{.Progress = 1, .IsInitialized = true};
        Controller().AddPending(id);
    }
    Plates().ShowAchievementPlates();
    const Hidden hidden = MostHidden({}, {}, false);
    EXPECT_EQ(hidden.Stood, 2);
    EXPECT_GT(hidden.Squeezed, 0) << "the plates stood narrowed";
    EXPECT_FALSE(hidden.Broken) << "a plate taller, its name on two lines";
}

/// A Tuesday with the reef on, a common event whose window tells under its hero how long it has left.
class PlatesOverTheReefTest : public AchievementsTest {
protected:
    void SetUp() override {
        KeepOnly({"coral_reef"});
        StartAt(60, Tuesday);
        ASSERT_TRUE(Controller().IsInitialized());
        DismissPopups();
    }
};

// Back in the reef's window from a win there, the plates keep off its title, its timer and its hero, at a phone's size
// and a wider window's, where the third plate hid a third of the timer and of the hero, and on a phone they stood over
// the title in its band.
TEST_F(PlatesOverTheReefTest, StandingPlatesLeaveTheWindowsTimerAndHeroToRead) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        Do("card coral_reef");
        DismissPopups();
        const bool phone = size.x == 450;
        List<Handle<Node>> timer = WindowsTimer();
        ASSERT_EQ(timer.Count(), 1);
        if (phone) timer.Add(timer[0]->GetInParents<EventMainView>()->Self().Find("Hero"));
        const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months"};
        PendOnly(ids);
        Press("CommonEventGalleryItemView/LevelCard");
        Do("wait 2");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Press("WinScreenButtonsView/Claim");
        const Hidden hidden = MostHidden(ids, timer, false);
        // In the wider window its edge may touch the third plate's, no more.
        EXPECT_LT(hidden.Watched, phone ? 0.001f : 0.1f) << (phone ? "of the timer or the hero" : "of the timer");
        if (!phone) EXPECT_LT(hidden.Heading, 1 / 3.0f);
        EXPECT_EQ(hidden.OverTitle, 0) << "frames with a plate over the title";
        EXPECT_LT(hidden.Button, 1 / 4.0f);
    }
}

// On a phone the reef's window has no place clear even for one plate, and wherever the stack stood after a win it cut
// the description under the hero in German. Back from a win there, in English and in German, they stand one at a time
// in the top bar's row between its buttons and its coins, each whole in sight and its name read, cutting no text and
// nothing of the title or the hero; a plate there is tall only where its name takes two lines. Taking whichever place
// hid least, they stood narrowed beside the timer in the hero's band, and then beside the hero, over a little of its
// side, and in the title's band over the title; and placed while the hearts still faded out of the row for the back
// button, they found it too short and fell under the bar, over the foot of a card of the grid.
TEST_F(PlatesOverTheReefTest, PlatesWithNoClearPlaceEvenForOneComeOneAtATimeWhereNoLineIsCut) {
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles", "achievement_months"};
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        RelaunchAt(450, 974);
        ASSERT_EQ(Localization::CurrentLanguage(), language);
        Do("card coral_reef");
        DismissPopups();
        PendOnly(ids);
        const List<Handle<Node>> hero{WindowsTimer()[0]->GetInParents<EventMainView>()->Self().Find("Hero")};
        Press("CommonEventGalleryItemView/LevelCard");
        Do("wait 2");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Press("WinScreenButtonsView/Claim");
        const Hidden hidden = MostHidden(ids, hero, false);
        EXPECT_EQ(hidden.Text, 0) << "of the description or any other text";
        EXPECT_EQ(hidden.OverTitle, 0) << "frames with a plate over the title";
        EXPECT_LT(hidden.Watched, 0.001f) << "of the hero";
        EXPECT_LT(hidden.Button, 1 / 4.0f);
        EXPECT_GE(hidden.Stood, static_cast<int>(ids.size())) << "every plate stood whole in sight";
        EXPECT_EQ(hidden.Reading, 1) << "one at a time, one name read at a time";
        EXPECT_FALSE(hidden.Unread) << "a name too long for its plate in some language";
        EXPECT_EQ(hidden.OutsideTheBarsRow, 0) << "frames with a plate standing out of the bar's row";
        EXPECT_FALSE(hidden.TallForNothing) << "a plate tall though its name keeps to one line";
    }
    Localization::SetLanguage("English");
}

/// A Sunday with the digging event on and the weekend cup's card in the gallery.
class PlatesBackFromTheDigTest : public AchievementsTest {
protected:
    void SetUp() override {
        KeepOnly({"pirate_cove", "weekend_cup"});
        StartAt(60, Sunday);
        ASSERT_TRUE(Controller().IsInitialized());
        DismissPopups();
    }

    struct Place {
        float X = 0;
        float Y = std::numeric_limits<float>::lowest();
        float Width = 0;
    };

    /// Where the highest plate on its way in or standing lands, in its parent, and how wide it is.
    static Place FirstPlatesPlace() {
        Place place;
        for (const auto& plate : ShownPlates()) {
            if (plate->Self().Get<CanvasGroup>()->Alpha > 0 && plate->Landing() > place.Y)
                place = {plate->Self().AnchoredPosition().x, plate->Landing(), plate->Self().Width()};
        }
        return place;
    }
};

// Back in the gallery from the digging window, the plates drop while the window still slides out over the gallery:
// they take the place they take over the gallery alone, as they drop there again once the window has gone. Weighing the
// digging window's cells instead, they came one at a time low over the gallery's grid.
TEST_F(PlatesBackFromTheDigTest, PlatesLookThroughAWindowSlidingOutForTheirPlace) {
    RelaunchAt(450, 974);
    OpenCard("pirate_cove");
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const std::vector<std::string> ids{"achievement_flawless", "achievement_golden_tiles"};
    PendOnly(ids);
    Press("TopPanelView/Back");
    ASSERT_TRUE(Shows("DiggingEventMainView")) << "still sliding out";
    Do("wait 0.5");
    ASSERT_FALSE(ShownPlates().IsEmpty());
    const Place sliding = FirstPlatesPlace();
    PendOnly(ids);
    ASSERT_FALSE(Shows("DiggingEventMainView"));
    Plates().ShowAchievementPlates();
    Do("wait 0.5");
    ASSERT_FALSE(ShownPlates().IsEmpty());
    const Place alone = FirstPlatesPlace();
    EXPECT_NEAR(sliding.X, alone.X, 1) << "across";
    EXPECT_NEAR(sliding.Y, alone.Y, 1) << "down";
    EXPECT_NEAR(sliding.Width, alone.Width, 1);
}

// A tap on a standing plate opens the rewards tab, wherever it stands in the stack, on its face near its cut corner
// too.
TEST_F(AchievementsTest, ATapOnAStandingPlateOpensTheRewardsTab) {
    DismissPopups();
    const struct {
        Vector2Int Size;
        int Plate;
        Vector2 At;  // share of the plate's width and height from its lower left
    } cases[] = {{{450, 974}, 0, {0.5f, 0.5f}}, {{750, 1000}, 1, {0.5f, 0.5f}}, {{450, 974}, 1, {0.1f, 0.85f}}};
    for (const auto& [size, index, at] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", plate " << index + 1);
        Screen::SetWindowSize(size.x, size.y);
        PendOnly({"achievement_flawless", "achievement_golden_tiles", "achievement_months"});
        Plates().ShowAchievementPlates();
        Do("wait 1.1");
        const auto standing = ShownPlates();
        ASSERT_GT(standing.Count(), index);
        const Rect rect = standing[index]->Self().WorldRect();
        const Vector2 point = rect.Min + rect.Size * at;
        Do(Format("tap {0} {1}", static_cast<int>(point.x), static_cast<int>(static_cast<float>(size.y) - point.y)));
        Do("wait 0.5");
        ASSERT_EQ(Substate(), "RewardsState");
        Press("TabMainButton/Gallery");
        Do("wait 1");
        DismissPopups();
    }
}

// A flight that sets off while plates stand, such as a popup's reward, has them make way: they fly up and out before
// the coins reach the counter, instead of letting the coins pass over them on their way into the bar.
TEST_F(AchievementsTest, StandingPlatesMakeWayForAFlightThatSetsOffUnderThem) {
    PendOnly(std::vector<std::string>{"achievement_golden_tiles", "achievement_flawless"});
    const auto top = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
    ASSERT_TRUE(top && top->CoinsView);
    Plates().ShowAchievementPlates();
    Do("wait 1");
    const auto standing = ShownPlates();
    ASSERT_EQ(standing.Count(), 2);
    ASSERT_TRUE(standing[0]->Self().WorldRect().Overlaps(top->RoomBelow())) << "they stand in sight";

    const Promise<> flight = Container::Current()->Resolve<CoinsAnimationController>()->AnimateCoins(
        30, Screen::Size() * 0.5f, true, false, true);
    // Each fades the once: none comes back into sight on its way out, as it did under a second fade.
    std::vector<float> faded(standing.Count(), 1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        Do("wait 0.0167");
        for (int i = 0; i < standing.Count(); ++i) {
            if (!standing[i] || !standing[i]->IsLifted()) continue;
            const float alpha = standing[i]->Self().Get<CanvasGroup>()->Alpha;
            EXPECT_LE(alpha, faded[i] + 0.001f) << "frame " << frame << ": plate " << i << " grew back in sight";
            faded[i] = std::min(faded[i], alpha);
        }
    }
    ASSERT_FALSE(flight.IsResolved());
    const float screenTop = static_cast<float>(Screen::Size().y);
    for (int frames = 0; frames < 600 && !flight.IsResolved(); ++frames) {
        for (const auto& plate : ShownPlates()) {
            ASSERT_GE(plate->Self().WorldRect().Min.y, screenTop)
                << "a plate still stands while coins fly to the bar, after " << frames << " frames";
        }
        Do("wait 0.0167");
    }
    ASSERT_TRUE(flight.IsResolved());
    Do("wait 1");
    EXPECT_TRUE(ShownPlates().IsEmpty()) << "the plates have gone";
}

// A popup that comes while the plates fly out for coins has them gone at once, not standing whole again under its dim
// while their fade runs out.
TEST_F(AchievementsTest, APopupThatComesAsPlatesFlyOutForCoinsHasThemGoneAtOnce) {
    PendOnly(std::vector<std::string>{"achievement_golden_tiles", "achievement_flawless"});
    Plates().ShowAchievementPlates();
    Do("wait 1");
    const auto standing = ShownPlates();
    ASSERT_EQ(standing.Count(), 2);
    const Promise<> flight = Container::Current()->Resolve<CoinsAnimationController>()->AnimateCoins(
        30, Screen::Size() * 0.5f, true, false, true);
    Do("wait 0.05");
    Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>()->LiftViews(
        true);
    for (int frame = 0; frame < 12; ++frame) {
        Driver().RunFrames(1);
        for (int i = 0; i < standing.Count(); ++i) {
            if (!standing[i] || !standing[i]->Self().ActiveInHierarchy()) continue;
            EXPECT_LE(standing[i]->Self().Get<CanvasGroup>()->Alpha, 0.01f)
                << "frame " << frame << ": plate " << i << " stands under the popup";
        }
    }
    for (int frames = 0; frames < 600 && !flight.IsResolved(); ++frames) Driver().RunFrames(1);
}

TEST_F(AchievementsTest, APlatesTitleKeepsTheTailsOfItsLettersClearOfItsBar) {
    PendOnly("achievement_golden_tiles");  // "Gold digger": a g in the title
    Plates().ShowAchievementPlates();
    Do("wait 1");
    const auto shown = ShownPlates();
    ASSERT_EQ(shown.Count(), 1);
    Handle<Label> title;
    for (const auto& label : shown[0]->Self().GetAllInChildren<Label>()) {
        if (label->Text() == Localization::Translate("achievements.golden_tiles.name")) title = label;
    }
    const auto bars = shown[0]->Self().GetAllInChildren<Kit::ProgressBar>();
    ASSERT_TRUE(title && bars.Count() == 1);
    // The glyphs as they are drawn, in world units, which grow upwards: the lowest is the tail of the g.
    DrawList list;
    list.Reset(Screen::Width(), Screen::Height());
    list.SetView({});
    title->Draw(list, 1);
    float lowest = DrawList::Unseen;
    for (const DrawList::Vertex& vertex : list.Vertices()) lowest = std::min(lowest, vertex.Position.y);
    const Rect bar = bars[0]->Self().WorldRect();
    EXPECT_GT(lowest, bar.Max().y) << "the title's letters end above the bar";
}

TEST_F(AchievementsTest, APlateLeavesByFlyingUpAndIsNeverSeenHalfFadedOverTheScreen) {
    PendOnly("achievement_golden_tiles");
    Plates().ShowAchievementPlates();
    const auto shown = ShownPlates();
    ASSERT_EQ(shown.Count(), 1);
    const Handle<AchievementPlateView> plate = shown[0];
    // As it is seen: every fade within the plate counts, its own and any over its card.
    const auto seen = [&plate] {
        float alpha = 1;
        for (const auto& group : plate->Self().GetAllInChildren<CanvasGroup>()) alpha *= group->Alpha;
        return alpha;
    };
    constexpr float Height = AchievementPlateView::Height;
    int faded = 0;
    bool whole = false;
    for (int frame = 0; frame < 240 && plate->Self().ActiveInHierarchy() && (!whole || seen() > 0); ++frame) {
        Do("wait 0.0167");
        // How much of the plate is still below the top of the screen, where what it covers would show through.
        const float below = std::clamp(Height * 0.5f - plate->Self().AnchoredPosition().y, 0.0f, Height);
        // Coming in it may be faint while little of it is out; once seen whole, it fades only nearly out of sight.
        whole = whole || seen() > 0.999f;
        if (whole && seen() < 0.75f) {
            ++faded;
            EXPECT_LT(below, Height * 0.25f) << "at alpha " << seen();
        }
    }
    EXPECT_GT(faded, 0) << "the plate faded out";
}

TEST_F(AchievementsTest, TheTabScrollsJustFarEnoughToShowTheFirstClaimWhole) {
    ClaimNothing();
    Progress("achievement_months") =
        AchievementProgress{.CompletedStages = 1, .LastClaimedRewards = -1, .IsInitialized = true};
    DismissPopups();
    Press("TabMainButton/Rewards");
    Do("wait 1");
    const Json screen = Do("screen");
    const auto claim = std::ranges::find_if(
        screen["buttons"], [](const Json& button) { return button["name"] == "AchievementItemView/Claim"; });
    ASSERT_NE(claim, screen["buttons"].end()) << "the last card is in view";
    int tabs = 0;
    for (const Json& button : screen["buttons"]) {
        if (button["name"].get<std::string>().starts_with("TabMainButton/")) tabs = button["y"];
    }
    ASSERT_GT(tabs, 0);
    EXPECT_GT((*claim)["y"].get<int>(), tabs * 3 / 4) << "near the foot of the list: no further than needed";
}

// A card's medal takes over half its width, and one not won yet is drawn whole in greys rather than see-through. The
// info mark and the gift in its top corners stand clear of it, and its name and count of it too; the info mark is one
// ring, not a ring round a ring.
TEST_F(AchievementsTest, ACardsMedalReadsLargeAndWholeClearOfItsCornersAndTexts) {
    ClaimNothing();
    DismissPopups();
    Press("TabMainButton/Rewards");
    Do("wait 1");
    int cards = 0;
    for (const Handle<AchievementItemView>& card : Node::World().GetAllInChildren<AchievementItemView>()) {
        if (!card->Self().ActiveInHierarchy()) continue;
        ++cards;
        const Rect medal = card->Self().Find("Medal")->WorldRect();
        EXPECT_GT(medal.Width(), card->Self().WorldRect().Width() * 0.5f);
        const Handle<Image> art = card->Self().Find("Medal")->Get<Image>();
        EXPECT_GE(art->Color.A, 0.9f) << "a medal drawn see-through";
        int rings = 0;
        for (const Handle<Image>& shape : card->Self().Find("Info")->GetAllInChildren<Image>()) {
            rings += shape->Self().ActiveInHierarchy() && shape->Color.A > 0 ? 1 : 0;
        }
        EXPECT_LE(rings, 2) << "the mark and its rim";
        // The marks in the corners, whose touches reach wider.
        for (const char* corner : {"Rim", "GiftIcon"}) {
            EXPECT_FALSE(medal.Overlaps(card->Self().Find(corner)->WorldRect())) << corner;
        }
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && !label->Text().empty()) {
                EXPECT_FALSE(medal.Overlaps(label->Self().WorldRect())) << label->Text();
            }
        }
    }
    EXPECT_GT(cards, 0);
}

// A long name wraps onto a second line that still ends above the card's Claim button, on a phone and a wide window,
// in every language, and never below the look's smallest text.
TEST_F(AchievementsTest, ACardsNameEndsAboveItsClaimButtonInEveryLanguage) {
    for (const auto& [id, progress] : Model().AchievementsProgress) {
        *progress = AchievementProgress{.CompletedStages = 1, .LastClaimedRewards = -1, .IsInitialized = true};
    }
    DismissPopups();
    Press("TabMainButton/Rewards");
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            Do("wait 0.5");
            int claimable = 0;
            for (const Handle<AchievementItemView>& card : Node::World().GetAllInChildren<AchievementItemView>()) {
                const Handle<Node> claim = card->Self().Find("Claim");
                if (!card->Self().ActiveInHierarchy() || !claim->ActiveInHierarchy()) continue;
                ++claimable;
                const Rect name = card->Self().Find("Name")->WorldRect();
                const std::string& text = card->Self().Find("Name")->Get<Label>()->Text();
                EXPECT_GE(name.Min.y, claim->WorldRect().Max().y) << text;
                // Off the card's sides by the room that the words of a card keep.
                const Rect whole = card->Self().WorldRect();
                const float unit = whole.Width() / card->Self().Width();
                EXPECT_GE(std::min(name.Min.x - whole.Min.x, whole.Max().x - name.Max().x), 30 * unit) << text;
            }
            EXPECT_GT(claimable, 0);
            const Json answer = Do("cramped");
            for (const Json& label : answer["cramped"]) {
                EXPECT_FALSE(std::string(label["name"]).starts_with("AchievementItemView")) << label.dump();
            }
        }
    }
    Localization::SetLanguage("English");
}

// A gift's bubble hangs under a gift near the top of the list, and stands above one near its foot rather than reach
// down onto the menu's bar.
TEST_F(AchievementsTest, AGiftsBubbleOpensWhereItHasRoomAndNeverOverTheMenusBar) {
    ClaimNothing();
    DismissPopups();
    Press("TabMainButton/Rewards");
    Do("wait 1");
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BottomPanelView>();
    ASSERT_TRUE(bar);
    const Rect screen = bar->Self().WorldRect();
    const float barTop = screen.Min.y + bar->GetBottomHeight() * screen.Height() / bar->Self().Height();
    std::vector<Json> gifts;
    const Json answer = Do("screen");
    for (const Json& button : answer["buttons"]) {
        if (button["name"] == "AchievementItemView/Gift") gifts.push_back(button);
    }
    ASSERT_GE(gifts.size(), 6u);
    std::ranges::sort(gifts, {}, [](const Json& gift) { return gift["y"].get<int>(); });
    for (const bool atFoot : {false, true}) {
        const Json& gift = atFoot ? gifts.back() : gifts.front();
        const int y = gift["y"];
        Do(Format("tap {0} {1}", gift["x"].get<int>(), y));
        Do("wait 1");
        Handle<CalendarGiftInfoView> bubble;
        for (const auto& each : Node::World().GetAllInChildren<CalendarGiftInfoView>()) {
            if (each->Opened && each->Self().ActiveInHierarchy()) bubble = each;
        }
        ASSERT_TRUE(bubble) << "tapped at " << y;
        const Rect shown = bubble->Self().Find("Body")->WorldRect();
        EXPECT_GT(shown.Min.y, barTop) << "clear of the bar, tapped at " << y;
        const float giftY = Engine::Screen::Height() - static_cast<float>(y);
        EXPECT_EQ(shown.Center().y > giftY, atFoot) << "below a gift at the top, above one at the foot";
        Do("tap 10 600");
        Do("wait 1");
    }
}

TEST_F(AchievementsTest, AWonBadgeIsKeptOnceAndToldOfOnTheBadgesTab) {
    auto& currency = *Container::Current()->Resolve<CurrencyProcessor>();
    for (int i = 0; i < 2; ++i) {
        const auto badge = New<BadgeReward>("league_gold");
        badge->SetPlace("test");
        currency.Add(badge);
    }
    Do("wait 1");
    ASSERT_EQ(Model().GainedBadges.Count(), 1);
    EXPECT_TRUE(Model().HasUnseenBadges);

    DismissPopups();
    Press("TabMainButton/Rewards");
    Press("BadgesButtonView/Badges");
    EXPECT_FALSE(Model().HasUnseenBadges);
    Press("EventBadgeItemView/Badge");
    EXPECT_TRUE(Shows("EventBadgeItemPopupView"));
    Press("EventBadgeItemPopupView/Close");
    Do("wait 1");
    EXPECT_FALSE(Shows("EventBadgeItemPopupView"));
    EXPECT_EQ(Model().GainedBadges.Count(), 1);
}

// The empty badges lead to the gallery, where the events are, and the cups' hint to the calendar.
TEST_F(AchievementsTest, TheRewardsTabsWaysOnLeadToTheEventsAndTheCalendar) {
    DismissPopups();
    for (const auto& [tab, way, substate] :
         {std::tuple{"Badges", "GoToEvents", "GalleryState"}, std::tuple{"Cups", "GoToCalendar", "CalendarState"}}) {
        SCOPED_TRACE(way);
        Press("TabMainButton/Rewards");
        Press(Format("BadgesButtonView/{0}", tab));
        Press(Format("RewardsView/{0}", way));
        Do("wait 1");
        EXPECT_EQ(Do("screen")["substate"], substate);
    }
}

TEST_F(AchievementsTest, AWonBadgeIsNamedAfterItsAsset) {
    auto& assets = *Container::Current()->Resolve<AssetProvider>();
    Ref<Badge> asset;
    assets.Load<Badge>("league_gold").Then(nullptr, [&](const Ref<Badge>& loaded) { asset = loaded; });
    Do("wait 1");
    ASSERT_TRUE(asset);
    asset->id = "gold";  // an asset may name an id of its own
    Driver().TakeEvents();
    const auto badge = New<BadgeReward>("league_gold");
    badge->SetPlace("test");
    Container::Current()->Resolve<CurrencyProcessor>()->Add(badge);
    Do("wait 1");
    ASSERT_EQ(Model().GainedBadges.Count(), 1);
    EXPECT_EQ(Model().GainedBadges.First().BadgeName, "league_gold");
    std::vector<std::string> names;
    for (const Json& event : Driver().TakeEvents()) {
        if (event["name"] == "event_patch_received") names.push_back(event["params"]["patch_name"]);
    }
    EXPECT_EQ(names, std::vector<std::string>{"league_gold"});
}

TEST_F(AchievementsTest, AMonthWithEveryDayDoneShowsItsCupWhole) {
    // The baked calendar runs from a little before the bake onwards.
    Relaunch(static_cast<double>(std::time(nullptr) - *Options.Now));
    auto& calendar = *Container::Current()->Resolve<CalendarLevelsProvider>();
    const DateTime month = calendar.GetClosestDate(calendar.NowDate());
    ASSERT_NE(month, DateTime()) << "the shipped calendar has this month";
    for (const std::string& level : calendar.GetMonthLevels(month)) calendar.CompleteLevel(level);
    const MonthCompleteData progress = calendar.GetMonthProgress(month);
    ASSERT_GT(progress.Total, 0);
    EXPECT_EQ(progress.Completed, progress.Total);

    DismissPopups();
    Press("TabMainButton/Rewards");
    Press("BadgesButtonView/Cups");
    const Json texts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(texts, Json("Done!")), texts.end());
    Press("DailyCupItemView/Cup");
    Do("wait 1");
    EXPECT_EQ(Do("screen")["substate"], "CalendarState") << "a cup opens its month";
}

// Each list of the rewards tab opens on a card that counts what is won of it: the medals' stages finished of all there
// are, the cups of the months shown so far whose every day is done, and the badges won of all the game's badges.
TEST_F(AchievementsTest, EachListOfTheRewardsTabOpensOnACountOfWhatIsWon) {
    Relaunch(static_cast<double>(std::time(nullptr) - *Options.Now));
    auto& calendar = *Container::Current()->Resolve<CalendarLevelsProvider>();
    const DateTime month = calendar.GetClosestDate(calendar.NowDate());
    ASSERT_NE(month, DateTime());
    for (const std::string& level : calendar.GetMonthLevels(month)) calendar.CompleteLevel(level);
    const auto badge = New<BadgeReward>("league_gold");
    badge->SetPlace("test");
    Container::Current()->Resolve<CurrencyProcessor>()->Add(badge);
    const auto& assets = *Container::Current()->Resolve<GameAssets>();
    int stages = 0;
    for (const std::string& id : Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig->Achievements) {
        if (const auto data = assets.Achievements.GetOr(id)) stages += data->Stages.Count();
    }
    for (const auto& [id, progress] : Model().AchievementsProgress) {
        progress->CompletedStages = id == "achievement_golden_tiles" ? 2 : 0;
        progress->LastClaimedRewards = progress->CompletedStages - 1;
    }
    Do("wait 1");

    DismissPopups();
    Press("TabMainButton/Rewards");
    const auto tab = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<RewardsView>();
    ASSERT_TRUE(tab);
    std::map<std::string, Handle<Kit::Tally>> tallies;
    for (const auto& tally : tab->Self().GetAllInChildren<Kit::Tally>()) tallies[tally->Caption->Term()] = tally;
    const auto counted = [&](const std::string& term) {
        const Handle<Kit::Tally> tally = tallies[term];
        if (!tally) return std::string("none");
        return tally->Bar->Self().ActiveSelf() ? tally->Bar->Caption->Text() : tally->Count->Text();
    };
    EXPECT_EQ(counted("rewards_tab.medals_won"), Format("2 / {0}", stages));
    // The cards under it mark the same medals: each a pip for every medal it holds, gold for the ones won.
    std::pair<int, int> marked;
    for (const auto& card : tab->Self().GetAllInChildren<AchievementItemView>()) {
        if (!card->Self().ActiveInHierarchy()) continue;
        const auto [won, medals] = card->MedalsMarked();
        marked.first += won;
        marked.second += medals;
    }
    EXPECT_EQ(marked, std::pair(2, stages));
    int cups = 0;
    for (const auto& cup : tab->Self().GetAllInChildren<DailyCupItemView>()) cups += cup->Self().ActiveSelf();
    ASSERT_GT(cups, 0);
    EXPECT_EQ(counted("rewards_tab.cups_won"), Format("1 / {0}", cups));
    EXPECT_EQ(counted("rewards_tab.badges_won"), Format("1 / {0}", AssetFiles::KeysWithLabel("Badge").Count()));
}

TEST_F(AchievementsTest, TournamentsCountFromTheThirdPlaceUpAndTreasuresOneByOne) {
    const auto total = [this](const std::string& id) {
        return Progress(id).CompletedStages * 1000 + Progress(id).Progress;
    };
    const std::string tournaments = "achievement_tournaments";
    const int platform = static_cast<int>(PlatformAchievementType::CompleteTournament);
    const int reported = Model().PlatformAchievementProgress[platform];
    const int before = total(tournaments);
    TournamentEvent::OnEndTournament().Raise(4);
    EXPECT_EQ(total(tournaments), before);
    TournamentEvent::OnEndTournament().Raise(3);
    EXPECT_NE(total(tournaments), before);
    EXPECT_EQ(Model().PlatformAchievementProgress[platform], reported + 1);

    const std::string treasures = "achievement_treasures";
    const int found = Progress(treasures).Progress;
    DiggingEvent::OnTreasureRevealed().Raise();
    EXPECT_EQ(Progress(treasures).Progress, found + 1);
}

}  // namespace
