#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "platform/build_settings.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/reporting/product_analytics.h"
#include "platform/stand_in.h"
#include "sdks/consent/firebase_consent_manager.h"
#include "sdks/consent/gdpr_window_controller.h"
#include "sdks/consent/region_code.h"
#include "sdks/consent/unicode_to_kruti.h"
#include "sdks/consent/user_consent_manager.h"
#include "sdks/stand_ins/consent_form_view.h"
#include "support/engine_test.h"
#include "ui/kit/buttons.h"
#include "ui/kit/landmark.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

using namespace Platform;
using ProductAnalytics::ConsentSignals;

class ConsentTest : public EngineTest {
protected:
    ConsentTest() {
        Clock::Set({.UtcSeconds = 1'767'614'400});
        BuildSettings::Set("region", "US");
    }

    /// Runs the flow of a new launch as far as it goes without the player.
    Promise<> Launch() {
        _manager = New<UserConsentManager>();
        const Promise<> flow = _manager->StartFlow();
        Loop::Run(0.5f);
        return flow;
    }

    template <class Window>
    static Handle<Window> Shown() {
        return Node::World().GetInChildren<Window>();
    }

    /// The button of that name that takes presses: an answered window may still stand behind the next.
    static void Press(std::string_view button) {
        const List<Handle<Button>> buttons = Node::World().GetAllInChildren<Button>();
        const auto pressed = std::ranges::find_if(
            buttons, [&](const Handle<Button>& each) { return each->Self().Name == button && each->IsInteractable(); });
        ASSERT_NE(pressed, buttons.end()) << button;
        (*pressed)->OnClick.Raise();
        Loop::Run(0.5f);
    }

    Ref<UserConsentManager> _manager;
};

TEST_F(ConsentTest, TheTermsAreAskedUntilAcceptedAndAgainForANewVersion) {
    const Promise<> dismissed = Launch();
    EXPECT_FALSE(_manager->CloseGdprBuiltInUI());
    Shown<GDPRWindowController>()->Self().Destroy();
    Loop::Run(0.1f);
    EXPECT_TRUE(dismissed.IsResolved());
    EXPECT_FALSE(_manager->GdprConsent());

    const Promise<> accepted = Launch();
    EXPECT_TRUE(accepted.IsPending());
    Press("Accept");
    EXPECT_TRUE(accepted.IsResolved());
    EXPECT_TRUE(_manager->GdprConsent());
    EXPECT_FALSE(_manager->NeedShowCmpButton());

    EXPECT_TRUE(Launch().IsResolved());
    Preferences::SetString("constpver", "0.9");
    EXPECT_TRUE(Launch().IsPending());
}

// The window stands as every popup does: its title heads it, and its hero stands under the title, over its words.
TEST_F(ConsentTest, TheWindowsTitleHeadsItWithItsHeroUnderIt) {
    Launch();
    const Handle<GDPRWindowController> window = Shown<GDPRWindowController>();
    ASSERT_TRUE(window);
    const Handle<HeaderBlockController> header = window->Self().GetInChildren<HeaderBlockController>();
    ASSERT_TRUE(header && header->Self().ActiveInHierarchy()) << "the window has its hero";
    const Rect hero = header->Self().WorldRect();
    int titles = 0;
    for (const Handle<Label>& label : window->Self().GetAllInChildren<Label>()) {
        if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
        const Rect words = label->Self().WorldRect();
        if (label->Self().Get<Landmark>()) {
            ++titles;
            EXPECT_GE(words.Min.y, hero.Max().y - 0.5f) << "the title under the hero";
        } else if (words.Center().y < hero.Center().y) {
            EXPECT_LE(words.Max().y, hero.Min.y + 0.5f) << label->Text() << " over the hero";
        }
    }
    EXPECT_EQ(titles, 1);
}

// At start-up the game waits for an answer, so the window's only way on is to accept. Opened again from the settings
// it can be read and closed by its cross, which leaves the answer given before as it was, whichever it was.
TEST_F(ConsentTest, OnlyTheWindowReopenedFromTheSettingsClosesByItsCrossAndKeepsTheAnswer) {
    const auto cross = [] { return Shown<GDPRWindowController>()->Self().Find("Close"); };
    Launch();
    ASSERT_TRUE(cross());
    EXPECT_FALSE(cross()->ActiveInHierarchy());

    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        if (accept)
            Press("Accept");
        else
            Shown<GDPRWindowController>()->Self().Destroy();
        Loop::Run(0.5f);
        const std::string version = Preferences::GetString("constpver");

        const Promise<> closed = _manager->ShowGdprBuiltInUI(true);
        Loop::Run(0.5f);
        ASSERT_TRUE(cross()->ActiveInHierarchy());
        // Closed, the window is no longer the one the settings may close, even while it shrinks away.
        cross()->Get<Button>()->OnClick.Raise();
        EXPECT_FALSE(_manager->CloseGdprBuiltInUI());
        Loop::Run(0.5f);
        EXPECT_TRUE(closed.IsResolved());
        EXPECT_FALSE(Shown<GDPRWindowController>());
        EXPECT_FALSE(_manager->LastGdprBuiltInAccepted);
        EXPECT_EQ(_manager->GdprConsent(), accept);
        EXPECT_EQ(Preferences::GetString("constpver"), version);
        if (!accept) Launch();
    }
}

// A new player is welcomed; one who has answered and opens the window again from the settings finds it under the
// settings button's name, and not under the title of the ad-choices form beside it.
TEST_F(ConsentTest, TheWindowReopenedFromTheSettingsIsTitledForAReturningPlayer) {
    const auto showsTitle = [](const std::string& title) {
        return Shown<GDPRWindowController>()->Self().GetAllInChildren<Label>().Any(
            [&](const Handle<Label>& label) { return label->Text() == title; });
    };
    Launch();
    EXPECT_TRUE(showsTitle("Welcome!"));
    Press("Accept");
    Loop::Run(0.5f);

    const Promise<> closed = _manager->ShowGdprBuiltInUI(true);
    Loop::Run(0.5f);
    EXPECT_TRUE(showsTitle("Privacy"));
    EXPECT_FALSE(showsTitle("Welcome!"));
    EXPECT_TRUE(_manager->CloseGdprBuiltInUI());
    Loop::Run(0.5f);
    EXPECT_TRUE(closed.IsResolved());

    // Each of the game's languages has a title of its own; a language without one keeps its welcome.
    UserConsentLocalization texts = _manager->Localization;
    for (const std::string& language : Localization::Languages()) {
        const std::string code = Localization::CodeOf(language);
        texts.SetLanguage(code);
        const std::string title = texts.GetGDPRSettingsHeaderLocalized();
        EXPECT_NE(title, texts.GetGDPRHeaderLocalized()) << code;
        EXPECT_FALSE(title.empty()) << code;
        EXPECT_NE(title, Localization::TranslateInto("consent_form.title", language)) << code;
    }
    texts.languages = {{.languageIso = "fi", .GDPRHeader = "Tervetuloa!"}};
    texts.SetLanguage("fi");
    EXPECT_EQ(texts.GetGDPRSettingsHeaderLocalized(), "Tervetuloa!");
}

// Reopened from the settings, the window asks for nothing: it says that the terms were accepted, and its button
// closes it without writing an answer, even where none is stored any more.
TEST_F(ConsentTest, TheWindowReopenedFromTheSettingsAsksNoAnswerAgain) {
    const auto texts = [] {
        List<std::string> shown;
        for (const Handle<Label>& label : Shown<GDPRWindowController>()->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy()) shown.Add(label->Text());
        }
        return shown;
    };
    const auto caption = [] { return Node::World().Find("Accept")->GetInChildren<Label>()->Text(); };
    Launch();
    EXPECT_EQ(caption(), "Accept");
    EXPECT_TRUE(texts().Any([](const std::string& text) { return Contains(text, "By tapping Accept"); }));
    Press("Accept");
    _manager->RemoveConsent();

