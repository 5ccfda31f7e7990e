#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "content/assets/downloaded_bundles_checker.h"
#include "drive/level_launcher.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/loop.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "platform/build_settings.h"
#include "play/play_test.h"
#include "sdks/consent/gdpr_window_controller.h"
#include "sdks/stand_ins/consent_form_view.h"
#include "states/game/required_bundles_downloader.h"
#include "ui/kit/frames.h"
#include "ui/popups/download_windows.h"
#include "ui/popups/no_internet_view.h"
#include "ui/splash/splash_view.h"

namespace {

class StartUpTest : public PlayTest {
protected:
    /// The names of the analytics events since the last call; for a technical event, its step.
    std::vector<std::string> TakeSteps() {
        std::vector<std::string> steps;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            steps.push_back(event["name"] == "technical" ? event["params"]["step_name"] : event["name"]);
        }
        return steps;
    }

    /// Whether the loading's bar shows its percentage.
    bool ShowsLoading() {
        const Json texts = Do("screen")["texts"];
        return std::ranges::any_of(texts,
                                   [](const Json& text) { return text.get<std::string>().starts_with("Loading"); });
    }

    /// How the answered welcome went: the frames after the answer at which it began to shrink and at which it had
    /// gone, and those of them that showed the data and ads form.
    struct WelcomeGoing {
        int Shrinking = -1;
        int Gone = -1;
        int WithForm = 0;
        /// The first frame in which the form had begun to grow in.
        int FormGrows = -1;
        /// Frames that showed neither window whole.
        int Bare = 0;
        /// The least width that it was seen at, against its whole width.
        float Smallest = 1;
        /// Whether it went as the form grew in over it, its card at once.
        bool GaveWay = false;
        /// Frames that showed the welcome's card and the form's together.
        int Both = 0;
        /// The alpha of the form's dim in each frame from the one in which it began to grow in.
        std::vector<float> FormDims;
        /// The least darkness of the screen from the answer until the welcome had gone.
        float Lightest = 1;
        /// Whether it went in the frame in which the splash handed over to the session, whose last picture, which the
        /// screen holds as the first screen comes and then fades out, shows it whole.
        bool InPicture = false;
    };

    static Code::Handle<Code::ConsentFormView> Form() {
        return Engine::Node::World().GetInChildren<Code::ConsentFormView>();
    }

    static float FormScale() { return Form()->Self().Find("Panel")->LocalScale().x; }

    static bool FormSeen() {
        const Code::Handle<Code::ConsentFormView> form = Form();
        return form && Engine::CanvasWalk::IsOnShow(form->Self());
    }

    /// Answers the welcome and follows it, frame by frame, until it has gone.
    WelcomeGoing AnswerTheWelcome() {
        const auto accept = [] {
            const Code::Handle<Code::GDPRWindowController> window =
                Engine::Node::World().GetInChildren<Code::GDPRWindowController>();
            return window ? window->Self().Find("Accept") : Code::Handle<Engine::Node>();
        };
        Do("await GDPRWindowController/Accept");
        Do("wait 1");
        const float whole = accept()->WorldRect().Width();
        const Engine::Vector2 point = PointOf("GDPRWindowController/Accept");
        Engine::Input::ReportFingerDown(0, point);
        Driver().RunFrames(2);
        Engine::Input::ReportFingerUp(0, point);
        WelcomeGoing going;
        for (int frames = 0; frames < 120 && going.Gone < 0; ++frames) {
            Driver().RunFrames(1);
            const bool standsWhole =
                accept() && Engine::CanvasWalk::IsOnShow(*accept()) && accept()->WorldRect().Width() >= whole - 1;
            if (accept() && Engine::CanvasWalk::IsOnShow(*accept()))
                going.Smallest = std::min(going.Smallest, accept()->WorldRect().Width() / whole);
            if (going.Shrinking < 0 && !standsWhole) going.Shrinking = frames;
            if (going.FormGrows < 0 && Form() && FormScale() > 0) going.FormGrows = frames;
            const bool cardShown = accept() && Engine::CanvasWalk::IsOnShow(*accept());
            going.Both += cardShown && Form() && FormScale() > 0;
            if (accept()) going.Lightest = std::min(going.Lightest, Code::Kit::DimmedShare());
            if (!accept()) {
                going.Gone = frames;
                going.GaveWay = Form() && FormScale() > 0;
                const std::string state = Do("screen")["state"];
                going.InPicture = state != "GameLoadingState" && state != "InitializeGameState";
            }
            if (Form() && (FormScale() > 0 || !going.FormDims.empty()))
                going.FormDims.push_back(Form()->Self().Find("Back")->Get<Engine::Image>()->Color.A);
            going.WithForm += FormSeen();
            going.Bare += !standsWhole && !FormSeen();
        }
        EXPECT_GE(going.Gone, 0) << "the welcome went";
        EXPECT_GE(going.Shrinking, 0) << "the welcome shrank away rather than vanish";
        // It goes in a popup's time rather than a frame, unless the picture that the screen holds or the form takes it.
        if (!going.InPicture && !going.GaveWay) EXPECT_GE(going.Gone - going.Shrinking, 6);
        // It reads as a popup going, not one sinking to a speck.
        EXPECT_GE(going.Smallest, 0.7f) << "the welcome shrank to a speck";
        return going;
    }

