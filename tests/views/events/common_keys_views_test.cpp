#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "events/event_theme.h"
#include "foundation/pools/object_pool.h"
#include "support/ui_test.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/keys/common_keys_event_main_view.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/events/keys/key_lock_views.h"
#include "views/events/keys/restore_keys_button_view.h"

namespace Code {
namespace {

using CommonKeysViewsTest = UiTest;

// The keys' plus grows to a finger's touch and shrinks away to nothing, and takes no tap while it grows or while a key
// sets off.
TEST_F(CommonKeysViewsTest, TheKeysPlusGrowsToATouchAndShrinksAwayAndIgnoresTapsWhileItMoves) {
    const auto slot = Kit::Group(Root, "PlusSlot").Size(CommonKeysKeysPanelView::PlusRoom);
    const auto button = Kit::View<RestoreKeysButtonView>(slot);
    int clicks = 0;
    button->OnClick.Connect(nullptr, [&] { ++clicks; });
    const Handle<Node> face = button->Self().Find("RestoreKey");

    button->SlideIn();
    Loop::Run(0.2f);
    Tap(face);
    Loop::Run(0.5f);
    const Rect shown = face->WorldRect();
    Tap(face);
    EXPECT_EQ(clicks, 1);

    const Handle<Node> target = Kit::Group(Root, "Slot").Size(40);
    button->AnimateKeyFlyTo(target);
    Loop::Run(0.1f);
    Tap(face);
    Loop::Run(0.3f);
    Tap(face);
    EXPECT_EQ(clicks, 2);

    const float unit = Root->WorldRect().Width() / Root->Width();
    EXPECT_NEAR(shown.Width(), CommonKeysKeysPanelView::PlusRoom * unit, 0.5f);
    EXPECT_NEAR(shown.Height(), CommonKeysKeysPanelView::PlusRoom * unit, 0.5f);

    button->SlideOut();
    Loop::Run(0.5f);
    EXPECT_NEAR(face->WorldRect().Width(), 0, 0.5f);
}

// The plus calls again a few seconds after a key has come, in real time, whatever the game's clock does meanwhile.
TEST_F(CommonKeysViewsTest, TheKeysPlusPulsesAgainAfterSomeSecondsOfRealTime) {
    const auto button = Kit::View<RestoreKeysButtonView>(Root);
    const Handle<Node> face = button->Self().Find("Face");
    Engine::Time::SetScale(0);
    button->StartPulseDelayed();
    Loop::Run(4.5f);
    EXPECT_FLOAT_EQ(face->LocalScale().x, 1) << "not yet";
    Loop::Run(1);
    EXPECT_GT(face->LocalScale().x, 1.01f);
    Engine::Time::SetScale(1);
}

// A last row with one card is as deep as a full one, so the lock below never covers it.
// The keys' pill gives the keys held over the cost of the way on, green once they pay it, however many more are held.
TEST_F(CommonKeysViewsTest, TheKeysPillGivesTheKeysHeldOverTheCost) {
    const auto window = Kit::View<CommonKeysEventMainView>(Root);
    window->Enable();
    const Handle<Label> caption = window->Self().Find("Keys")->GetInChildren<Label>();
    ASSERT_TRUE(caption);
    struct Case {
        int Keys;
        const char* Shown;
    };
    for (const Case& each : {Case{0, "0/8"}, Case{5, "5/8"}, Case{8, "8/8"}, Case{9, "9/8"}, Case{30, "30/8"}}) {
        window->SetKeys(each.Keys, 8);
        EXPECT_EQ(caption->Text(), each.Shown) << each.Keys;
    }
    window->Self().Destroy();
}

// The line that says how to play stands whole under the timer, at its full size in every language, and above the list.
TEST_F(CommonKeysViewsTest, TheHintStandsClearOfTheTimerAtItsFullSizeInEveryLanguage) {
    const auto window = Kit::View<CommonKeysEventMainView>(Root);
    window->Enable();
    const Handle<Node> hint = window->Self().Find("Hint");
    const Handle<Node> timer = window->Self().Find("Timer");
    const Handle<Node> list = window->Self().Find("List");
    ASSERT_TRUE(hint && timer && list);
    const Handle<Label> label = hint->GetInChildren<Label>();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        Loop::Frame();
        EXPECT_NEAR(label->FittedFontSize(), label->FontSize, 0.1f) << language << ": " << label->Text();
        EXPECT_LE(label->PreferredHeight(), hint->Height()) << language;
        EXPECT_LT(hint->WorldRect().Max().y, timer->WorldRect().Min.y) << language;
        EXPECT_GE(hint->WorldRect().Min.y, list->WorldRect().Max().y - 1) << language;
    }
    Localization::SetLanguage("English");
    window->Self().Destroy();
}

TEST_F(CommonKeysViewsTest, TheLockLiesBelowEveryCardOfTheList) {
    for (const int cards : {1, 2, 3, 5}) {
        SCOPED_TRACE(cards);
        const auto window = Kit::View<CommonKeysEventMainView>(Root);
        window->Enable();
        List<Handle<CommonKeysEventItemView>> items;
        for (int i = 0; i < cards; ++i) items.Add(window->SpawnLevelItem());
        window->RebuildScroll();
        KeyLockView& lock = Template<CommonKeyChestView>::Default().Instantiate(window->Self());
        window->Append(lock);
        Loop::Frame();

        const float lockTop = lock.Self().WorldRect().Max().y;
        for (const auto& item : items) EXPECT_GT(item->Self().WorldRect().Min.y, lockTop);
        for (const auto& item : window->Clear()) ObjectPool::Recycle(item->Self());
        lock.Self().Destroy();
        window->Self().Destroy();
    }
}

// A first stage of four levels leaves the way on, and the gift it opens, in sight on the list's first screen, clear of
// where the list fades out, however short the window; the line that says how to play stands above the list. Scrolled to
// its end, the list shows the whole lock above its fade.
TEST_F(CommonKeysViewsTest, TheLocksButtonShowsBelowAFirstStageOfFourOnEveryWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<CommonKeysEventMainView>(root);
        window->Enable();
        for (int i = 0; i < 4; ++i) window->SpawnLevelItem();
        window->RebuildScroll();
        KeyLockView& lock = Template<CommonKeyLockedView>::Default().Instantiate(window->Self());
        window->Append(lock);
        window->SetScrollPosition(0);
        Loop::Frame();
        Layout::Refresh(*root);

        const Rect view = window->Self().GetInChildren<ScrollRect>()->Self().WorldRect();
        const float unit = root->WorldRect().Height() / root->Height();
        for (const Handle<Node>& shown : {lock.ButtonRect, lock.GiftRect}) {
            EXPECT_GE(shown->WorldRect().Min.y, view.Min.y + CommonKeysEventMainView::ListFootFade * unit)
                << shown->Name;
        }
        const Handle<Label> hint = window->Self().Find("Hint")->GetInChildren<Label>();
        EXPECT_EQ(hint->Text(), Localization::Translate("keys_event.hint"));
        EXPECT_GE(hint->Self().WorldRect().Min.y, view.Max().y - 0.5f);
        window->SetScrollPosition(1e6f);
        Loop::Frame();
        EXPECT_GE(lock.Self().WorldRect().Min.y, view.Min.y + CommonKeysEventMainView::ListFootFade * unit - 0.5f);
        for (const auto& item : window->Clear()) ObjectPool::Recycle(item->Self());
        lock.Self().Destroy();
        window->Self().Destroy();
    });
}