    const Promise<> closed = _manager->ShowGdprBuiltInUI(true);
    Loop::Run(0.5f);
    EXPECT_EQ(caption(), "OK");
    EXPECT_FALSE(texts().Any([](const std::string& text) { return Contains(text, "Accept"); }));
    EXPECT_TRUE(texts().Any([](const std::string& text) { return Contains(text, "You have accepted"); }));
    Press("Accept");
    EXPECT_TRUE(closed.IsResolved());
    EXPECT_FALSE(_manager->GdprConsent()) << "no answer is written from the settings";

    // Every language the window knows has both, and one without them keeps the first launch's.
    UserConsentLocalization localization = _manager->Localization;
    for (const UserConsentLanguage& language : List(localization.languages)) {
        localization.SetLanguage(language.languageIso);
        EXPECT_NE(localization.GetSettingsAcceptText(), localization.GetAcceptText()) << language.languageIso;
        EXPECT_NE(localization.GetGDPRSettingsDescriptionLocalized("Plimsor"),
                  localization.GetGDPRDescriptionLocalized("Plimsor"))
            << language.languageIso;
    }
    localization.languages = {{.languageIso = "fi", .GDPRDescription = "Hyväksy", .GDPRAcceptButton = "Hyväksyn"}};
    localization.SetLanguage("fi");
    EXPECT_EQ(localization.GetGDPRSettingsDescriptionLocalized("Plimsor"), "Hyväksy");
    EXPECT_EQ(localization.GetSettingsAcceptText(), "Hyväksyn");
}