    /// As in a window: the stand-ins answer and the assets load within the call. The player consents.
    void ConsentAsInAWindow() {
        Options.StandInsAnswerAtOnce = true;
        Options.AssetsLoadAtOnce = true;
        Do("wait 1");
        Do("press Accept");
    }
};

// The consent's buttons, the first a player taps, click as every later button does, though the game's configs load
// only after the answer.
TEST_F(StartUpTest, TheConsentsButtonsClick) {
    Do("await GDPRWindowController/Accept");
    Do("sounds");
    for (const std::string button : {"Terms", "Accept"}) {
        Do("press GDPRWindowController/" + button);
        EXPECT_EQ(Do("sounds")["sounds"], Json({"sound/button_click"})) << button;
    }
}

// The first consent must be answered: the back key leaves it standing and shakes it, so that the key is not
// lost, and the game neither quits nor goes on.
TEST_F(StartUpTest, TheBackKeyShakesTheFirstConsent) {
    Do("await GDPRWindowController/Accept");
    const auto accept = [] {
        const Code::Handle<Code::GDPRWindowController> window =
            Engine::Node::World().GetInChildren<Code::GDPRWindowController>();
        return window ? window->Self().Find("Accept") : Code::Handle<Engine::Node>();
    };
    ASSERT_TRUE(accept());
    const float restingX = accept()->WorldRect().Center().x;
    Do("back");
    float swing = 0;
    for (int frame = 0; frame < 12; ++frame) {
        swing = std::max(swing, std::abs(accept()->WorldRect().Center().x - restingX));
        Do("wait 0.016");
    }
    // A clear swing for a window of its size, not a tremble of a few pixels.
    EXPECT_GE(swing, accept()->WorldRect().Width() / 30) << "the key is not answered clearly";
    Do("wait 1");
    ASSERT_TRUE(accept());
    EXPECT_FLOAT_EQ(accept()->WorldRect().Center().x, restingX);
    EXPECT_FALSE(Engine::Loop::IsQuitRequested());
    EXPECT_EQ(Do("screen")["state"], "GameLoadingState");
    Do("press GDPRWindowController/Accept");
    Do("wait 5");
    EXPECT_NE(Do("screen")["state"], "GameLoadingState");
}

TEST_F(StartUpTest, TheFirstLaunchWaitsForConsentAndTheSecondDoesNot) {
    Do("wait 5");
    EXPECT_EQ(Do("screen")["state"], "GameLoadingState");
    // A link opens its page and says so in words, since a browser may come up behind the game, in room that the window
    // kept for it: nothing below the links moves. One note stands at a time, and it goes after a few seconds.
    const auto acceptAt = [this] {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"].get<std::string>().ends_with("/Accept")) return button["y"].get<double>();
        }
        return -1.0;
    };
    const double accept = acceptAt();
    for (const std::string link : {"Terms", "Privacy"}) {
        Do("press " + link);
        const std::string url = Do("desktop")["link"];
        ASSERT_TRUE(url.starts_with("https://")) << link;
        EXPECT_THAT(Do("screen")["texts"], testing::Contains("Opened in your browser").Times(1)) << link;
        EXPECT_NEAR(acceptAt(), accept, 0.5) << link;
    }
    Do("wait 2");
    EXPECT_THAT(Do("screen")["texts"], testing::Contains("Opened in your browser"));
    Do("wait 2");
    EXPECT_THAT(Do("screen")["texts"], testing::Not(testing::Contains("Opened in your browser")));
    EXPECT_NEAR(acceptAt(), accept, 0.5);
    EXPECT_EQ(Do("cramped")["cramped"], Json::array());
    // The loading's bar, which stands still while the question waits, steps aside under it.
    EXPECT_FALSE(ShowsLoading());
    Do("press Accept");
    Do("wait 5");
    const std::vector<std::string> steps = TakeSteps();
    EXPECT_THAT(steps, testing::IsSupersetOf({"user_consent_finish", "First_login", "init_finish"}));
    // The start's steps come in the order its states take them: the analytics services one after another before the
    // ads, the content checked before any download, and the last step once the session's state is entered.
    const std::vector<std::string> order = {"init_start",
                                            "user_consent_finish",
                                            "appsflyer_init_start",
                                            "appsflyer_init_finish",
                                            "firebase_init_finish",
                                            "appmetrica_init_finish",
                                            "applovin_max_init_start",
                                            "applovin_max_init_finish",
                                            "InitializeGameState_enter",
                                            "asset_bundles_init_finish",
                                            "InitializeGameState_exit",
                                            "init_finish"};
    std::vector<std::string> taken;
    std::ranges::copy_if(steps, std::back_inserter(taken),
                         [&](const std::string& step) { return std::ranges::find(order, step) != order.end(); });
    EXPECT_EQ(taken, order);
    EXPECT_EQ(Do("record")["record"]["FirstLaunch"], false);

    Restart();
    Do("wait 5");
    EXPECT_THAT(TakeSteps(),
                testing::AllOf(testing::Contains("init_finish"), testing::Not(testing::Contains("First_login"))));
}

