#include "engine/tween/tween.h"
#include "events/pass/pass_event_data.h"
#include "foundation/pools/object_pool.h"
#include "support/ui_test.h"
#include "ui/kit/lives.h"
#include "views/events/pass/pass_event_card_view.h"
#include "views/events/pass/pass_event_item_view.h"
#include "views/events/pass/pass_event_main_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/events/travel/beach_event_views.h"
#include "views/events/travel/event_energy_panel_view.h"
#include "views/events/travel/travel_level_view.h"
#include "views/level/hud/heart_half_shield_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/lose/event_energy_main_view.h"

namespace Code {
namespace {

using PassTravelViewsTest = UiTest;

bool Shown(const Behaviour& view, std::string_view name) {
    const Handle<Node> node = view.Self().Find(name);
    return node && node->ActiveSelf();
}

/// The scale of a unit's bolt, the part of it that swells as it is lost and hops as it is kept.
float BoltScale(const EventEnergyItemView& unit) {
    for (const Handle<Image>& image : unit.Self().GetAllInChildren<Image>()) {
        if (image->Sprite.Key() == Lives::Picture(LivesKind::Energy)) return image->Self().LocalScale().x;
    }
    ADD_FAILURE() << "the unit has no bolt";
    return 0;
}

bool ShowsText(const Node& node, std::string_view text) {
    if (!node.ActiveInHierarchy()) return false;
    if (const auto label = node.Get<Label>(); label && label->Text() == text) return true;
    return std::ranges::any_of(node.Children(), [text](const Node* child) { return ShowsText(*child, text); });
}

TEST_F(PassTravelViewsTest, TheProgressBarCountsThroughEveryStagePassed) {
    PassEventData data;
    for (const int points : {10, 20, 30}) data.Stages.Add({.PointsToOpen = points});
    const auto window = Kit::View<PassEventMainView>(Root);
    window->Enable();

    bool done = false;
    window->Setup(data, 0, 10, 4, 0, 4).Then(nullptr, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(ShowsText(window->Self(), "4/10"));

    done = false;
    window->Setup(data, 2, 30, 6, 0, 2).Then(nullptr, [&done] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(ShowsText(window->Self(), "2/10"));
    Loop::Run(1.3f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(ShowsText(window->Self(), "1"));
    Loop::Run(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(ShowsText(window->Self(), "2"));
    EXPECT_TRUE(ShowsText(window->Self(), "6/30"));
}

// The gift of a stage to claim rides inside the card's button, at its left end before the caption, in its colour: it
// covers neither the button's edge nor the picture's decorations beside it, and the caption keeps its full size, clear
// of the gift, in every language.
TEST_F(PassTravelViewsTest, TheCardsGiftStaysOnItsButtonClearOfTheCaption) {
    const std::string language = Localization::CurrentLanguage();
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto card = Kit::View<PassEventCardView>(root);
        const Kit::PushButton& button = *card->Self().Find("Play")->Get<Kit::PushButton>();
        const Label& caption = *button.Caption;
        const Color face = button.Face->Color;
        for (const std::string& shown : Localization::Languages()) {
            Localization::SetLanguage(shown);
            for (const bool isDefault : {false, true}) {
                SCOPED_TRACE(testing::Message() << shown << (isDefault ? "" : " with the gift"));
                card->SetupButton(isDefault, "pass_event.open");
                Loop::Run(0.1f);
                Layout::Refresh(*root);
                const Node& gift = *card->Self().Find("Gift");
                EXPECT_EQ(gift.ActiveSelf(), !isDefault);
                EXPECT_EQ(button.Face->Color, face) << "the gift leaves the card's button in its colour";
                EXPECT_NEAR(caption.FittedFontSize(), caption.FontSize, 0.5f) << caption.Text() << " keeps its size";
                if (isDefault) continue;
                const Rect face = button.Face->Self().WorldRect(), giftRect = gift.WorldRect();
                EXPECT_TRUE(face.Contains(giftRect.Min) && face.Contains(giftRect.Max())) << "inside the button";
                // The caption's letters stand centred on its rectangle, clear of the gift.
                const Rect local = caption.Self().LocalRect(), world = caption.Self().WorldRect();
                const float letters = std::min(local.Width(), caption.PreferredWidth()) * world.Width() / local.Width();
                EXPECT_LE(giftRect.Max().x, world.Center().x - letters / 2) << caption.Text();
            }
        }
        card->Self().Destroy();
    });
    Localization::SetLanguage(language);
}

TEST_F(PassTravelViewsTest, AStageRowShowsWhatIsLeftToTake) {
    const auto row = Kit::View<PassEventItemView>(Root);
    const Color& plate = row->Self().Find("Card")->Get<Kit::Plate>()->Face->Color;
    row->Setup(0, false, false, false, 1000);
    EXPECT_NE(plate, Theme::White) << "a stage not reached yet stands on a greyed plate";
    EXPECT_FALSE(Shown(*row, "Claim"));
    EXPECT_FALSE(Shown(*row, "Check"));
    EXPECT_TRUE(Shown(*row, "Lock")) << "a stage not reached yet says so where its button will be";
    row->SetPointsToOpen(7);
    EXPECT_TRUE(ShowsText(row->Self(), Localization::TranslateCount("pass_event.tiles_to_go", 7)))
        << "and in words how many golden tiles it still needs";
    EXPECT_NE(Localization::TranslateCount("pass_event.tiles_to_go", 7), "pass_event.tiles_to_go.other");
    row->SetAdRewardState(false);
    EXPECT_FALSE(Shown(*row, "Lock")) << "nor does the lock lie under an advert's button";

    row->Setup(3, true, false, true, 1000);
    EXPECT_EQ(plate, Theme::White) << "and a reached one on white, in the same row as it comes back from its pool";
    EXPECT_TRUE(Shown(*row, "Claim"));
    EXPECT_FALSE(Shown(*row, "Lock"));
    EXPECT_FALSE(Shown(*row, "Line"));

    // Claimed, with the advert's extra still to take: the advert button stands where the check would.
    row->SetClaimed();
    row->SetAdRewardState(false);
    EXPECT_TRUE(row->HasAdButton());
    EXPECT_TRUE(row->AdButton->Self().ActiveSelf());
    EXPECT_FALSE(Shown(*row, "Check"));
    row->SetAdRewardState(true);
    EXPECT_FALSE(row->HasAdButton());
    EXPECT_FALSE(row->AdButton->Self().ActiveSelf());
    EXPECT_TRUE(Shown(*row, "Check"));
}

// The bonus tag rides the card's top edge, but never rises out of its own row into the card above, however tightly a
// track fitted to a short window packs its rows. Nor does it come down onto the claim under it: in the shortest rows
// (228 on the shortest window) the claim steps down, still a whole touch target above the card's lip.
TEST_F(PassTravelViewsTest, TheBonusTagStaysClearOfTheRowAboveAndOfTheClaim) {
    const auto row = Kit::View<PassEventItemView>(Root);
    row->Setup(2, true, false, false, 1000);
    row->ShowBonusTag(true);
    constexpr float Tightest = PassEventRewardItemView::Size + PassEventItemView::LeastCardMargins;
    for (const float height : {Tightest, 228.0f, 244.0f, PassEventItemView::Height, 310.0f}) {
        SCOPED_TRACE(height);
        row->SetHeight(height);
        Layout::Refresh(*Root);
        const Rect space = row->Self().WorldRect(), card = row->Self().Find("Card")->WorldRect();
        const Rect tag = row->Self().Find("Bonus")->WorldRect();
        const Rect claim = row->Self().Find("Claim")->WorldRect();
        EXPECT_GE(tag.Min.y, space.Min.y);
        EXPECT_LE(tag.Max().y, space.Max().y) << "out of its row, towards the card above";
        const auto crosses = [&](float edge) { return tag.Min.y < edge && edge < tag.Max().y; };
        EXPECT_TRUE(crosses(card.Min.y) || crosses(card.Max().y)) << "it sits across the card's edge";
        EXPECT_FALSE(tag.Overlaps(claim)) << "over the claim";
        EXPECT_GE(claim.Height(), Theme::TouchSize);
        EXPECT_TRUE(card.Contains(claim.Min) && card.Contains(claim.Max())) << "the claim leaves its card";
    }
    // Once the tag has gone, the claim stands in the middle of its card again.
    row->ShowBonusTag(false);
    Layout::Refresh(*Root);
    const Rect card = row->Self().Find("Card")->WorldRect(), claim = row->Self().Find("Claim")->WorldRect();
    EXPECT_NEAR(claim.Center().y, card.Center().y, 0.5f);
}

TEST_F(PassTravelViewsTest, AFlyingRewardPictureGoesBackToItsPoolWhenItArrives) {
    const auto home = Kit::Group(Root, "Home").Size(200).At(0, -600);
    const auto flying = ObjectPool::CreatePoolAndSpawn<PassEventRewardItemView>(home);
    bool arrived = false;
    flying->FlyReward({500, 2000}, {1, 1}, 0.5f, Root, home).Then(nullptr, [&arrived] { arrived = true; });
    Loop::Run(0.5f);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(flying->Self().ActiveSelf());
    Loop::Run(0.7f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(flying->Self().ActiveSelf()) << "a picture that has reached its counter does not stay there";
    EXPECT_EQ(home->ChildCount(), 0) << "nor does it come back to the row it flew from";
}

TEST_F(PassTravelViewsTest, TheWinButtonShowsItsSecondTerm) {
    const auto button = Kit::View<PassEventWinButtonView>(Root);
    button->Setup(Sprite("emoji/star"), "pass_event.pass", "pass_event.get");
    const Handle<Label> caption = button->Self().GetInChildren<Label>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->Text(), "Open");
}

TEST_F(PassTravelViewsTest, TheEnergyPanelIgnoresUnitsItDoesNotHave) {
    const auto panel = Kit::View<EventEnergyPanelView>(Root);
    panel->SpawnHearts(0, 5);
    for (const int index : {-1, 5}) {
        bool resolved = false;
        panel->Take(index).Then(nullptr, [&resolved] { resolved = true; });
        EXPECT_TRUE(resolved) << index;
    }
    panel->Dispose();
    bool resolved = false;
    panel->AnimateShieldActivate().Then(nullptr, [&resolved] { resolved = true; });
    EXPECT_TRUE(resolved);
}

// A unit taken over again by the next level, while the last one's loss or hop of it still plays, starts whole and
// still: nothing of that play scales it or empties it afterwards.
TEST_F(PassTravelViewsTest, AUnitSpawnedAgainMidLossOrHopStandsFullAndStill) {
    const auto panel = Kit::View<EventEnergyPanelView>(Root);
    panel->SpawnHearts(3, 3);
    const List<Handle<EventEnergyItemView>> units = panel->Self().GetAllInChildren<EventEnergyItemView>();
    // The last unit's loss, and a free mistake right after it that hops the two held.
    panel->Take(2);
    Loop::Run(0.1f);
    panel->Take(2);
    Loop::Run(0.1f);
    ASSERT_GT(BoltScale(*units[0]), 1.01f) << "caught mid-hop";
    ASSERT_GT(BoltScale(*units[2]), 1.01f) << "caught mid-loss";
    panel->Dispose();
    panel->SpawnHearts(3, 3);
    const List<Handle<EventEnergyItemView>> again = panel->Self().GetAllInChildren<EventEnergyItemView>();
    ASSERT_EQ(again.Count(), 3);
    for (const Handle<EventEnergyItemView>& unit : again) ASSERT_TRUE(units.Contains(unit)) << "the pool's own units";
    for (int frame = 0; frame < 60; ++frame) {
        Loop::Frame();
        for (int unit = 0; unit < 3; ++unit) ASSERT_FLOAT_EQ(BoltScale(*again[unit]), 1) << unit << " at " << frame;
    }
    for (const Handle<EventEnergyItemView>& unit : again) EXPECT_TRUE(unit->IsFull());
    panel->Dispose();
}

// A unit asked for again in the moments after its loss, by a mistake that costs nothing, is not spent a second time:
// it stays empty and still while the units still held hop.
TEST_F(PassTravelViewsTest, AUnitAskedForAgainAfterItsLossStaysSpentWhileTheOthersHop) {
    const auto panel = Kit::View<EventEnergyPanelView>(Root);
    panel->SpawnHearts(3, 3);
    const List<Handle<EventEnergyItemView>> units = panel->Self().GetAllInChildren<EventEnergyItemView>();
    ASSERT_EQ(units.Count(), 3);
    const auto watch = [&](float seconds, List<float>& highest) {
        highest = {0, 0, 0};
        for (float time = 0; time < seconds; time += 1 / 60.0f) {
            Loop::Frame();
            for (int unit = 0; unit < 3; ++unit) highest[unit] = std::max(highest[unit], BoltScale(*units[unit]));
        }
    };
    List<float> highest;
    panel->Take(2);
    watch(0.1f, highest);
    EXPECT_GT(highest[2], 1.05f) << "the first loss is played";
    // Asked for again while its loss still plays, and once it has ended.
    for (const float wait : {0.0f, 1.0f}) {
        SCOPED_TRACE(wait);
        watch(wait, highest);
        panel->Take(2);
        watch(0.6f, highest);
        EXPECT_FALSE(units[2]->IsFull());
        if (wait > 0) EXPECT_FLOAT_EQ(highest[2], 1) << "the spent unit is not lost again";
        for (int held = 0; held < 2; ++held) {
            EXPECT_TRUE(units[held]->IsFull());
            EXPECT_GT(highest[held], 1.05f) << held << " shows it is kept";
            EXPECT_FLOAT_EQ(BoltScale(*units[held]), 1) << held;
        }
    }
    panel->Dispose();
}

// The life shield stands over the first unit of energy as it does over the first heart, in the same picture, and
// breaks there in the same two halves when it saves a mistake: a plain disc read as one unit being special.
TEST_F(PassTravelViewsTest, TheLifeShieldOverTheEnergyIsTheHeartsShield) {
    const auto shown = [](const Node& node) {
        HashSet<std::string> found;
        for (const Handle<Image>& image : node.GetAllInChildren<Image>()) {
            if (image->Sprite && image->IsActiveAndEnabled()) found.Add(image->Sprite.Key());
        }
        return found;
    };
    const auto hearts = Kit::View<HeartsBarView>(Root);
    hearts->SpawnHearts(3, 3);
    const auto energy = Kit::View<EventEnergyPanelView>(Root);
    energy->SpawnHearts(3, 3);
    const HashSet<std::string> unshielded = shown(energy->Self());
    hearts->AnimateShieldActivate();
    energy->AnimateShieldActivate();
    Loop::Run(1);

    const HashSet<std::string> heartShield = shown(hearts->Self());
    const HashSet<std::string> energyShield = shown(energy->Self());
    int shields = 0;
    for (const std::string& key : heartShield) {
        if (!key.starts_with("ui/")) continue;
        SCOPED_TRACE(key);
        ++shields;
        EXPECT_TRUE(energyShield.Contains(key));
        EXPECT_FALSE(unshielded.Contains(key));
    }
    EXPECT_GT(shields, 0);
    energy->AnimateHeartDefence();
    Loop::Frame();
    EXPECT_EQ(energy->Self().GetAllInChildren<HeartHalfShieldView>().Count(), 2);
    energy->Dispose();
    hearts->Dispose();
}

// The clock shows beside a time only: a full bar says so without one. While the bar shows its gift, a tag over it
// says that a free energy waits, and the line under the bar still counts down to the next energy.
TEST_F(PassTravelViewsTest, TheEnergyBarCountsDownWhileItIsShortEvenWithAGiftWhichItsTagNames) {
    const auto bar = Kit::View<EventEnergyMainView>(Root);
    bar->Setup(5, 5);
    const std::string next = Localization::Translate("event_energy.plus_one") + " 04:00";
    const struct {
        int Energy;
        bool Infinite;
        bool Gift;
        bool Clock;
        std::string Text;
    } cases[] = {{5, false, false, false, Localization::Translate("hearts.full")},
                 {3, false, false, true, next},
                 {0, false, false, true, next},
                 {3, false, true, true, next},
                 {0, false, true, true, next},
                 {5, true, false, true, "04:00"},
                 {3, true, true, true, "04:00"}};
    const std::string free = Localization::Translate("travel_energy.free");
    for (const auto& [energy, infinite, gift, clock, text] : cases) {
        SCOPED_TRACE(testing::Message() << energy << (infinite ? " infinite" : "") << (gift ? " gift" : ""));
        bar->UpdateButtonUI(gift, energy, 5);
        bar->UpdateTimerUI("04:00", energy, 5, infinite);
        const Handle<Node> timer = bar->Self().Find("Timer");
        EXPECT_EQ(Shown(*timer->Get<Kit::Plate>(), "Icon"), clock);
        EXPECT_TRUE(ShowsText(*timer, text));
        EXPECT_EQ(ShowsText(bar->Self(), free), gift) << "the gift's tag";
    }
    // The tag stands above the gift, clear of its bow.
    bar->UpdateButtonUI(true, 3, 5);
    Layout::Refresh(*Root);
    Handle<Node> gift;
    for (const Handle<Image>& image : bar->Self().GetAllInChildren<Image>())
        if (image->Sprite && image->Sprite.Key() == "emoji/wrapped-gift") gift = image->Self();
    ASSERT_TRUE(gift);
    Handle<Node> tag;
    for (const Handle<Label>& label : bar->Self().GetAllInChildren<Label>())
        if (label->Text() == free) tag = label->Self().Parent();
    ASSERT_TRUE(tag);
    EXPECT_GE(tag->WorldRect().Min.y, gift->WorldRect().Max().y - 1) << "the tag covers the gift's bow";
    bar->Dispose();
}

TEST_F(PassTravelViewsTest, BeachLevelsShowTheirStateAndItemsBlinkOut) {
    const auto level = Kit::View<BeachEventScrollLevelView>(Root);
    level->Setup(4, BeachEventMainViewLevelState::Current, false, true);
    EXPECT_FALSE(level->LineRect->ActiveSelf());
    EXPECT_EQ(level->CurrentCircleAlpha(), 1);
    level->SetState(BeachEventMainViewLevelState::Locked);
    EXPECT_TRUE(level->IsLockedShown());
    EXPECT_FALSE(level->IsPassedShown());
    EXPECT_EQ(level->CurrentCircleAlpha(), 0);

    const auto item = Kit::View<BeachEventItem>(Root);
    item->AnimateToggle(true, true);
    item->AnimateToggle(false, false);
    Loop::Run(1.5f);
    EXPECT_TRUE(item->Self().ActiveSelf());
    Loop::Run(1.5f);
    EXPECT_FALSE(item->Self().ActiveSelf());
    EXPECT_EQ(item->Alpha(), 0);
}

// The route to an island draws its dashes one after another at an even pace: halfway through, half of them show.
TEST_F(PassTravelViewsTest, ARoutesDashesComeOneAfterAnotherAtAnEvenPace) {
    auto& item = Template<TravelEventMainItemView>::Default().Instantiate(Root);
    item.SetIndex(1);
    item.SetDashesAlpha(0);
    List<Handle<Image>> dashes;
    for (Node* child : item.Self().Children())
        if (const auto dash = child->Get<Image>()) dashes.Add(dash);
    ASSERT_EQ(dashes.Count(), TravelEventMainItemView::DashCount);

    item.ShowDashLines(1);
    Loop::Run(0.5f);
    const int shown =
        static_cast<int>(std::ranges::count_if(dashes, [](const auto& dash) { return dash->Color.A > 0.9f; }));
    EXPECT_EQ(shown, TravelEventMainItemView::DashCount / 2);
    Loop::Run(0.55f);
    for (const auto& dash : dashes) EXPECT_FLOAT_EQ(dash->Color.A, 1);
    item.Self().Destroy();
}

}  // namespace
}  // namespace Code