// Hidden while its layout settles, the window then grows in as a popup does, and shrinks away once accepted.
TEST_F(ConsentTest, TheWindowGrowsInOnceSettledAndShrinksAwayWhenAccepted) {
    _manager = New<UserConsentManager>();
    const Promise<> flow = _manager->StartFlow();
    const auto panelScale = [] { return Shown<GDPRWindowController>()->Self().Find("Panel")->LocalScale().x; };
    Loop::Run(0.1f);
    ASSERT_TRUE(Shown<GDPRWindowController>());
    const float growing = panelScale();
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, 0.9f);
    Loop::Run(0.4f);
    EXPECT_FLOAT_EQ(panelScale(), 1);

    Node::World().Find("Accept")->Get<Button>()->OnClick.Raise();
    Loop::Frame();
    Loop::Frame();
    ASSERT_TRUE(Shown<GDPRWindowController>());
    EXPECT_LT(panelScale(), 1);
    Loop::Run(0.3f);
    EXPECT_FALSE(Shown<GDPRWindowController>());
    EXPECT_TRUE(flow.IsResolved());
    EXPECT_TRUE(_manager->GdprConsent());
}

// A link opens its page where it always did, and says so under its words in words of its own, never with the page's
// address, the last link tapped alone; the line keeps to the type scale in every language.
TEST_F(ConsentTest, AnOpenedLinkSaysWhereItOpenedInWordsNotAnAddress) {
    Launch();
    ASSERT_TRUE(Shown<GDPRWindowController>());
    const std::string opened = Localization::Translate("common.link_opened");
    for (const auto& [link, page] : {std::pair{"Terms", "/terms"}, {"Privacy", "/privacy"}}) {
        SCOPED_TRACE(link);
        Press(link);
        EXPECT_TRUE(Desktop::LastOpenedUrl().starts_with("https://")) << Desktop::LastOpenedUrl();
        EXPECT_TRUE(Desktop::LastOpenedUrl().ends_with(page)) << Desktop::LastOpenedUrl();
    }
    const std::vector<std::string> texts = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count(texts, opened), 1);
    for (const std::string& text : texts) EXPECT_EQ(text.find("/terms"), std::string::npos) << text;
    for (const std::string& text : texts) EXPECT_EQ(text.find("/privacy"), std::string::npos) << text;
    EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize), testing::IsEmpty());
}