// A lock reads as the stage to come: below its way on stand that stage's first two levels, in the list's columns where
// they go on once it opens, drawn over the cover rather than under it, and a tap on them falls on the cover.
TEST_F(CommonKeysViewsTest, ALockShowsTheLevelsItHoldsBackBelowItsWayOn) {
    const auto window = Kit::View<CommonKeysEventMainView>(Root);
    window->Enable();
    List<Handle<CommonKeysEventItemView>> items;
    for (int i = 0; i < 2; ++i) items.Add(window->SpawnLevelItem());
    window->RebuildScroll();
    auto& lock = Template<CommonKeyLockedView>::Default().Instantiate(window->Self());
    window->Append(lock);
    window->SetScrollPosition(1e6f);
    Loop::Frame();
    Layout::Refresh(*Root);

    const Rect cover = lock.Self().WorldRect();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Node& level = lock.Levels[i]->Self();
        const Rect card = level.WorldRect();
        EXPECT_TRUE(cover.Contains(card.Min) && cover.Contains(card.Max())) << "whole on the cover";
        EXPECT_LT(card.Max().y, lock.ButtonRect->WorldRect().Min.y) << "below the way on";
        EXPECT_NEAR(card.Center().x, items[i]->Self().WorldRect().Center().x, 0.5f) << "in its column";
        const Handle<Node> touched = EventSystem::Raycast(ScreenSpace::CenterOf(level));
        ASSERT_TRUE(touched);
        EXPECT_EQ(touched->Parent(), &lock.Self()) << "the tap falls on the cover, not on a card";
        EXPECT_GT(level.SiblingIndex(), touched->SiblingIndex()) << "the card is drawn over the cover";
    }
    for (const auto& item : window->Clear()) ObjectPool::Recycle(item->Self());
    lock.Self().Destroy();
    window->Self().Destroy();
}