// In a window the stand-ins answer and the assets load within the call, so nothing of the start-up may rely on their
// answer coming later.
TEST_F(StartUpTest, StandInsThatAnswerAtOnceStartAndPlayAsInAWindow) {
    ConsentAsInAWindow();
    Do("advance 3");
    EXPECT_EQ(Do("record")["record"]["CompletedLevels"].size(), 3);

    // Past consent, only the loading's own frames and the splash's fade are left between launch and play. Asked
    // before the launch's first frame, the record is not there yet; within the frame the save is read.
    Restart();
    EXPECT_TRUE(Do("record")["record"].is_null());
    Do("wait 0.3");
    EXPECT_THAT(TakeSteps(), testing::Contains("init_finish"));
    EXPECT_EQ(Do("record")["record"]["CompletedLevels"].size(), 3);
    Do("advance 1");
    EXPECT_EQ(Do("record")["record"]["CompletedLevels"].size(), 4);
}

// The ad start's steps read as a real device's do, even where the stand-ins answer within the call: the mediation's
// start is asked for and noted as asked before it says it is ready, and only then does the bidder start. Both the
// launch that waits for consent and the one past it.
TEST_F(StartUpTest, InAWindowTheAdsSayTheyStartedOnlyAfterTheirStartWasAskedFor) {
    const std::vector<std::string> order = {"applovin_max_init_start", "applovin_max_init_finish", "amazon_init_start",
                                            "amazon_init_finish"};
    const auto adSteps = [&] {
        std::vector<std::string> taken;
        std::ranges::copy_if(TakeSteps(), std::back_inserter(taken),
                             [&](const std::string& step) { return std::ranges::find(order, step) != order.end(); });
        return taken;
    };
    ConsentAsInAWindow();
    Do("wait 1");
    EXPECT_EQ(adSteps(), order) << "the launch that asks for consent";
    Restart();
    Do("wait 1");
    EXPECT_EQ(adSteps(), order) << "the launch past consent";
}

// Past consent each step of the loading waits only for the frames that it asks for: the save is read within the first
// frame, the consent flow takes the clock's next two ticks, the main scene loads in the frame where that ends, and the
// ad mediation says it is ready in the frame after its start. Those frames are hurried, and the frames from the
// cover's fade on keep their pace again.
TEST_F(StartUpTest, ALoadingPastConsentEndsInItsSeventhFrame) {
    ConsentAsInAWindow();
    Do("wait 1");
    Restart();
    const auto isLoading = [this] {
        const std::string state = Do("screen")["state"];
        return state.empty() || state == "GameLoadingState" || state == "InitializeGameState";
    };
    int frames = 0;
    for (; isLoading() && frames < 60; ++frames) {
        Driver().RunFrames(1);
        EXPECT_EQ(Engine::Loop::IsHurried(), isLoading()) << frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FALSE(Engine::Loop::IsHurried());
}

// A launch past consent is ready before its window shows a frame: the splash waits for the window, its bar full, and
// the first frame that the window shows starts its fade from whole, rather than come up already half faded.
TEST_F(StartUpTest, AQuickLaunchShowsTheSplashWholeBeforeItFades) {
    ConsentAsInAWindow();
    Do("wait 1");
    Restart();
    Engine::Screen::AwaitWindow();
    const auto splashAlpha = [] {
        const auto services = Code::Container::Current();
        const auto splash =
            services ? services->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>() : nullptr;
        return splash && splash->Self().ActiveInHierarchy() ? Engine::CanvasWalk::GroupAlpha(splash->Self()) : 0.0f;
    };
    Driver().RunFrames(30);
    ASSERT_EQ(splashAlpha(), 1) << "the splash faded before its window showed it";
    EXPECT_FALSE(Engine::Drawable::HoldsPicture());
    EXPECT_THAT(Do("screen")["texts"], testing::Contains("Loading 100%"));
    Engine::Screen::MarkShown();
    Driver().RunFrames(1);
    EXPECT_EQ(splashAlpha(), 1) << "the first frame shown";
    EXPECT_TRUE(Engine::Drawable::HoldsPicture()) << "the splash was not let go in the first frame shown";
    // The whole fade, 0.3 s, is seen after it.
    int fading = 0;
    for (; fading < 60 && splashAlpha() > 0; ++fading) Driver().RunFrames(1);
    EXPECT_GE(fading, 17);
    EXPECT_LE(fading, 19);
}

// A first launch quicker than its window keeps the welcome hidden until the window shows it, and then grows it in from
// its start, where the first frame seen showed it already well grown over a dim half in. Its dim stands whole from that
// first frame, where the splash stood bright around the small card for a frame or two.
TEST_F(StartUpTest, AQuickFirstLaunchGrowsTheWelcomeInOnceItsWindowShows) {
    Driver();
    Engine::Screen::AwaitWindow();
    const auto welcome = [] { return Engine::Node::World().GetInChildren<Code::GDPRWindowController>(); };
    ASSERT_TRUE(Driver().WaitUntil([&] { return static_cast<bool>(welcome()); }, 2));
    Driver().RunFrames(30);
    const auto accept = [&] { return welcome()->Self().Find("Accept"); };
    const auto scale = [&] { return welcome()->Self().Find("Panel")->LocalScale().x; };
    const auto dim = [&] { return welcome()->Self().Find("Back")->Get<Engine::Image>()->Color.A; };
    EXPECT_FALSE(Engine::CanvasWalk::IsOnShow(*accept())) << "the welcome showed before its window";
    EXPECT_TRUE(ShowsLoading());
    // The player's ID comes in with the welcome that speaks of it, rather than stand bright over its first frame.
    const auto id = [] {
        const auto splash =
            Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>();
        return Engine::CanvasWalk::GroupAlpha(*splash->Self().Find("PlayerId"));
    };
    Engine::Screen::MarkShown();
    Driver().RunFrames(1);
    EXPECT_LT(id(), 0.3f) << "the ID stood bright in the first frame seen";
    EXPECT_LT(scale(), 0.3f) << "the welcome came up grown";
    const float firstDim = dim();
    float before = scale();
    for (int frame = 1; frame < 6; ++frame) {
        Driver().RunFrames(1);
        EXPECT_GT(scale(), before) << frame;
        before = scale();
    }
    EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(*accept()));
    Driver().RunFrames(30);
    EXPECT_EQ(id(), 1) << "the ID came in with the welcome";
    EXPECT_GT(dim(), 0.5f);
    EXPECT_EQ(firstDim, dim()) << "the splash stood bright around the growing welcome in the first frame seen";
}

