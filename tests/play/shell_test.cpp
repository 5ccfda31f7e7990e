#include <gmock/gmock.h>

#include "content/assets/handle_data.h"
#include "content/configs/audio_config.h"
#include "content/configs/configs_provider.h"
#include "drive/level_launcher.h"
#include "engine/audio/audio_source.h"
#include "engine/core/date_time.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "foundation/injection/container.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/stand_in.h"
#include "play/play_test.h"
#include "ui/audio/background_audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"
#include "ui/popups/download_view.h"
#include "ui/popups/rate_us_view_controller.h"
#include "ui/settings/settings_language_view.h"
#include "ui/settings/settings_view.h"
#include "ui/settings/settings_view_controller.h"
#include "ui/settings/slider_view.h"

namespace Code {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The game, just past its loading screen.
class ShellTest : public PlayTest {
protected:
    // The tests resolve controllers from the container and look for windows at once, so the
    // loading has to be over before a test body runs.
    void SetUp() override { Drive::FinishLoading(Driver()); }

    // Asks the current container on each call. After Restart() call it again rather than keep a
    // reference from before, which belongs to the session that ended.
    template <class T>
    static T& Get() {
        // The result is dereferenced unchecked, so T must be something that the container can
        // resolve.
        return *Container::Current()->Resolve<T>();
    }

    // Vibrations are flushed first so that the log holds what the last frames asked for. A file
    // that cannot be read gives an empty string, so "" stands both for no file and for an empty
    // one.
    static std::string Recorded(const char* file) {
        Platform::Device::FlushVibrations();
        return Platform::Files::Read(Platform::StandIn::File(file)).value_or("");
    }

    // Searches the whole scene for sources that are playing at this moment into the mixer group of
    // that name. The answer is a snapshot: call it again after frames have run.
    static List<Handle<AudioSource>> Playing(std::string_view group) {
        return Node::World().GetAllInChildren<AudioSource>().Where(
            [group](Handle<AudioSource> source) { return source->IsPlaying() && source->OutputGroup->Name == group; });
    }

    // The half second after the press lets a window that it opens or closes finish moving, so the
    // next line can look at the screen or press again.
    void Press(const std::string& button) {
        Do("press " + button);
        Do("wait 0.5");
    }

    // Fits the parts of the screen's description that are plain lists of strings, "texts" and
    // "windows". The entries of "buttons" are objects, so tests that need those read the
    // description themselves.
    std::vector<std::string> OnScreen(const char* what) { return Do("screen")[what]; }