// A lock that opens fades away as it sets off on its swing and is gone half a second later, before it lands; the
// whole opening takes a second and a half.
TEST_F(CommonKeysViewsTest, AnOpeningLockFadesOutAsItSwingsOff) {
    auto& lock = Template<CommonKeyLockedView>::Default().Instantiate(Root);
    const Handle<Image> padlock = lock.LockRect->Get<Image>();
    const Promise<> opened = lock.Hide();
    Loop::Run(0.25f);
    EXPECT_LT(padlock->Color.A, 0.9f) << "fading from the start";
    Loop::Run(0.27f);
    EXPECT_NEAR(padlock->Color.A, 0, 0.01f) << "gone after half a second";
    const Vector2 gone = lock.LockRect->AnchoredPosition();
    Loop::Run(0.1f);
    EXPECT_NE(lock.LockRect->AnchoredPosition(), gone) << "while it still swings";
    Loop::Run(0.95f);
    EXPECT_FALSE(opened.IsPending());
    lock.Self().Destroy();
}

// Short of keys, a lock's button and the chest's are greyed as any price out of reach is; enough keys light them.
TEST_F(CommonKeysViewsTest, AnUnlockButtonIsGreyedUntilTheKeysSuffice) {
    KeyLockView& lock = Template<CommonKeyLockedView>::Default().Instantiate(Root);
    KeyLockView& chest = Template<CommonKeyChestView>::Default().Instantiate(Root);
    for (KeyLockView* view : {&lock, &chest}) {
        const Handle<Kit::PushButton> button = view->ButtonRect->Get<Kit::PushButton>();
        for (const auto& [keys, tone] :
             {std::pair{0, Theme::Muted}, {3, Theme::Muted}, {8, Theme::Green}, {9, Theme::Green}}) {
            view->Setup({}, 8, keys);
            EXPECT_EQ(button->Face->Color, tone.Face) << keys << " of 8 keys";
            EXPECT_EQ(button->Lip->Color, tone.Lip) << keys << " of 8 keys";
            EXPECT_TRUE(button->Interactable) << "a tap tells what is missing";
        }
    }
}

// A greyed button still reads on every keys event's colours: from the plate's top to its foot its face stands apart
// from the plate behind it, by its hue where not by its lightness, and its caption reads on its face as on any greyed
// button.
TEST_F(CommonKeysViewsTest, AGreyedUnlockButtonReadsOnEveryKeysEventsColours) {
    const auto colour = [](const Json& hex) {
        return Color::Hex(std::stoi(hex.get<std::string>().substr(1), nullptr, 16));
    };
    int themes = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const Json event = Json::parse(AssetFiles::Read(key));
        if (event.at("$type") != "CommonKeysEventData" || !event.contains("Theme")) continue;
        ++themes;
        const Json& theme = event.at("Theme");
        EventTheme look;
        look.TopGradient = colour(theme.at("TopGradient"));
        look.BottomGradient = colour(theme.at("BottomGradient"));
        KeyLockView& lock = Template<CommonKeyLockedView>::Default().Instantiate(Root);
        lock.Setup(look, 8, 0);
        const Handle<Kit::PushButton> button = lock.ButtonRect->Get<Kit::PushButton>();
        const Handle<Image> plate = lock.Self().GetInChildren<Image>();
        const Color face = button->Face->Color;
        EXPECT_EQ(face.A, 1) << key << ": a shade laid over the plate would take on the plate's colour";
        for (const Color ground : {look.TopGradient, look.BottomGradient}) {
            const Color seen = Lerp(Theme::White, ground, plate->Color.A);
            const float apart = std::hypot(face.R - seen.R, face.G - seen.G, face.B - seen.B);
            EXPECT_TRUE(ContrastRatio(face, seen) >= 2 || apart >= 0.4f) << key;
        }
        EXPECT_GE(ContrastRatio(face, button->Caption->Color), ContrastRatio(Theme::Muted.Face, Theme::Muted.Text))
            << key;
    }
    EXPECT_GT(themes, 0);
}

TEST_F(CommonKeysViewsTest, TheChestsButtonFollowsALanguageChosenWhileItShows) {
    Localization::AddTerms("en", {{"keys_event.unlock", "Unlock"}});
    Localization::AddTerms("de", {{"keys_event.unlock", "Öffnen"}});
    KeyLockView& chest = Template<CommonKeyChestView>::Default().Instantiate(Root);
    chest.Setup({}, 8, 3);
    const Handle<Label> caption = chest.ButtonRect->GetInChildren<Label>();
    EXPECT_THAT(caption->Text(), testing::AllOf(testing::StartsWith("Unlock "),
                                                testing::EndsWith(TextSpriteIds::Amount(TextSpriteID::Key, 8))));

    Localization::SetLanguage("German");
    EXPECT_THAT(caption->Text(), testing::AllOf(testing::StartsWith("Öffnen "),
                                                testing::EndsWith(TextSpriteIds::Amount(TextSpriteID::Key, 8))));
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
