#include "views/events/event_info_view.h"

#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using EventInfoViewTest = UiTest;

// A kind's "how it works" card stands on its own terms wherever an event's asset leaves a step of its own out, so
// each of them must read in every language rather than show its bare key.
TEST_F(EventInfoViewTest, EveryKindsStepsReadInEveryLanguageWithoutTheEventsOwnTerms) {
    int cards = 0;
    for (const std::string& key : Engine::Templates::Keys()) {
        Node& node = Engine::Templates::Instantiate(key, Root, false);
        const Handle<EventInfoView> view = node.Get<EventInfoView>();
        if (view) {
            ++cards;
            for (const Handle<Label>& label : node.GetAllInChildren<Label>()) {
                const std::string& term = label->Term();
                if (term.empty()) continue;
                for (const std::string& language : Localization::Languages()) {
                    EXPECT_NE(Localization::TranslateInto(term, language), term) << key << " in " << language;
                }
            }
        }
        node.Destroy();
    }
    EXPECT_GE(cards, 3);
}

// A card reads as steps, each a few short lines beside its picture, in every language: a step that runs on into a
// paragraph is a wall of text that no player reads.
TEST_F(EventInfoViewTest, EveryStepOfEveryCardIsAShortLineBesideItsPicture) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        for (const std::string& key : Engine::Templates::Keys()) {
            Node& node = Engine::Templates::Instantiate(key, *root, false);
            const Handle<EventInfoView> view = node.Get<EventInfoView>();
            if (view) {
                node.SetActive(true);
                for (const std::string& language : Localization::Languages()) {
                    Localization::SetLanguage(language);
                    Layout::Refresh(node);
                    for (int step = 0; step < view->StepCount(); ++step) {
                        EXPECT_LE(view->StepText(step).LineCount(), 4)
                            << key << " step " << step + 1 << " in " << language;
                    }
                }
                Localization::SetLanguage("English");
            }
            node.Destroy();
        }
    });
}

}  // namespace
}  // namespace Code