// The picture of the splash that stands over the gallery as it comes fades out with the splash itself: the frame in
// which the splash has faded whole draws nothing of it, where a faint copy of the whole splash lay over the gallery
// for a frame or two more.
TEST_F(StartUpTest, TheSplashsPictureIsGoneInTheFrameWhereTheSplashHasFaded) {
    Do("prepare 30");
    Options.StandInsAnswerAtOnce = true;
    Options.AssetsLoadAtOnce = true;
    Restart();
    // Before the launch's first frame there is no splash yet, nor anything else.
    const auto splashAlpha = [] {
        const auto services = Code::Container::Current();
        if (!services) return 1.0f;
        const auto splash = services->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>();
        return splash && splash->Self().ActiveInHierarchy() ? Engine::CanvasWalk::GroupAlpha(splash->Self()) : 0.0f;
    };
    const auto textures = [] {
        Engine::DrawList frame;
        Engine::Drawable::DrawAll(frame);
        std::set<const Engine::Texture*> drawn;
        for (const Engine::DrawList::Call& call : frame.Calls())
            drawn.insert(call.Textures.begin(), call.Textures.end());
        drawn.erase(nullptr);
        return drawn;
    };
    std::set<const Engine::Texture*> splash, lastCovered;
    for (int frames = 0; frames < 120 && (Engine::Loop::IsHurried() || splashAlpha() > 0); ++frames) {
        Driver().RunFrames(1);
        if (Engine::Drawable::HoldsPicture()) splash = textures();
        if (splashAlpha() > 0) lastCovered = textures();
    }
    ASSERT_EQ(splashAlpha(), 0);
    const std::set<const Engine::Texture*> faded = textures();
    Driver().RunFrames(30);
    // What only the splash draws: its pictures, not the letters and the art that the gallery shares with it.
    for (const Engine::Texture* shared : textures()) splash.erase(shared);
    ASSERT_FALSE(splash.empty());
    const auto drawsSplash = [&](const std::set<const Engine::Texture*>& drawn) {
        return std::ranges::any_of(splash, [&](const Engine::Texture* texture) { return drawn.contains(texture); });
    };
    EXPECT_TRUE(drawsSplash(lastCovered)) << "the splash lay over the gallery until its last frame";
    EXPECT_FALSE(drawsSplash(faded)) << "the splash has faded, and its picture with it";
}

// A level left open is taken up again at the next launch straight out of the splash: the splash stands whole, as it
// was last drawn, until the level stands, and only then fades out over it, with nothing of the menu between.
TEST_F(StartUpTest, ALevelResumedAtLaunchComesStraightOutOfTheSplash) {
    Do("prepare 12");
    Restart();
    Do("wait 8");
    Do("dismiss");
    Do("press GalleryView/Play");
    Do("wait 3");
    Do("solve 3");
    Restart();

    // Points all over the window, the bars' rows among them.
    const auto sample = [this] {
        const Engine::TexturePtr picture = Driver().Photograph();
        std::vector<Engine::Color> colors;
        for (int row = 0; row <= 12; ++row) {
            for (int column = 0; column <= 6; ++column) {
                colors.push_back(
                    picture->GetPixel((picture->Width() - 1) * column / 6, (picture->Height() - 1) * row / 12));
            }
        }
        return colors;
    };
    const auto near = [](const std::vector<Engine::Color>& a, const std::vector<Engine::Color>& b, float by) {
        return std::ranges::equal(a, b, [by](const Engine::Color& x, const Engine::Color& y) {
            return std::abs(x.R - y.R) < by && std::abs(x.G - y.G) < by && std::abs(x.B - y.B) < by;
        });
    };
    const auto state = [this] { return Do("screen")["state"].get<std::string>(); };
    std::vector<Engine::Color> loading;
    int frames = 0;
    for (; frames < 60 && (state().empty() || state() == "GameLoadingState" || state() == "InitializeGameState");
         ++frames) {
        loading = sample();
        Driver().RunFrames(1);
    }
    // The splash's rays turn slowly as it loads; from its hide on, nothing on the screen moves.
    const std::vector<Engine::Color> splash = sample();
    // Above its bar and percentage, which come to their end as it is let go.
    const auto aboveTheBar = [](std::vector<Engine::Color> colors) {
        colors.erase(colors.begin(), colors.begin() + 3 * 7);
        return colors;
    };
    EXPECT_TRUE(near(aboveTheBar(splash), aboveTheBar(loading), 0.1f)) << "the splash as it was last drawn";
    // Its bar full: up the middle from the foot to the bar's gold, then along the bar almost to its end.
    {
        const Engine::TexturePtr picture = Driver().Photograph();
        const auto gold = [&](int x, int y) {
            const Engine::Color color = picture->GetPixel(x, y);
            return color.R > 0.9f && color.G > 0.6f && color.B < 0.4f;
        };
        int bar = 0;
        while (bar < picture->Height() / 2 && !gold(picture->Width() / 2, bar)) ++bar;
        ASSERT_LT(bar, picture->Height() / 2) << "the splash shows its bar";
        EXPECT_TRUE(gold(picture->Width() * 4 / 5, bar + 2)) << "the bar is full";
    }
    int covered = 0;
    for (; frames < 240 && !(state() == "MainGameState" && !Substate().empty()); ++frames, ++covered) {
        ASSERT_TRUE(near(sample(), splash, 0.01f)) << "the splash changed " << covered << " frames after its hide";
        Driver().RunFrames(1);
    }
    EXPECT_GT(covered, 1);
    ASSERT_EQ(Substate(), "GameplayStartState");
    Do("wait 0.5");
    EXPECT_FALSE(near(sample(), splash, 0.1f)) << "the level shows";
}