TEST_F(ConsentTest, TheFormsAnswerLastsThirtyDaysAndAChangeAppliesAtOnce) {
    BuildSettings::Set("region", " DE ");
    ProductAnalytics::Start();
    const Promise<> first = Launch();
    Press("Accept");
    ASSERT_TRUE(Shown<ConsentFormView>());
    Press("Accept");
    EXPECT_TRUE(first.IsResolved());
    EXPECT_EQ(ProductAnalytics::Consent(), ConsentSignals());

    Clock::Skip(29 * SecondsPerDay);
    EXPECT_TRUE(Launch().IsResolved());
    Clock::Skip(SecondsPerDay);
    EXPECT_TRUE(Launch().IsPending());
    Press("Save");

    ASSERT_TRUE(_manager->NeedShowCmpButton());
    _manager->ShowCmpFromSettings();
    Loop::Run(0.5f);
    Press("Storage");
    Press("Save");
    EXPECT_EQ(ProductAnalytics::Consent(), (ConsentSignals{false, false, false, false}));
}

// The form offered to a player who never answered it is not offered to one who answered it yesterday.
TEST_F(ConsentTest, TheFormIsOfferedAgainOnlyWithoutARecentAnswer) {
    BuildSettings::Set("region", "DE");
    Launch();
    Press("Accept");
    Press("Accept");
    ASSERT_FALSE(Shown<ConsentFormView>());

    Clock::Skip(SecondsPerDay);
    ASSERT_TRUE(Launch().IsResolved());
    EXPECT_FALSE(_manager->CmpIsReadyButNotShown());
    EXPECT_TRUE(_manager->TryShowCmpIfNeverShown().IsResolved());
    Loop::Run(0.5f);
    EXPECT_FALSE(Shown<ConsentFormView>());

    _manager->RemoveConsent();
    EXPECT_TRUE(_manager->CmpIsReadyButNotShown());
    _manager->TryShowCmpIfNeverShown();
    Loop::Run(0.5f);
    EXPECT_TRUE(Shown<ConsentFormView>());
}

// A step after the form's that the flow waits on, so that only the form's own step can let the welcome go.
class LingeringStep : public BaseStep {
public:
    Promise<> DoStep(UserConsentManager& /*manager*/) override { return Done; }

    Promise<> Done = Promise<>::Pending();
};

// Answered where a form should follow, the welcome waits for it; when the form cannot be had, the welcome goes as soon
// as its step gives up, not after the longest wait nor at the flow's end.
TEST_F(ConsentTest, TheWelcomeGoesWhenTheFormsStepEndsWithoutAForm) {
    BuildSettings::Set("region", "DE");
    _manager = New<UserConsentManager>();
    const Ref<LingeringStep> lingering = New<LingeringStep>();
    _manager->Settings.steps.Add(lingering);
    const Promise<> flow = _manager->StartFlow();
    Loop::Run(0.5f);
    StandIn::SetFailing(true);
    Node::World().Find("Accept")->Get<Button>()->OnClick.Raise();
    Loop::Run(0.3f);
    EXPECT_FALSE(Shown<GDPRWindowController>()) << "the welcome stood on after the form's step";
    EXPECT_FALSE(Shown<ConsentFormView>());
    EXPECT_TRUE(flow.IsPending());
    lingering->Done.Resolve();
    StandIn::SetFailing(false);
    TakeErrors();
}