    // Opens the window through its controller rather than by a button, so it works whatever screen
    // the game stands on.
    void OpenSettings() {
        Get<SettingsViewController>().ShowView(SettingsEnterType::Game);
        Do("wait 0.5");
    }
};

// Four successes, a mistake and a success give five digits for six calls: 1, 2, 3, then back to 2,
// nothing for the mistake, and 1 again as the combo starts over.
TEST_F(ShellTest, TheComboClimbsCirclesItsTopAndFallsOnAMistake) {
    AudioConfig& config = *Get<ConfigsProvider>().AudioConfig;
    // With three sounds left, the fourth success in a row is already past the top, which keeps the
    // sequence short.
    config.SuccessArrowComboSounds.Resize(3);
    // Counted from one: past the third sound the combo goes on from the second, not from the
    // first.
    config.ComboSoundsStartRepeatNumber = 2;

    std::string steps;
    for (const bool isSuccess : {true, true, true, true, false, true}) {
        // Lets the sound before this one run out. The loop below adds a digit for each source that
        // still plays, so an overlap would write the old step twice.
        Do("wait 3");
        Get<AudioController>().PlayFieldComboSound(isSuccess, false, false);
        Driver().RunFrames(5);
        // The last character of the clip's key is the number of its step. A call that plays
        // nothing adds no character.
        for (const auto& source : Playing("sfx")) steps += source->Clip->Key.back();
    }
    EXPECT_EQ(steps, "12321");
}

// Repeated starts must not stack sources on one another, and the end of a track must lead to the
// next one in the list, still on a single source.
TEST_F(ShellTest, OneTrackOfMusicPlaysHoweverOftenItIsRestarted) {
    auto& music = Get<BackgroundAudioController>();
    // Two clips with known keys replace the configured music, so that the order in which they play
    // can be told.
    Get<ConfigsProvider>().AudioConfig->BackgroundGameplayMusic = {{"sound/stage_win"}, {"sound/fireworks"}};
    music.Initialize();
    for (int restart = 0; restart < 3; ++restart) music.TryInitGameplayMusic();
    Driver().RunFrames(5);
    // An assertion that stops the test, since the next line takes the first element of the list.
    ASSERT_EQ(Playing("gameplay music").Count(), 1);
    const Ref<AudioClip> first = Playing("gameplay music")[0]->Clip;
    EXPECT_EQ(first->Key, "sound/stage_win");

    // Length is in seconds and the driver runs 60 frames a second: a clip of 2.5 s makes 150
    // frames. The 10 more cover the fraction that the cast cuts off and the change of track.
    Driver().RunFrames(static_cast<int>(first->Length * 60) + 10);
    ASSERT_EQ(Playing("gameplay music").Count(), 1);
    EXPECT_EQ(Playing("gameplay music")[0]->Clip->Key, "sound/fireworks");
}

// Requests made between two frames are gathered. Three light ones leave a single entry, and the
// heavy one is logged after the light one although it was asked for first.
TEST_F(ShellTest, AFrameVibratesOnceForEachStrength) {
    using enum HapticType;
    for (const HapticType type : {Heavy, Light, Light, Light}) HapticsController::PlayHaptic(type);
    Driver().RunFrames(2);
    EXPECT_EQ(Recorded("vibration.log"), "20 ms at 50\n80 ms at 255\n");
}

// The switch is looked at twice: when a request is made, which drops it if vibration is off, and
// when waiting requests are played, which holds them back until it is on again.
TEST_F(ShellTest, VibrationSwitchedOffDropsNewRequestsAndKeepsAWaitingOne) {
    auto& haptics = Get<HapticsController>();
    HapticsController::PlayHaptic(HapticType::Medium);
    // The medium request is already waiting here, and the heavy one below comes while vibration is
    // off. That difference decides which of them is played in the end.
    haptics.SwitchHapticActive();
    HapticsController::PlayHaptic(HapticType::Heavy);
    Driver().RunFrames(2);
    EXPECT_EQ(Recorded("vibration.log"), "");

    haptics.SwitchHapticActive();
    Driver().RunFrames(2);
    // Only the medium vibration comes out. The heavy one was dropped when asked for, not put off.
    EXPECT_EQ(Recorded("vibration.log"), "40 ms at 90\n");
}

// Turns off sounds, vibration and notifications but leaves the music on, then checks the pictures
// beside the switches, and after a restart the effects themselves.
TEST_F(ShellTest, TheSwitchesTakeEffectAndOutliveARestart) {
    // Shows first that leaving the game schedules a notification and coming back clears it.
    // Without this the empty file at the end of the test would prove nothing.
    Do("focus off");
    EXPECT_THAT(Recorded("notifications.jsonl"), HasSubstr("Hearts refilled"));
    Do("focus on");
    EXPECT_EQ(Recorded("notifications.jsonl"), "");

    OpenSettings();
    // Takes a pointer to one of the view's slider fields and finds the picture beside it, a node
    // named "Glyph" under the slider's parent. The view is looked up on each call.
    const auto glyph = [](Handle<SliderView> SettingsView::* slider) {
        const Handle<SettingsView> view = Node::World().GetAllInChildren<SettingsView>().First();
        return ((*view).*slider)->Self().Parent()->Find("Glyph")->Get<Image>();
    };
    EXPECT_EQ(glyph(&SettingsView::SoundSlider)->Sprite.Key(), "glyph/speaker-high-fill");
    // Taken while vibration is still on, as the measure for later: the vibration picture must
    // differ from it once switched off, and the untouched music picture must still equal it.
    const Color on = glyph(&SettingsView::VibrationSlider)->Color;
    for (const char* name : {"Sound", "Vibration", "Notifications"}) Press(std::string("SliderView/") + name);
    EXPECT_EQ(glyph(&SettingsView::SoundSlider)->Sprite.Key(), "glyph/speaker-slash-fill")
        << "the speaker says that sounds are off";
    EXPECT_EQ(glyph(&SettingsView::NotifSlider)->Sprite.Key(), "glyph/bell-slash-fill");
    EXPECT_NE(glyph(&SettingsView::VibrationSlider)->Color, on) << "a switch that is off pales its picture";
    EXPECT_EQ(glyph(&SettingsView::MusicSlider)->Color, on);
    // From here on the switches can only be off because their state was saved and read again by
    // the new session.
    Restart();
    Do("wait 5");

    Get<AudioController>().PlaySfxClip(SoundType::StageWin);
    HapticsController::PlayHaptic(HapticType::Heavy);
    Driver().RunFrames(5);
    // With sounds off the clip still plays, at no volume. So a source is there to index, and it is
    // the gain that tells the switch's state.
    EXPECT_EQ(Playing("sfx")[0]->Gain(), 0);
    EXPECT_TRUE(Get<AudioController>().MusicEnabled());
    EXPECT_EQ(Recorded("vibration.log"), "");
    Do("focus off");
    EXPECT_EQ(Recorded("notifications.jsonl"), "");
}

// The settings stay open under the windows they open, which take their place over the one dim as a popup over another
// does, and come back when those close.
TEST_F(ShellTest, TheSettingsStayOpenWhileAnErrandRuns) {
    auto& settings = Get<SettingsViewController>();
    OpenSettings();
    // Counted with the settings alone on screen, so that a second dim laid by a window above them
    // would show as a higher number.
    const int settingsDims = ShownDims();
    Press("SettingsView/Support");
    EXPECT_THAT(Platform::Desktop::LastOpenedUrl(), HasSubstr("?subject=Plimsor.%20Support.&body=%0A%0A"));

    Press("SettingsView/Consent");
    EXPECT_EQ(ShownDims(), settingsDims) << "one dim, under the privacy window";
    EXPECT_THAT(OnScreen("texts"), Not(Contains("Settings")));
    // A close that reaches the settings while the privacy window stands over them must not take
    // effect, or there would be nothing to come back to.
    settings.OnCloseClick();
    EXPECT_TRUE(settings.IsSettingsOpened());
    Press("Accept");
    EXPECT_EQ(ShownDims(), settingsDims);
    EXPECT_THAT(OnScreen("texts"), Contains("Settings"));
    // Come only to read it, the player leaves it by its cross.
    Press("SettingsView/Consent");
    // The same window was left by its Accept button above. Both ways out have to bring the
    // settings back.
    Press("GDPRWindowController/Close");
    EXPECT_THAT(OnScreen("texts"), Contains("Settings"));

    Press("SettingsView/SignIn");
    EXPECT_THAT(OnScreen("texts"), Not(Contains("Sign in")));
    Press("SettingsView/Close");
    EXPECT_THAT(OnScreen("windows"), Not(Contains("SettingsView")));
    // Opened again, with the sign-in's notice long gone, the settings still say the player is signed in.
    OpenSettings();
    EXPECT_THAT(OnScreen("texts"), Contains("Signed in"));
    EXPECT_THAT(OnScreen("texts"), Not(Contains("Sign in")));
}

// The help buttons share their row as one set: their words stand at one size in every language.
TEST_F(ShellTest, TheSettingsHelpButtonsWriteAtOneSize) {
    OpenSettings();
    const auto views = Node::World().GetAllInChildren<SettingsView>();
    ASSERT_FALSE(views.IsEmpty());
    // As in a region that asks for both privacy choices: the row at its most crowded.
    views[0]->ToggleGdpr(true);
    views[0]->ToggleCMP(true);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // The captions are fitted anew after a change of language, so frames must run before their
        // sizes are read.
        Driver().RunFrames(2);
        std::vector<float> sizes;
        for (const auto& button : views[0]->Self().GetAllInChildren<Kit::PushButton>()) {
            const std::string& name = button->Self().Name;
            // Told apart by node name, since the captions change with the language.
            const bool help = name == "Support" || name == "Consent" || name == "Privacy" || name == "Terms";
            if (help && button->Self().ActiveInHierarchy()) sizes.push_back(button->Caption->FittedFontSize());
        }
        // One size would equal itself, so at least two are needed for the comparison to mean
        // anything, and an empty list would leave the iterators below with nothing to point at.
        ASSERT_GE(sizes.size(), 2u) << language;
        EXPECT_FLOAT_EQ(*std::ranges::min_element(sizes), *std::ranges::max_element(sizes)) << language;
    }
    Localization::SetLanguage("English");
}