// At a later launch the loading shows its bar and percentage, and they step aside under a window that the loading opens
// over the splash, as the one asking for a connection to download pictures.
TEST_F(StartUpTest, TheLoadingsBarShowsAndStepsAsideUnderAWindowOverTheSplash) {
    Do("prepare 12");
    Restart();
    Driver().RunFrames(2);
    EXPECT_TRUE(ShowsLoading());
    const auto splash =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>();
    ASSERT_TRUE(splash);
    Code::Container::Current()->Resolve<Code::NoInternetView>()->ShowDownload(splash->Self(), true);
    // Not a frame with both: from the first frame that shows the window, the bar has stepped aside.
    const auto windowSeen = [] {
        const Code::Handle<Code::DownloadWindowNoInternet> window =
            Engine::Node::World().GetInChildren<Code::DownloadWindowNoInternet>();
        return window && Engine::CanvasWalk::IsOnShow(window->Self());
    };
    int seen = 0;
    for (int frames = 0; frames < 60 && seen < 10; ++frames) {
        Driver().RunFrames(1);
        if (!windowSeen()) continue;
        EXPECT_FALSE(ShowsLoading()) << seen << " frames after the window came";
        ++seen;
    }
    EXPECT_EQ(seen, 10);
}

// The welcome waits hidden for a few frames while its layout settles, and the splash keeps its bar until it is seen:
// the splash never stands bare before it.
TEST_F(StartUpTest, TheSplashKeepsItsBarUntilTheWelcomeIsSeen) {
    const auto accept = [] {
        const Code::Handle<Code::GDPRWindowController> window =
            Engine::Node::World().GetInChildren<Code::GDPRWindowController>();
        return window ? window->Self().Find("Accept") : Code::Handle<Engine::Node>();
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return static_cast<bool>(accept()); }, 2));
    int hidden = 0;
    for (; hidden < 10 && !Engine::CanvasWalk::IsOnShow(*accept()); ++hidden) {
        EXPECT_TRUE(ShowsLoading()) << hidden;
        Driver().RunFrames(1);
    }
    EXPECT_EQ(hidden, 4);
    EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(*accept()));
    EXPECT_FALSE(ShowsLoading()) << "the bar stood with the welcome";
}

// The answered welcome hands over to the data and ads form as one popup does to the next: where the form follows, the
// welcome stands whole until the form begins to grow in, and then gives way to it: its card goes at once, as the form
// comes on show, and the form's dim darkens from its own.
// Where none follows, it stands whole, its bar put away, until the first screen takes over from the splash, and goes in
// the splash's last picture, the first screen coming out of its dim, under the driver as in the game's window.
TEST_F(StartUpTest, InAWindowTheLastWindowGoesWithTheSplashsPicture) {
    Options.StandInsAnswerAtOnce = true;
    Options.AssetsLoadAtOnce = true;
    const WelcomeGoing going = AnswerTheWelcome();
    EXPECT_EQ(going.Shrinking, going.Gone) << "the welcome did not stand whole until it went";
    EXPECT_TRUE(going.InPicture) << "the welcome went before the splash";
    EXPECT_EQ(going.WithForm, 0);
}

// Under the driver the stand-ins answer some frames later, and the loading runs on long after the answer: the welcome
// goes on its own half a second after it, and the bar comes back in the frame in which it has gone.
TEST_F(StartUpTest, TheLastWindowGoesOnItsOwnForALongLoad) {
    const WelcomeGoing going = AnswerTheWelcome();
    EXPECT_NEAR(going.Shrinking, 30, 3);
    EXPECT_FALSE(going.InPicture);
    EXPECT_TRUE(ShowsLoading()) << "the bar came late";
}