// The back key is for the form in front: one still shrinking away after its answer is passed over.
TEST_F(ConsentTest, TheBackKeyDismissesTheFormInFrontRatherThanOneClosing) {
    const Promise<std::string> first = ConsentFormView::Ask("1001");
    Loop::Run(0.5f);
    Node::World().Find("Accept")->Get<Button>()->OnClick.Raise();
    ASSERT_EQ(first.Result(), "1001");
    const Promise<std::string> second = ConsentFormView::Ask("1000");
    Loop::Frame();
    ASSERT_EQ(Node::World().GetAllInChildren<ConsentFormView>().Count(), 2);
    EXPECT_TRUE(ConsentFormView::DismissShown());
    ASSERT_TRUE(second.IsResolved());
    EXPECT_EQ(second.Result(), "1000") << "dismissed, the form keeps the earlier answer";
    EXPECT_FALSE(ConsentFormView::DismissShown());
}

// A form dismissed as it still grows in shrinks and fades away from where it stands, never springing larger first, and
// never tells that it has grown in: the welcome that waits for that has gone its own way with the answer.
TEST_F(ConsentTest, AFormDismissedAsItGrowsShrinksFromWhereItStands) {
    int grownIn = 0;
    const Promise<std::string> form = ConsentFormView::Ask("1001", [&] { ++grownIn; });
    for (int frame = 0; frame < 3; ++frame) Loop::Frame();
    const Handle<ConsentFormView> shown = Shown<ConsentFormView>();
    const auto scale = [&] { return shown->Self().Find("Panel")->LocalScale().x; };
    const auto dim = [&] { return shown->Self().Find("Back")->Get<Image>()->Color.A; };
    float scaleBefore = scale(), dimBefore = dim();
    ASSERT_GT(scaleBefore, 0);
    ASSERT_LT(scaleBefore, 0.9f);
    ASSERT_TRUE(ConsentFormView::DismissShown());
    EXPECT_EQ(form.Result(), "1001");
    for (int frame = 0; frame < 30 && shown; ++frame) {
        Loop::Frame();
        if (!shown) break;
        EXPECT_LE(scale(), scaleBefore) << frame;
        EXPECT_LE(dim(), dimBefore) << frame;
        scaleBefore = scale();
        dimBefore = dim();
    }
    EXPECT_FALSE(shown) << "it went";
    EXPECT_EQ(grownIn, 0);
}

// A provider that answers without a status is waited for, as one that does not answer is, and the form then stays
// away: the start goes on once the wait is up.
TEST_F(ConsentTest, AProviderThatAnswersWithoutAStatusIsWaitedForUntilTheTimeIsUp) {
    BuildSettings::Set("region", "DE");
    BuildSettings::Set("consent_status", "unknown");
    int timedOut = 0;
    const Log::Listener listener([&](LogLevel, std::string_view line) {
        if (line.find("Init step timed out") != std::string_view::npos) ++timedOut;
    });
    const Promise<> flow = Launch();
    Press("Accept");
    Loop::Run(10);
    EXPECT_TRUE(flow.IsPending());
    EXPECT_EQ(timedOut, 0);
    Loop::Run(6);
    EXPECT_TRUE(flow.IsResolved());
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(Shown<ConsentFormView>());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ump initialization error")));
    BuildSettings::Set("consent_status", "");
}

TEST_F(ConsentTest, OfflineTheFlowEndsWithTheTermsAndTheLastRegionHolds) {
    Launch();
    Press("Accept");
    StandIn::SetFailing(true);
    Clock::Skip(SecondsPerDay);
    EXPECT_TRUE(Launch().IsResolved());
    const auto region = RegionCode::Get();
    Loop::Run(0.2f);
    EXPECT_EQ(region.Result(), "us");

    // The fallback is not a fetch: once the service is back the same day, it is asked again.
    StandIn::SetFailing(false);
    BuildSettings::Set("region", "DE");
    const auto back = RegionCode::Get();
    Loop::Run(0.2f);
    EXPECT_EQ(back.Result(), "de");
}