// A tap on support, on the id or on sign-in says in the window what it set going, and a sign-in that fails says so.
TEST_F(ShellTest, TheSettingsSayWhatTheirButtonsDid) {
    // Takes the first text on screen that ends with a full stop, since notices are whole sentences
    // and the window's other texts are not. Gives an empty string when there is none.
    const auto notice = [this] {
        const std::vector<std::string> texts = OnScreen("texts");
        const auto said = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with('.'); });
        return said == texts.end() ? std::string() : *said;
    };
    // The popup keeps its size and place as a notice comes: its close button and the ID stay where they were.
    const auto corners = [this] {
        std::vector<std::pair<float, float>> places;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            const std::string name = button["name"];
            if (name == "SettingsView/Close" || name == "SettingsView/UserId")
                places.emplace_back(button["x"], button["y"]);
        }
        return places;
    };
    OpenSettings();
    EXPECT_EQ(notice(), "");
    // The places are compared exactly later on, so the window must have come fully to rest before
    // they are taken.
    Do("wait 1");
    const auto still = corners();
    ASSERT_EQ(still.size(), 2u);
    Press("SettingsView/Support");
    EXPECT_EQ(notice(), "An email with your game's details opens in your mail app.");
    EXPECT_EQ(corners(), still);
    {
        // The note hangs under the card, clear of its lip, and clear of the tab bar under it.
        const Handle<SettingsView> view = Node::World().GetAllInChildren<SettingsView>().First();
        // Finds the label by the very text that the screen reports, falling back to a null handle,
        // which the assertion below catches.
        const Handle<Label> said = view->Self().GetAllInChildren<Label>().FindOr(
            [&](const Handle<Label>& label) { return label->Text() == notice(); }, Handle<Label>());
        const Handle<Node> card = view->Self().Find("Panel");
        const auto bars = Node::World().GetAllInChildren<BottomPanelView>();
        ASSERT_TRUE(said && card && !bars.IsEmpty());
        const Rect note = said->Self().Parent()->WorldRect(), under = card->WorldRect();
        // World size of one layout unit, to bring the theme's measures to the scale of the
        // rectangles. A card 600 units high that covers 900 in the world gives 1.5, so a gap of 10
        // units becomes 15.
        const float units = under.Height() / card->Height();
        // The lip is the card's foot: a note a mere gap below it would read as a strip of the card.
        EXPECT_LE(note.Max().y, under.Min.y - (Theme::Lip + Theme::Gap) * units + 0.5f)
            << "the note stands against the card's lip";
        const Node& bar = bars.First()->Self();
        // The y axis points up, so the bar's visible top is its lower edge plus its own height,
        // scaled to the world.
        const float barTop = bar.WorldRect().Min.y + bars.First()->GetBottomHeight() * units;
        EXPECT_GE(note.Min.y, barTop) << "the note runs under the tab bar";
    }
    Press("SettingsView/Language");
    Press("SettingsLanguageView/Close");
    EXPECT_EQ(notice(), "") << "the trip into the languages leaves the notice behind";
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // Pressed again in each language to bring up a note written in that language.
        Press("SettingsView/Support");
        EXPECT_EQ(Do("cramped")["cramped"], Json::array()) << "the note reads whole in " << language;
    }
    Localization::SetLanguage("English");
    Press("SettingsView/UserId");
    EXPECT_EQ(notice(), "ID copied.");
    EXPECT_EQ(corners(), still);

    // The failed attempt must leave the "Sign in" button in place, so that the same press can
    // succeed once the network is back.
    Do("network off");
    Press("SettingsView/SignIn");
    EXPECT_EQ(notice(), "Couldn't sign in. Check your connection and try again.");
    EXPECT_THAT(OnScreen("texts"), Contains("Sign in"));
    Do("network on");
    Press("SettingsView/SignIn");
    EXPECT_EQ(notice(), "Signed in. Your progress is saved in your account.");

    Press("SettingsView/Close");
    OpenSettings();
    EXPECT_EQ(notice(), "") << "a new opening starts quiet";
}