TEST_F(StartUpTest, TheWelcomeStandsUntilTheFormThatFollowsIt) {
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    const WelcomeGoing going = AnswerTheWelcome();
    EXPECT_GT(going.Shrinking, 2) << "the welcome waited for the form";
    ASSERT_GE(going.FormGrows, 0) << "the form never grew in";
    EXPECT_GE(going.Shrinking, going.FormGrows - 1) << "the welcome went before the form began to grow in";
    EXPECT_EQ(going.Bare, 0) << "frames showed neither window";
    EXPECT_EQ(going.Both, 0) << "the welcome's card showed with the form's";
    EXPECT_TRUE(FormSeen());
    // The form's dim takes over from the welcome's as it stands: the screen is as dark throughout.
    ASSERT_FALSE(going.FormDims.empty());
    EXPECT_GE(going.FormDims[0], 0.95f * going.FormDims.back()) << "the form's dim came in from clear";
    EXPECT_GE(going.Lightest, 0.95f * going.FormDims.back()) << "the screen lightened between the two";
}

// The form that follows the welcome grows in under the finger that answered it, and takes no press until it stands
// whole, not even one begun as it grew and let go after: a second tap meant for the welcome answers nothing.
TEST_F(StartUpTest, TheFormTakesNoPressUntilItHasGrownIn) {
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    Do("await GDPRWindowController/Accept");
    Do("wait 1");
    Do("press GDPRWindowController/Accept");
    ASSERT_TRUE(Driver().WaitUntil([] { return Form() && FormScale() > 0; }, 2));
    Driver().Wait(0.15);
    ASSERT_NE(FormScale(), 1.0f) << "the form still grows in";
    const Engine::Vector2 save = Engine::ScreenSpace::CenterOf(*Form()->Self().Find("Save"));
    Engine::Input::ReportFingerDown(0, save);
    Driver().RunFrames(2);
    Engine::Input::ReportFingerUp(0, save);
    Driver().RunFrames(2);
    EXPECT_TRUE(FormSeen()) << "a tap as it grew answered the form";
    Engine::Input::ReportFingerDown(0, save);
    Driver().Wait(0.4);
    Engine::Input::ReportFingerUp(0, save);
    Driver().RunFrames(2);
    EXPECT_TRUE(FormSeen()) << "a press begun as it grew answered the form";
    Do("press ConsentFormView/Save");
    Do("wait 1");
    EXPECT_FALSE(Form()) << "grown in, the form takes its answer";
}

TEST_F(StartUpTest, TheWelcomeGoesWhenTheFormCannotLoad) {
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    Do("await GDPRWindowController/Accept");
    Do("network off");
    const WelcomeGoing going = AnswerTheWelcome();
    EXPECT_LE(going.Shrinking, 10);
    EXPECT_EQ(going.WithForm, 0);
    Do("wait 1");
    EXPECT_FALSE(FormSeen());
    // Offline, the services that start after the consent log their failures.
    Driver().TakeErrors();
}

// A form left open at the last close is asked again at the next launch: it grows in over the splash as a popup does,
// rather than stand there whole from one frame to the next.
TEST_F(StartUpTest, AFormLeftOpenGrowsInAtTheNextLaunch) {
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("await ConsentFormView/Save");
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    const auto scale = [] {
        return Engine::Node::World().GetInChildren<Code::ConsentFormView>()->Self().Find("Panel")->LocalScale().x;
    };
    ASSERT_TRUE(Driver().WaitUntil([] { return FormSeen(); }, 2));
    EXPECT_LT(scale(), 0.5f) << "the form stood whole in its first frame";
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(scale(), 1);
}

// Each choice of the data and ads form reads on one line beside its switch, in every language, at the narrowest window.
TEST_F(StartUpTest, TheFormsChoicesStandOnOneLine) {
    Platform::BuildSettings::Set("region", "DE");
    Restart();
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("await ConsentFormView/Save");
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        Do("wait 0.1");
        int choices = 0;
        for (const Code::Handle<Engine::Label>& name : Form()->Self().GetAllInChildren<Engine::Label>()) {
            for (const char* term : {"consent_form.storage", "consent_form.personal_ads"}) {
                if (name->Text() != Engine::Localization::Translate(term)) continue;
                ++choices;
                EXPECT_EQ(name->LineCount(), 1) << language << ": " << term;
            }
        }
        EXPECT_EQ(choices, 2) << language;
        EXPECT_THAT(Do("cramped")["cramped"], testing::IsEmpty()) << language;
    }
}

// A form slow to load does not leave the answered welcome standing as if the answer did nothing: the welcome goes
// about when the splash would bring its bar back, and the splash shows the loading until the form comes.
TEST_F(StartUpTest, AFormSlowToLoadLeavesTheSplashWithItsBar) {
    Platform::BuildSettings::Set("region", "DE");
    Platform::BuildSettings::Set("consent_form_seconds", "4");
    Restart();
    const WelcomeGoing going = AnswerTheWelcome();
    EXPECT_NEAR(going.Shrinking, 30, 3) << "the welcome waited for the form half a second";
    EXPECT_EQ(going.WithForm, 0);
    // The wait counts from the answer, which the welcome's half second of holding has already spent: the bar comes
    // back as soon as the welcome has gone.
    ASSERT_TRUE(Driver().WaitUntil([this] { return ShowsLoading(); }, 0.05f)) << "the bar came back for the slow load";
    ASSERT_TRUE(Driver().WaitUntil([] { return FormSeen(); }, 4));
    EXPECT_FALSE(ShowsLoading()) << "the bar stood with the form";
}