TEST_F(ConsentTest, OnlyATwoLetterCountryIsKeptAndItLastsTheDayUnlessTheBuildIsForDevelopment) {
    const auto lookUp = [](const char* answer) {
        BuildSettings::Set("region", answer);
        const auto region = RegionCode::Get();
        Loop::Run(0.2f);
        return region.Result();
    };
    EXPECT_EQ(lookUp("DEU"), "deu");
    EXPECT_FALSE(Preferences::HasKey("CMP_region_code"));

    EXPECT_EQ(lookUp(" DE "), "de");
    EXPECT_EQ(Preferences::GetString("CMP_region_code"), "de");
    EXPECT_EQ(lookUp("FR"), "de");
    BuildSettings::Set("development_build", "1");
    EXPECT_EQ(lookUp("FR"), "fr");
    BuildSettings::Set("development_build", "0");
    EXPECT_EQ(lookUp("IT"), "fr");
    Clock::Skip(SecondsPerDay);
    EXPECT_EQ(lookUp("IT"), "it");
}

TEST_F(ConsentTest, SignalsFollowThePurposesAndWaitForTheService) {
    const std::pair<const char*, ConsentSignals> cases[] = {
        {"110", {true, true, true, false}}, {"1011", {true, true, true, true}}, {"0111", {false, false, false, false}}};
    int warnings = 0, applied = 0;
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) ++warnings;
        if (line.find("Applying pending consent") != std::string_view::npos) ++applied;
    });
    for (const auto& [purposes, signals] : cases) {
        Preferences::SetString("IABTCF_PurposeConsents", purposes);
        FirebaseConsentManager::ApplyConsentFromUmp();
        Loop::Run(2.5f);
        ProductAnalytics::Start();
        Loop::Run(1);
        EXPECT_EQ(ProductAnalytics::Consent(), signals) << purposes;
    }
    // Only the first waits for the service, and the log says so once, not at each of its retries, and once that the
    // signals went through when it started.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(applied, 1);
}

TEST_F(ConsentTest, StepsOutOfOrderAreRefused) {
    const Ref<BaseStep> terms = New<GdprStep>(), form = New<CmpStep>(), tracking = New<AttStep>();
    const std::pair<List<Ref<BaseStep>>, const char*> cases[] = {{{form, terms, tracking}, "should be first"},
                                                                 {{terms, tracking}, "CMP step is required"},
                                                                 {{terms, form}, "ATT step is required"},
                                                                 {{terms, tracking, form}, "should be after CMP"}};
    for (const auto& [steps, message] : cases) {
        const UserConsentSettings settings{.steps = steps};
        EXPECT_THAT([&] { settings.CheckSteps(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(ConsentTest, EveryDeviceLanguageGetsATextThatNamesTheCompany) {
    UserConsentLocalization texts = UserConsentManager::Instance().Localization;
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "Aceitar"}, {"he-il", "אישור"}, {"ar", "موافق"}, {"xx-yy", "Accept"}};
    for (const auto& [code, accept] : cases) {
        texts.SetLanguage(code);
        EXPECT_EQ(texts.GetAcceptText(), accept);
        EXPECT_THAT(texts.GetGDPRDescriptionLocalized("Acme"), testing::HasSubstr("Acme"));
    }

    texts.languages = {{.languageIso = "ar", .GDPRDescription = "<companyname>"}};
    texts.SetLanguage("fi");
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized("A Long Company Name"), "A Long Company Name");
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized(""), "");
}

TEST(UnicodeToKruti, PutsSignsWhereTheyAreDrawnAndThenAppliesTheTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"'a' 'b'", "^a* ^b*"}, {"कि", "fd"}, {"स्थि", "fस्थ"}, {"धर्मा", "धमाZ"},
        {"ज\u093C", "\u095B"},  {"ि", "f"},   {"र्", "Z"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(UnicodeToKruti::Convert(text, {{"क", "d"}}), expected);
}

}  // namespace
}  // namespace Code