// A close that is interrupted by a new opening still has to settle its promise and raise its exit
// once, or whoever waits for it would wait on, while the window itself stays.
TEST_F(ShellTest, SettingsReopenedWhileLeavingStayOpenAndTheCloseStillFinishes) {
    auto& settings = Get<SettingsViewController>();
    OpenSettings();
    const auto closed = Promise<>::Pending();
    settings.SetShowingPromise(closed);
    int exits = 0;
    const auto onExit = settings.OnExit.Connect(nullptr, [&exits] { ++exits; });

    settings.OnCloseClick();
    // Two frames are enough for the closing to begin but not to end, so the call below comes while
    // the window is leaving.
    Driver().RunFrames(2);
    settings.ShowView(SettingsEnterType::Game);
    Do("wait 0.5");
    EXPECT_FALSE(closed.IsPending());
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(OnScreen("windows"), Contains("SettingsView"));

    Press("SettingsView/Close");
    EXPECT_THAT(OnScreen("windows"), Not(Contains("SettingsView")));
    // One exit for the interrupted close and one for this full one: neither is lost or counted
    // twice.
    EXPECT_EQ(exits, 2);
}

// The current language is the one button that cannot be pressed. A choice moves that mark to
// another button and leaves the window open.
TEST_F(ShellTest, TheLanguageWindowHasOneButtonALanguageAndStaysOpenOnAChoice) {
    // Each open language button as its caption, with a star where it cannot be pressed.
    const auto buttons = [] {
        std::vector<std::string> shown;
        for (const Handle<LanguageSelectButton>& language : Node::World().GetAllInChildren<LanguageSelectButton>()) {
            if (!language->Self().ActiveInHierarchy()) continue;
            const Handle<Kit::PushButton> button = language->Self().GetAllInChildren<Kit::PushButton>().First();
            shown.push_back(button->Caption->Text() + (button->Interactable ? "" : "*"));
        }
        // Sorted so that the lists of two openings can be compared whatever order the scene gives
        // the buttons in.
        std::ranges::sort(shown);
        return shown;
    };
    OpenSettings();
    Press("SettingsView/Language");
    const std::vector<std::string> first = buttons();
    ASSERT_EQ(first.size(), Localization::Languages().size());
    EXPECT_EQ(std::ranges::count_if(first, [](const std::string& name) { return name.ends_with("*"); }), 1);
    EXPECT_THAT(first, Contains("English*"));

    Press("SettingsLanguageView/Close");
    Press("SettingsView/Language");
    // A second opening must neither add buttons to those of the first nor lose any.
    EXPECT_EQ(buttons(), first);

    // Raises the click of the button found by its caption, which is the language's own name for
    // itself, "Deutsch", while the localization knows it as "German".
    for (const Handle<Kit::PushButton>& button : Node::World().GetAllInChildren<Kit::PushButton>()) {
        if (button->Self().ActiveInHierarchy() && button->Caption && button->Caption->Text() == "Deutsch")
            button->OnClick.Raise();
    }
    Do("wait 0.5");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_THAT(buttons(), Contains("Deutsch*"));
    EXPECT_THAT(buttons(), Contains("English"));
    EXPECT_THAT(OnScreen("windows"), Contains("SettingsLanguageView"));
    Localization::SetLanguage("English");
}