// In the game's window the loading runs on at once after each answer: the welcome shrinks away behind the form, and
// the form stands whole until the splash's last picture is held, which takes it.
TEST_F(StartUpTest, InAWindowTheFormGoesWithTheSplashsPicture) {
    Platform::BuildSettings::Set("region", "DE");
    Options.StandInsAnswerAtOnce = true;
    Options.AssetsLoadAtOnce = true;
    Restart();
    EXPECT_EQ(AnswerTheWelcome().Bare, 0) << "frames showed neither window";
    EXPECT_TRUE(FormSeen());
    const auto form = [] {
        const Code::Handle<Code::ConsentFormView> shown = Engine::Node::World().GetInChildren<Code::ConsentFormView>();
        return shown ? shown->Self().Find("Accept") : Code::Handle<Engine::Node>();
    };
    Do("wait 1");
    const float whole = form()->WorldRect().Width();
    const Engine::Vector2 point = PointOf("ConsentFormView/Accept");
    Engine::Input::ReportFingerDown(0, point);
    Driver().RunFrames(2);
    Engine::Input::ReportFingerUp(0, point);
    for (int frames = 0; frames < 60 && form(); ++frames) {
        EXPECT_FALSE(Engine::Drawable::HoldsPicture()) << "the splash held its picture over the form";
        EXPECT_GE(form()->WorldRect().Width(), whole - 1) << "the form shrank before the first screen came";
        EXPECT_FALSE(ShowsLoading()) << "the bar stood under the answered form";
        Driver().RunFrames(1);
    }
    EXPECT_FALSE(form()) << "the form went";
    EXPECT_TRUE(Engine::Drawable::HoldsPicture()) << "the form went before the splash was let go";
}

// Between the consent's windows the splash stays under their dim, never lit again between them, not for a single
// frame. The last of them stands until the splash hands over, and the first screen comes out of its dim, so that no
// frame shows the splash dim with no window to answer, nor lit again, as if it came a second time; only a loading that
// runs on long after the answer brings it back lit, with its bar. A window that the loading opens over the splash
// afterwards, as the one asking for a connection, stands in front of it and takes its taps.
class SplashDimTest : public StartUpTest {
protected:
    struct Launch {
        const char* Region;
        bool AtOnce;
    };
    void AnswerAndFollow(const Launch& launch);
};

void SplashDimTest::AnswerAndFollow(const Launch& launch) {
    Platform::BuildSettings::Set("region", launch.Region);
    Options.StandInsAnswerAtOnce = launch.AtOnce;
    Options.AssetsLoadAtOnce = launch.AtOnce;
    Restart();
    // Beside the windows, where only their dim lies over the splash.
    const auto side = [this] {
        const Engine::TexturePtr picture = Driver().Photograph();
        return picture->GetPixel(2, picture->Height() / 3);
    };
    // The splash lit, as it stands before the welcome shows.
    Driver().RunFrames(1);
    const Engine::Color bright = side();
    const auto isLit = [&] {
        const Engine::Color color = side();
        return std::abs(color.R - bright.R) < 0.1f && std::abs(color.G - bright.G) < 0.1f &&
               std::abs(color.B - bright.B) < 0.1f;
    };
    Do("await GDPRWindowController/Accept");
    Do("wait 0.5");
    const Engine::Color dimmed = side();
    // As dark as that dim, or darker.
    const auto isDimmed = [&] {
        const Engine::Color color = side();
        return color.R < dimmed.R + 0.02f && color.G < dimmed.G + 0.02f && color.B < dimmed.B + 0.02f;
    };
    const auto welcomeSeen = [] {
        const Code::Handle<Code::GDPRWindowController> welcome =
            Engine::Node::World().GetInChildren<Code::GDPRWindowController>();
        return welcome && Engine::CanvasWalk::IsOnShow(*welcome->Self().Find("Accept"));
    };
    const auto tap = [&](std::string_view button) {
        const Engine::Vector2 point = PointOf(button);
        Engine::Input::ReportFingerDown(0, point);
        Driver().RunFrames(2);
        Engine::Input::ReportFingerUp(0, point);
    };
    tap("GDPRWindowController/Accept");
    if (*launch.Region != 0) {
        // As the welcome goes and the form comes in after it.
        for (int frames = 0; frames < 30; ++frames) {
            Driver().RunFrames(1);
            EXPECT_TRUE(isDimmed()) << "the splash lit up " << frames << " frames after the welcome's answer";
        }
        Do("await ConsentFormView/Save");
        tap("ConsentFormView/Save");
    }
    // Until the first screen has taken over from the picture of the splash that the screen holds meanwhile, and, where
    // the window went in it, until that picture has faded; the splash itself is wanted a while longer after a long
    // load.
    const int fadeFrames = launch.AtOnce ? 30 : 1;
    int dimAlone = 0;
    int lit = 0;
    int shown = 0;
    bool held = false;
    bool windowInPicture = false;
    for (int frames = 0; frames < 240 && shown < fadeFrames; ++frames) {
        const bool windowSeen = welcomeSeen() || FormSeen();
        Driver().RunFrames(1);
        if (!held && Engine::Drawable::HoldsPicture()) windowInPicture = windowSeen;
        held = held || Engine::Drawable::HoldsPicture();
        shown += held && !Engine::Drawable::HoldsPicture();
        if (welcomeSeen() || FormSeen() || windowInPicture) {
            EXPECT_FALSE(isLit()) << "the splash lit up again with the window " << frames << " frames on";
            continue;
        }
        if (held) continue;
        if (isDimmed()) {
            ++dimAlone;
        } else {
            lit += isLit();
        }
    }
    EXPECT_TRUE(held) << "the splash was let go";
    EXPECT_EQ(dimAlone, 0) << "frames showed the dim splash with no window";
    EXPECT_NE(windowInPicture, lit > 0) << "the window went with the splash, or the splash came back for the loading";
    EXPECT_EQ(windowInPicture, launch.AtOnce) << "the window went with the splash where the loading is quick";
    if (launch.AtOnce) return;
    const auto splash =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>();
    ASSERT_TRUE(splash && splash->Self().ActiveInHierarchy());
    Code::Container::Current()->Resolve<Code::NoInternetView>()->ShowDownload(splash->Self(), false);
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("DownloadWindowNoInternet/Ok"); }, 2));
    tap("DownloadWindowNoInternet/Ok");
    Driver().RunFrames(1);
    EXPECT_FALSE(CanPress("DownloadWindowNoInternet/Ok")) << "the window took the tap";
    Do("wait 5");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
}

TEST_F(SplashDimTest, WithTheFormAndTheLoadingAfterIt) {
    AnswerAndFollow({"DE", false});
}

TEST_F(SplashDimTest, WithTheFormAsInAWindow) {
    AnswerAndFollow({"DE", true});
}

TEST_F(SplashDimTest, WithTheWelcomeAloneAsInAWindow) {
    AnswerAndFollow({"", true});
}

// A window that takes presses, opened while the last answered window waits for the hand-over, as the one asking for a
// connection that a first launch offline opens at once, may be one whose answer the loading waits on: the answered
// window goes for it, as a popup goes, rather than stand in front of it and out of reach of its taps.
class WindowAfterTheAnswerTest : public StartUpTest {
protected:
    void Answer(const char* region) {
        Platform::BuildSettings::Set("region", region);
        Restart();
        Do("await GDPRWindowController/Accept");
        if (*region) {
            Do("press GDPRWindowController/Accept");
            Do("await ConsentFormView/Save");
            Do("wait 0.5");
        }
        Do(*region ? "press ConsentFormView/Save" : "press GDPRWindowController/Accept");
        const auto splash =
            Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::SplashView>();
        ASSERT_TRUE(splash && splash->HoldsLastWindow()) << "the answered window was not held";
        Code::Container::Current()->Resolve<Code::NoInternetView>()->ShowDownload(splash->Self(), false);
        ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("DownloadWindowNoInternet/Ok"); }, 0.5))
            << "the window asking for a connection stood out of reach";
        EXPECT_FALSE(Engine::Node::World().GetInChildren<Code::GDPRWindowController>()) << "the welcome stood";
        EXPECT_FALSE(Form()) << "the form stood";
        Do("press DownloadWindowNoInternet/Ok");
        EXPECT_FALSE(CanPress("DownloadWindowNoInternet/Ok")) << "the window took no tap";
    }
};

TEST_F(WindowAfterTheAnswerTest, OverTheWelcome) {
    Answer("");
}

TEST_F(WindowAfterTheAnswerTest, OverTheForm) {
    Answer("DE");
}

TEST_F(StartUpTest, TheGameStartsWithoutANetwork) {
    Do("network off");
    Do("wait 10");
    Do("press Accept");
    Do("wait 30");
    EXPECT_THAT(TakeSteps(), testing::Contains("init_finish"));
    Do("advance 2");
    EXPECT_EQ(Do("record")["record"]["CompletedLevels"].size(), 2);
    Do("errors");  // the outside services report that they cannot be reached
}

TEST_F(StartUpTest, QuittingAtAnyMomentOfLoadingIsClean) {
    Do("wait 2");
    Do("press Accept");
    for (int frames = 0; frames < 90; frames += 10) {
        Restart();
        Driver().RunFrames(frames);
    }
}

TEST_F(StartUpTest, ADownloadThatFindsNothingToFetchReportsNoFinish) {
    Drive::FinishLoading(Driver());
    TakeSteps();
    const Code::Promise<> done =
        Code::Container::Current()->Resolve<Code::RequiredBundlesDownloader>()->InitDownloadModeIfNeeded(
            Code::NeedDownloadState::NeedDownloadButHaveEnoughLevelsToPlay);
    ASSERT_TRUE(Driver().WaitUntil([&] { return done.IsResolved(); }, 5));
    EXPECT_THAT(TakeSteps(), testing::AllOf(testing::Contains("asset_bundles_download_start"),
                                            testing::Not(testing::Contains("asset_bundles_download_finish"))));
}

}  // namespace