// The language list opens over the settings and takes their place: one panel over one dim, with no settings title or
// close button showing around it, and closing it brings the settings back as they were.
TEST_F(ShellTest, ThePopupOverAnotherTakesItsPlaceUntilItCloses) {
    const std::string settings = Localization::Translate("settings.title");
    OpenSettings();
    // Makes sure that the title was there to begin with, so that its absence under the language
    // list means something.
    ASSERT_THAT(OnScreen("texts"), Contains(settings));
    Press("SettingsView/Language");
    EXPECT_THAT(OnScreen("texts"), Not(Contains(settings)));
    EXPECT_THAT(OnScreen("texts"), Contains("Deutsch"));
    Press("SettingsLanguageView/Close");
    Do("wait 0.5");
    EXPECT_THAT(OnScreen("texts"), Contains(settings));
    EXPECT_THAT(OnScreen("windows"), Contains("SettingsView"));
}

TEST_F(ShellTest, OnlyAGoodRatingOpensTheStore) {
    // Opens the popup, presses the given buttons in order and expects the popup's promise to be
    // resolved by the last one, so each list has to end with a button that closes it.
    const auto ask = [&](const List<std::string>& buttons) {
        const auto answer = Get<RateUsViewController>().ShowPopup(WindowShowPosition::WinScreenAfterAnimations);
        Do("wait 0.5");
        for (const std::string& button : buttons) Press("RateUsView/" + button);
        EXPECT_TRUE(answer.IsResolved());
    };
    // Stars alone do not count: without "Rate" the record stays as it was.
    ask({"Star5", "Close"});
    EXPECT_EQ(Do("record")["record"]["RateUsPressed"], false);
    // The last star pressed is the one that counts. Three after five is noted as a rating but
    // opens no store, while four, below, does.
    ask({"Star5", "Star3", "Rate"});
    EXPECT_EQ(Do("record")["record"]["RateUsPressed"], true);
    EXPECT_EQ(Platform::Desktop::LastOpenedUrl(), "");
    ask({"Star4", "Rate"});
    EXPECT_EQ(Platform::Desktop::LastOpenedUrl(), "market://details?id=org.plimsor.app");

    // Left without any answer. The back key must be used up by this popup and not also bring up
    // the window that asks about quitting.
    const auto unrated = Get<RateUsViewController>().ShowPopup(WindowShowPosition::WinScreenAfterAnimations);
    Do("wait 0.5");
    Do("back");
    EXPECT_TRUE(unrated.IsResolved()) << "the back key closes it";
    EXPECT_THAT(OnScreen("windows"), Not(Contains("ExitView")));
}

// Runs twice: first with a build that is merely behind the recommended one, then with one below
// the minimum, whose window has no way round it.
TEST_F(ShellTest, AnOldBuildIsAskedToUpdateAndAnUnsupportedOneMust) {
    // A player well into the game, whom the day's invitations greet while the update window is up.
    Do("prepare 30");
    for (const bool canClose : {true, false}) {
        // 99999 stands above the running build. As the recommended build it asks for an update in
        // both passes, and as the minimum, in the second pass, it makes the update compulsory,
        // where "0" shuts out no build.
        const Json builds{{"recommended_build_android", "99999"},
                          {"minimum_supported_build_android", canClose ? "0" : "99999"}};
        // Written before the restart, since the new session is the one that has to see these
        // values.
        ASSERT_TRUE(Platform::Files::WriteAtomically(Platform::StandIn::File("remote_config.json"), builds.dump()));
        Restart(SecondsPerDay);
        Do("wait 8");
        const auto windows = OnScreen("windows");
        const auto invitation =
            std::ranges::find_if(windows, [](std::string_view name) { return name.ends_with("EventPopupView"); });
        // Without an invitation under the update window the checks on what is covered would have
        // nothing to look at.
        ASSERT_NE(invitation, windows.end());
        std::vector<std::string> reachable;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) reachable.push_back(button["name"]);
        EXPECT_THAT(reachable, Each(StartsWith("UpdateWindow/")));
        // One the player cannot put off says that the game needs it to go on.
        const std::string said =
            Localization::Translate(canClose ? "update.description" : "update.critical.description");
        const std::string unsaid =
            Localization::Translate(canClose ? "update.critical.description" : "update.description");
        EXPECT_THAT(OnScreen("texts"), testing::AllOf(Contains(said), Not(Contains(unsaid))));

        // The back key closes an update the player may put off, and leaves a critical one, and what is under it, be.
        Do("back");
        Do("wait 1");
        // Value() turns the matcher into a plain bool, so one line covers both passes: the window
        // has gone if it may be closed and still stands if not.
        EXPECT_EQ(testing::Value(OnScreen("windows"), Contains("UpdateWindow")), !canClose);
        EXPECT_THAT(OnScreen("windows"), Contains(*invitation));
        // Try() is used because the press is expected to be refused in the second pass, where the
        // update window still covers the invitation.
        EXPECT_EQ(Try("press " + *invitation + "/Play")["ok"], canClose);
    }
}

// Covers the window's two phases: progress averaged over its handles, then a result that stays
// until the player confirms it.
TEST_F(ShellTest, TheDownloadWindowAveragesItsDownloadsAndWaitsForOk) {
    auto& download = Get<DownloadView>();
    const List<Ref<IHandleData>> handles{New<IHandleData>(New<Operation>()), New<IHandleData>(New<Operation>())};
    // The average of 0.5 and 0.1 is 0.3, which the window must show as 30%.
    handles[0]->Handle->PercentComplete = 0.5f;
    handles[1]->Handle->PercentComplete = 0.1f;
    download.ShowDownload();
    download.SetHandles(handles);
    Do("wait 0.5");
    EXPECT_THAT(OnScreen("texts"), Contains("Downloading 30%"));

    const Promise<> downloaded = download.WaitForDownload();
    handles[0]->Handle->Finish();
    // An operation that ends with an error counts as ended too, so the wait resolves although one
    // of the two failed.
    handles[1]->Handle->Finish("No connection");
    Do("wait 0.1");
    EXPECT_TRUE(downloaded.IsResolved());

    download.InitClose();
    const Promise<> closed = download.WaitForClose();
    // Ending the downloads does not close the window by itself. This promise stays pending until
    // the Ok button is pressed.
    EXPECT_TRUE(closed.IsPending());
    Press("DownloadWindow/Ok");
    EXPECT_TRUE(closed.IsResolved());
}

}  // namespace

}  // namespace Code
