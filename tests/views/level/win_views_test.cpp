#include <functional>
#include <optional>

#include "content/configs/gift.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "engine/world/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "levels/lines/fat_arrows_reveal.h"
#include "shop/offers/offers_container_view.h"
#include "support/ui_test.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/events/book/book_event_win_button_view.h"
#include "views/events/digging/digging_event_win_button_view.h"
#include "views/events/leagues/leagues_item_view.h"
#include "views/events/leagues/leagues_win_panel_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/events/tournament/tournament_item_views.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/end_animation_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
namespace {

using WinViewsTest = UiTest;

/// A card that climbs at its own pace for a second, and holds the place it reached for the player to read.
class ClimbingCard : public ICardWinView {
public:
    bool NeedAnimate() const override { return true; }
    Tween AnimateWin() override {
        return Tweens::Value(this, 0.0f, 1.0f, 1, [this](float progress) { Climbed = progress; }).SetEase(Ease::Linear);
    }
    float ResultHold() const override { return 0.8f; }
    bool PlaysAtItsPace() const override { return true; }

    float Climbed = 0;
};

// The picture takes the content's width; the columns of widgets stand inside its edges by as much as the countdowns
// under the widgets are wider, so that those reach the content's edges and no further, or on a wide window the
// column's, clear of a wide picture.
TEST_F(WinViewsTest, TheColumnsKeepTheContentsEdgesAndAPictureFramedBetweenThemFillsTheRoom) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
        buttons.Refresh();
        Loop::Frame();
        const float unit = root->WorldRect().Width() / root->Width();
        const bool wide = root->Width() >= Theme::ColumnWidth + 2 * Theme::Margin;
        const float edge = (wide ? Theme::ColumnWidth : Theme::ContentWidth) / 2 * unit;
        const auto place = [&] {
            (void)win->RoomBetweenColumns();
            Layout::Refresh(*root);
            return std::pair{win->WinScreenEventButtons->Self().WorldRect(),
                             win->WinScreenOffersParent->Self().WorldRect()};
        };

        // The event buttons' tags keep on their cards: without offers they stand at the content's edge.
        EXPECT_NEAR(place().first.Min.x, window.x / 2 - edge, 1);

        // An offer's countdown reaches the content's edge; the event buttons stand in as far as it reaches past its
        // card, so that the picture between them stands as far from what each column draws.
        win->WinScreenOffersParent->AddOfferView({}, 1);
        Loop::Frame();
        const float overhang = (OfferIngameWidget::Width(1) - WidgetColumnView::WidgetSize) / 2 * unit;
        const auto [left, right] = place();
        EXPECT_NEAR(right.Max().x + overhang, window.x / 2 + edge, 1);
        EXPECT_NEAR(window.x / 2 - left.Max().x, right.Min.x - overhang - window.x / 2, 1);

        // A picture framed to the room between them fills it: the columns, spread as far as it needs on a wide
        // window, stand one clear gap from it on either side.
        const float room = win->RoomBetweenColumns();
        const Rect framed = Rect::Around({window.x / 2, window.y * 0.59f}, {room, room});
        EXPECT_EQ(win->KeepColumnsOffPicture(framed), 1);
        Layout::Refresh(*root);
        const float clearance = GameplayWinView::PictureClearance * unit;
        const Rect events = win->WinScreenEventButtons->Self().WorldRect();
        const Rect offers = win->WinScreenOffersParent->Self().WorldRect();
        EXPECT_NEAR(framed.Min.x - events.Max().x, clearance, 1.5f);
        EXPECT_NEAR(offers.Min.x - overhang - framed.Max().x, clearance, 1.5f);
    });
}

// Beside the events' cards, whose pictures may look like its own, the win's offer icon is tagged as an offer, the tag
// on its one line within the card in every language; above the board, where no event card stands, it has none.
TEST_F(WinViewsTest, TheWinsOfferIconIsTaggedAsAnOfferInEveryLanguage) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        const Handle<OfferIngameWidget> icon = win->WinScreenOffersParent->AddOfferView({}, 1);
        Loop::Run(1);
        const auto tagOf = [&]() -> Handle<Label> {
            for (const Handle<Label>& label : icon->Self().GetAllInChildren<Label>()) {
                if (label->Term() == "offers.tag") return label;
            }
            return {};
        };
        const Handle<Label> tag = tagOf();
        ASSERT_TRUE(tag);
        const Rect card = icon->Button->Self().WorldRect();
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            Loop::Frame();
            Layout::Refresh(*root);
            EXPECT_TRUE(tag->Self().ActiveInHierarchy());
            const Rect plate = tag->Self().Parent()->WorldRect();
            EXPECT_GE(plate.Min.x, card.Min.x - 0.5f) << "the tag runs off the card";
            EXPECT_LE(plate.Max().x, card.Max().x + 0.5f) << "the tag runs off the card";
            EXPECT_EQ(tag->LineCount(), 1);
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                if (label.Language != Localization::CurrentLanguageCode()) continue;
                ADD_FAILURE() << label.Name << " \"" << label.Text << "\" at " << label.FontSize;
            }
        }
        Localization::SetLanguage("English");
        icon->SetCardScale(0.6f);
        EXPECT_FALSE(tag->Self().ActiveInHierarchy()) << "above the board";
    });
}

// A picture framed before the widgets land, for those foretold, keeps the size it has once they stand: with only
// event buttons to come it keeps no room for an offer's countdown.
TEST_F(WinViewsTest, APictureFramedForTheWidgetsToComeKeepsItsSizeAsTheyLand) {
    struct Coming {
        const char* Name;
        bool Buttons;
        bool Offer;
    };
    for (const Coming& coming :
         {Coming{"event buttons", true, false}, Coming{"an offer", false, true}, Coming{"both", true, true}}) {
        SCOPED_TRACE(coming.Name);
        OnEveryWindow([&](Handle<Node> root, Vector2) {
            const auto win = Kit::View<GameplayWinView>(root);
            win->Self().Stretch();
            Loop::Frame();
            // A picture as wide as the world that the camera shows: the columns crowd it on every window.
            constexpr float Size = 1;
            const float wide = 2 * Size;
            const float foretold = win->CameraSizeClearOfColumns(Size, wide, true, coming.Offer);
            WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
            if (coming.Buttons) buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
            buttons.Refresh();
            if (coming.Offer) win->WinScreenOffersParent->AddOfferView({}, 1);
            Loop::Frame();
            const float landed = win->CameraSizeClearOfColumns(Size, wide);
            EXPECT_GT(landed, Size);
            EXPECT_NEAR(foretold, landed, landed * 1e-4f);
        });
    }
}

// The offers' countdowns under their cards, beside the won picture or in a line under it, read whole, both units and
// in English the clock, in every language and at their longest, apart from each other and from the event buttons,
// inside the window, and clear of a picture that has room beside them.
TEST_F(WinViewsTest, TheOffersCountdownsReadWholeApartAndInsideTheWindowInEveryLanguage) {
    using NumberExtensions::OneDayInSeconds;
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        OnEveryWindow([&](Handle<Node> root, Vector2 window) {
            const auto win = Kit::View<GameplayWinView>(root);
            win->Self().Stretch();
            WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
            buttons.BookEventWinButtonView = Kit::View<BookEventWinButtonView>(buttons.GroupRt());
            buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
            buttons.Refresh();
            OffersContainerView& offers = *win->WinScreenOffersParent;
            const Handle<OfferIngameWidget> first = offers.AddOfferView({}, 1);
            const Handle<OfferIngameWidget> second = offers.AddOfferView({}, 2);
            second->SetTimer(23 * 3600 + 59 * 60);
            const float side = window.y * 0.296f;
            const Rect large = Rect::Around({window.x / 2, window.y * 0.685f}, {side, side});
            // The longest of each form: minutes and seconds, hours and minutes, days and hours, two-figure days.
            for (const int seconds : {59 * 60 + 59, 23 * 3600 + 59 * 60, 9 * OneDayInSeconds + 23 * 3600,
                                      99 * OneDayInSeconds + 23 * 3600}) {
                first->SetTimer(seconds);
                const std::string time = NumberExtensions::ToTimer(seconds);
                EXPECT_TRUE(first->Text->Text().ends_with(time)) << first->Text->Text();
                if (language == "English") EXPECT_EQ(first->Text->Text(), clock + time);
                // A picture that has room beside the columns is framed no wider than that room, as the camera does.
                const float narrow = std::min(side / 2, win->RoomBetweenColumns());
                const Rect small = Rect::Around({window.x / 2, window.y * 0.59f}, {narrow, narrow});
                for (const bool beside : {false, true}) {
                    const Rect picture = beside ? small : large;
                    EXPECT_EQ(win->KeepColumnsOffPicture(picture), 1);
                    offers.SetAnimValuesToComplete();
                    Loop::Frame();
                    Layout::Refresh(*root);
                    const Rect a = first->Text->Self().Parent()->WorldRect();
                    const Rect b = second->Text->Self().Parent()->WorldRect();
                    EXPECT_FALSE(a.Overlaps(b)) << first->Text->Text() << " and " << second->Text->Text();
                    for (const Rect& timer : {a, b}) {
                        EXPECT_GE(timer.Min.x, 0) << first->Text->Text();
                        EXPECT_LE(timer.Max().x, window.x) << first->Text->Text();
                        if (beside) EXPECT_FALSE(timer.Overlaps(picture)) << first->Text->Text();
                        for (const Handle<Node>& button : buttons.Self().Children()) {
                            if (button->ActiveInHierarchy())
                                EXPECT_FALSE(timer.Overlaps(button->WorldRect())) << button->Name;
                        }
                    }
                }
            }
        });
    }
    Localization::SetLanguage("English");
}

// The won picture keeps one size between the same widgets in every language, and the offer's card its place: each
// countdown keeps within a tag, on one line, clear of a picture framed to the room between the columns, also as it
// goes on from days to hours and minutes while the screen stands. Only English keeps the clock before every form:
// elsewhere the hours and minutes, and German's two-figure days, read longer than a tag with it and go without.
TEST_F(WinViewsTest, TheWonPictureKeepsItsSizeBesideTheSameWidgetsInEveryLanguage) {
    using NumberExtensions::OneDayInSeconds;
    const int forms[] = {99 * OneDayInSeconds + 23 * 3600, 9 * OneDayInSeconds + 23 * 3600, OneDayInSeconds + 23 * 3600,
                         23 * 3600 + 59 * 60, 59 * 60 + 59};
    OnEveryWindow([&](Handle<Node> root, Vector2 window) {
        const float unit = root->WorldRect().Width() / root->Width();
        std::optional<float> english;
        std::optional<Vector2> card;
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            const auto win = Kit::View<GameplayWinView>(root);
            win->Self().Stretch();
            WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
            buttons.BookEventWinButtonView = Kit::View<BookEventWinButtonView>(buttons.GroupRt());
            buttons.Refresh();
            const Handle<OfferIngameWidget> offer = win->WinScreenOffersParent->AddOfferView({}, 1);
            offer->SetTimer(forms[0]);
            Loop::Frame();
            Layout::Refresh(*root);
            const float room = win->RoomBetweenColumns();
            if (!english) english = room;
            EXPECT_NEAR(room, *english, 0.5f) << "the room between the columns";
            const Rect picture = Rect::Around({window.x / 2, window.y * 0.59f}, {room, room});
            EXPECT_EQ(win->KeepColumnsOffPicture(picture), 1);
            for (const int seconds : forms) {
                offer->SetTimer(seconds);
                Loop::Run(0.3f);
                Layout::Refresh(*root);
                const Label& text = *offer->Text;
                SCOPED_TRACE(text.Text());
                const Rect timer = text.Self().Parent()->WorldRect();
                EXPECT_LE(timer.Width(), WidgetColumnView::TagWidth * unit + 0.5f);
                EXPECT_EQ(text.LineCount(), 1);
                EXPECT_TRUE(text.FitsItsRect());
                EXPECT_TRUE(text.Text().ends_with(NumberExtensions::ToTimer(seconds))) << "both units read whole";
                EXPECT_FALSE(timer.Overlaps(picture));
                const Vector2 place = offer->Button->Self().WorldRect().Center();
                if (!card) card = place;
                EXPECT_NEAR(place.x, card->x, 0.5f) << "the offer's card stays where it stands in English";
                EXPECT_NEAR(place.y, card->y, 0.5f) << "the offer's card stays where it stands in English";
            }
            win->Self().Destroy();
        }
    });
    Localization::SetLanguage("English");
}

// A square picture framed as the camera frames a won level leaves no room beside it at 9:22: the columns make one row
// under it there, and stand beside it where there is room.
TEST_F(WinViewsTest, TheColumnsKeepOffTheWonPictureOnEveryWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        // A book's button, whose page badge stands over its top, above a pass's, whose caption hangs under it.
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.BookEventWinButtonView = Kit::View<BookEventWinButtonView>(buttons.GroupRt());
        buttons.BookEventWinButtonView->SetPage(1);
        buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
        buttons.Refresh();
        Loop::Frame();
        Layout::Refresh(*root);
        const float side = window.y * 0.296f;
        const Rect picture = Rect::Around({window.x / 2, window.y * 0.685f}, {side, side});
        EXPECT_EQ(win->KeepColumnsOffPicture(picture), 1) << "the square picture keeps its size";
        Layout::Refresh(*root);
        for (const Node* column : {&win->WinScreenEventButtons->Self(), &win->WinScreenOffersParent->Self()}) {
            const Rect place = column->WorldRect();
            EXPECT_FALSE(place.Overlaps(picture));
            EXPECT_GE(place.Min.x, 0);
            EXPECT_LE(place.Max().x, window.x);
        }
        // What each button draws, badges and all, keeps a margin from the next one's.
        const auto drawn = [](const Node& button) {
            Rect all = button.WorldRect();
            for (const auto& image : button.GetAllInChildren<Image>()) {
                const Rect part = image->Self().WorldRect();
                if (image->Self().ActiveInHierarchy())
                    all = Rect::Between(glm::min(all.Min, part.Min), glm::max(all.Max(), part.Max()));
            }
            return all;
        };
        const Rect book = drawn(buttons.BookEventWinButtonView->Self());
        const Rect pass = drawn(buttons.PassEventWinButtonView->Self());
        const float unit = root->WorldRect().Width() / root->Width();
        const float apart = std::max({book.Min.y - pass.Max().y, pass.Min.y - book.Max().y, book.Min.x - pass.Max().x,
                                      pass.Min.x - book.Max().x});
        EXPECT_GE(apart, Theme::Gap / 2 * unit) << "the book's page badge and the pass's caption";

        // A picture as wide as the camera lets it be leaves the columns beside it, with a clear gap from everything
        // they draw.
        const float room = win->RoomBetweenColumns();
        if (room <= 0) return;
        const Rect framed = Rect::Around({window.x / 2, window.y * 0.59f}, {room, room});
        EXPECT_EQ(win->KeepColumnsOffPicture(framed), 1);
        Layout::Refresh(*root);
        int beside = 0;
        for (const Node* column : {&win->WinScreenEventButtons->Self(), &win->WinScreenOffersParent->Self()}) {
            for (const Handle<Node>& button : column->Children()) {
                if (!button->ActiveInHierarchy()) continue;
                const Rect place = drawn(*button);
                if (place.Min.y >= framed.Max().y || place.Max().y <= framed.Min.y) continue;
                ++beside;
                const float gap = std::max(framed.Min.x - place.Max().x, place.Min.x - framed.Max().x);
                EXPECT_GE(gap, GameplayWinView::PictureClearance * unit - 1) << button->Name;
            }
        }
        EXPECT_GT(beside, 0) << "the columns stepped under a picture made to fit between them";
        // One above the other, the pass's caption and the book's page badge read apart.
        const Rect lower = drawn(buttons.BookEventWinButtonView->Self());
        const Rect upper = drawn(buttons.PassEventWinButtonView->Self());
        EXPECT_GE(std::max(upper.Min.y - lower.Max().y, lower.Min.y - upper.Max().y), 2.5f * Theme::Gap * unit)
            << "the book's page badge and the pass's caption, one above the other";

        // A picture as wide as the window, framed low as a journey's is, leaves room neither beside it nor under it
        // above the cards: it steps back between the columns, which keep clear of what it then draws.
        const Rect wide = Rect::Around({window.x / 2, window.y * 0.56f}, {window.x * 0.6f, window.x * 0.5f});
        const float between = win->RoomBetweenColumns();
        const float share = win->KeepColumnsOffPicture(wide);
        Layout::Refresh(*root);
        EXPECT_LT(share, 1) << "the picture keeps its size between the columns";
        const Rect kept = Rect::Around(wide.Center(), wide.Size * share);
        EXPECT_GE(kept.Width(), between - 2) << "the picture shrinks more than it needs to";
        for (const Node* column : {&win->WinScreenEventButtons->Self(), &win->WinScreenOffersParent->Self()}) {
            for (const Handle<Node>& button : column->Children()) {
                if (!button->ActiveInHierarchy()) continue;
                EXPECT_FALSE(drawn(*button).Overlaps(kept)) << button->Name << " over the picture";
            }
        }
    });
}

// A story's finale stands in its own frame on the win screen, high and wide: the columns beside it keep off the frame,
// which steps back between them where they stand too close for it.
TEST_F(WinViewsTest, TheColumnsKeepOffAStorysFrameOnEveryWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
        buttons.Refresh();
        StoryAnimationView& story = *win->StoryAnimationView;
        story.SetState(true);
        story.InitImagesAndFrame();
        Loop::Frame();
        Layout::Refresh(*root);
        const Rect framed = story.FrameOnScreen();
        const Rect pass = ScreenSpace::RectOf(buttons.PassEventWinButtonView->Self());
        if (Screen::Size().x < Screen::Size().y) EXPECT_TRUE(pass.Overlaps(framed)) << "a frame that crowds nothing";

        const float share = win->KeepColumnsOffPicture(framed);
        // A window as wide as 3:4 has the room beside the frame that its column lacks.
        if (Screen::Size().x * 4 >= Screen::Size().y * 3) EXPECT_EQ(share, 1) << "the frame steps back";
        if (share < 1) story.StepBack(share, 0.4f);
        Loop::Run(0.5f);
        Layout::Refresh(*root);
        const Rect kept = story.FrameOnScreen();
        EXPECT_NEAR(kept.Center().x, framed.Center().x, 1) << "the frame stays in the middle";
        EXPECT_FALSE(ScreenSpace::RectOf(buttons.PassEventWinButtonView->Self()).Overlaps(kept));
    });
}

// A story's frame rests clear above the cards at rest under it, however many rows of rewards raise them: smaller about
// its middle only where they would reach it, and at its size where they leave room, as two rows nearly do at 3:4.
// Three rows, as a win pays while the digging runs, ran its foot behind the cards there.
TEST_F(WinViewsTest, AStorysFrameRestsClearAboveTheCardsHoweverManyRewardsRaiseThem) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        StoryAnimationView& story = *win->StoryAnimationView;
        WinScreenRewardsPanelView& rewards = *win->WinScreenRewardsPanelView;
        const char* const kinds[][2] = {{"coins", "win.level_reward"},
                                        {"tiles", "win.golden_tiles"},
                                        {"pickaxes", "win.pickaxes"},
                                        {"keys", "win.keys"}};
        for (const int rows : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << rows << " rows");
            rewards.HideCanvas();
            for (int row = 0; row < rows; ++row) rewards.AddPanel(kinds[row][0], 10, 0, false, kinds[row][1]);
            rewards.Rebuild();
            win->SetupBotPanelOffset(true, true);
            story.SetState(true);
            story.InitImagesAndFrame();
            Loop::Frame();
            Layout::Refresh(*root);
            const Rect full = story.FrameOnScreen();
            win->RestStoryFrameAboveCards();
            Layout::Refresh(*root);
            const Rect rested = story.FrameOnScreen();

            // The cards, once risen to rest.
            Node& cards = win->CardsScrollWinView->Self();
            const float standing = cards.AnchoredPosition().y;
            cards.SetAnchoredY(standing + win->CardsScrollWinView->RiseToRest());
            Layout::Refresh(*root);
            EXPECT_GT(rested.Min.y, ScreenSpace::RectOf(cards).Max().y) << "the frame's foot behind the cards";
            EXPECT_NEAR(rested.Center().y, full.Center().y, 1) << "the frame stays at its height";
            const bool threeByFour = window.x * 4 >= window.y * 3;
            if (threeByFour && rows == 2) EXPECT_NEAR(rested.Height(), full.Height(), 2) << "a frame that had room";
            if (threeByFour && rows >= 3) EXPECT_LT(rested.Height(), full.Height());
            cards.SetAnchoredY(standing);
        }
    });
}

// The columns' rows stand in pairs about the picture's middle: a lone widget stands level with it, not at its corner,
// and a bubble under the headline keeps clear of the rows beside it, on every window.
TEST_F(WinViewsTest, TheColumnsRowsStandAboutThePicturesMiddleAndClearOfABubbleAboveIt) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        const Handle<OfferIngameWidget> offer = win->WinScreenOffersParent->AddOfferView(Sprite("emoji/gift"), 1);
        Loop::Run(0.3f);
        Layout::Refresh(*root);
        const float side = window.y * 0.16f;
        const Rect picture = Rect::Around({window.x / 2, window.y * 0.62f}, {side, side});
        EXPECT_EQ(win->KeepColumnsOffPicture(picture), 1);
        Layout::Refresh(*root);
        const Rect card = ScreenSpace::RectOf(offer->Button->Self());
        EXPECT_NEAR(card.Center().y, picture.Center().y, card.Height() / 4) << "the lone widget";

        // Two rows beside it stand about its middle too, and step down under a bubble that stands as low as its top.
        WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
        buttons.BookEventWinButtonView = Kit::View<BookEventWinButtonView>(buttons.GroupRt());
        buttons.PassEventWinButtonView = Kit::View<PassEventWinButtonView>(buttons.GroupRt());
        buttons.Refresh();
        Layout::Refresh(*root);
        const Rect bubble = Rect::Between({window.x * 0.08f, picture.Max().y + 4},
                                          {window.x * 0.92f, picture.Max().y + window.y * 0.1f});
        win->KeepColumnsOff(bubble);
        EXPECT_EQ(win->KeepColumnsOffPicture(picture), 1);
        Layout::Refresh(*root);
        const Rect book = ScreenSpace::RectOf(buttons.BookEventWinButtonView->Self());
        const Rect pass = ScreenSpace::RectOf(buttons.PassEventWinButtonView->Self());
        for (const Rect& button : {book, pass}) EXPECT_FALSE(button.Overlaps(bubble)) << "a row under the bubble";
        EXPECT_FALSE(ScreenSpace::RectOf(offer->Button->Self()).Overlaps(bubble));
    });
}

// A story's headline stands whole between the balance and the resting frame, clear of the frame, on every window and in
// every language, also on a taller one; a won picture's next win has it back at its own height.
TEST_F(WinViewsTest, AStorysHeadlineStandsClearOfTheFrameInEveryLanguage) {
    OnEveryWindow(
        [](Handle<Node> root, Vector2) {
            const auto win = Kit::View<GameplayWinView>(root);
            win->Self().Stretch();
            StoryAnimationView& story = *win->StoryAnimationView;
            story.SetState(true);
            story.InitImagesAndFrame();
            win->ToggleCongratsText(true);
            const Label& headline = *win->Self().Find("Headline")->GetAllInChildren<Label>().First();
            Layout::Refresh(*root);
            const float regular = ScreenSpace::RectOf(headline.Self()).Center().y;
            win->StandHeadlineOverFrame(true);
            for (const std::string& language : Localization::Languages()) {
                SCOPED_TRACE(language);
                Localization::SetLanguage(language);
                Loop::Frame();
                Layout::Refresh(*root);
                const Rect words = ScreenSpace::RectOf(headline.Self());
                EXPECT_FALSE(words.Overlaps(story.FrameOnScreen()));
                EXPECT_FALSE(words.Contains(ScreenSpace::RectOf(win->CoinsBarView->Self()).Center()))
                    << "the headline runs into the balance";
                EXPECT_GE(headline.FittedFontSize(), 0.9f * Theme::Display.Size);
            }
            win->Reset();
            Layout::Refresh(*root);
            EXPECT_NEAR(ScreenSpace::RectOf(headline.Self()).Center().y, regular, 1);
        },
        {Vector2(450, 1100)});
}

// The events' cards beside the won picture stand close to one another and to the content's edges: each tag keeps
// within its card's sides in every language, the words the cards show staying readable, and a longer name shrinking to
// fit.
TEST_F(WinViewsTest, AnEventCardsTagsKeepOnTheCardInEveryLanguage) {
    const std::string language = Localization::CurrentLanguage();
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        const auto pass = Kit::View<PassEventWinButtonView>(Root);
        const auto digging = Kit::View<DiggingEventWinButtonView>(Root);
        const auto book = Kit::View<BookEventWinButtonView>(Root);
        book->SetPage(12);
        const auto check = [&](IEventWinButtonView& card, bool shownOnACard) {
            Layout::Refresh(*Root);
            const Rect place = card.Self().WorldRect();
            const float scale = place.Width() / card.Self().Width();
            for (const auto& label : card.Self().GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
                const Rect tag = label->Self().Parent()->WorldRect();
                EXPECT_GE(tag.Min.x, place.Min.x - 0.5f) << label->Text();
                EXPECT_LE(tag.Max().x, place.Max().x + 0.5f) << label->Text();
                EXPECT_TRUE(label->FitsItsRect()) << label->Text();
                if (shownOnACard) EXPECT_GE(label->FittedFontSize() * scale, Theme::LeastTextSize) << label->Text();
            }
        };
        for (const char* term : {"pass_event.pass", "pass_event.get", "golden_meadow.tag"}) {
            pass->Setup({}, term, {});
            check(*pass, true);
        }
        digging->Setup({}, "digging.dig");
        check(*digging, true);
        book->SetProgress("12/15");
        check(*book, true);
        book->SetPlayState();
        check(*book, true);
        pass->Setup({}, "golden_meadow.title", {});
        check(*pass, false);
        for (Node* card : {&pass->Self(), &digging->Self(), &book->Self()}) card->Destroy();
    }
    Localization::SetLanguage(language);
}

// Golden tiles count up in their own row and then pour into the coins: the emptied row then says that its 5 were added
// there, never that the tiles paid 0. It changes its words calmly, fading out on its 0 and back in on the new words and
// its 5, so that no frame shows the figure leaping back up; what waits for the counts goes on at its last bow, before
// that change. The card holds its width all the while, in the longest words of every language, and rows that name
// themselves need no caption over them.
TEST_F(WinViewsTest, ARewardRowThatPoursIntoAnotherThenSaysWhereItsAmountWent) {
    const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
    panel->AddPanel("coins", 10, 5, false, "win.level_reward");
    panel->AddPanel("tiles", 5, 0, true, "win.golden_tiles")->SetEmptiedTerm("win.golden_tiles_added");
    List<float> widths;
    // Each frame's tiles figure and title, or "-" while that one is faded out; and whether the emptied 0 took its bow.
    List<std::string> figures, titles;
    bool zeroBowed = false;
    Promise<> counted = Promise<>::Pending();
    int countedAt = -1;
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Loop::Frame();
            if (countedAt < 0 && !counted.IsPending()) countedAt = titles.Count();
            Layout::Refresh(*Root);
            widths.Add(std::round(panel->Self().WorldRect().Width()));
            for (const Handle<Label>& label : Root->GetAllInChildren<Label>()) {
                if (label->Text() == "tiles 0" && label->Self().LocalScale().x > 1.01f) zeroBowed = true;
            }
            const std::vector<std::string> texts = Inspector::VisibleTexts();
            const auto shown = [&](const auto& wanted) {
                const auto found = std::ranges::find_if(texts, wanted);
                return found == texts.end() ? std::string("-") : *found;
            };
            figures.Add(shown([](const std::string& text) { return text.starts_with("tiles "); }));
            titles.Add(shown([](const std::string& text) {
                return text == Localization::Translate("win.golden_tiles") ||
                       text == Localization::Translate("win.golden_tiles_added");
            }));
        }
    };
    panel->AnimateShow();
    run(2);
    const std::vector<std::string> before = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count(before, Localization::Translate("win.rewards")), 0) << "no caption over named rows";
    const int countsFrom = titles.Count();
    counted = panel->AnimateItems();
    run(4);
    EXPECT_TRUE(widths.All([&](float width) { return width == widths[0]; })) << "the card keeps its width";
    // Up in 1 s, a bow of 0.3 s and a breath of 0.2 s; down in 1 s, and a last bow.
    ASSERT_GE(countedAt, 0) << "the counts end";
    EXPECT_NEAR(countedAt - countsFrom, 2.8f * 60, 3) << "what waits for the counts goes on at their last bow";
    EXPECT_EQ(titles[countedAt], Localization::Translate("win.golden_tiles")) << "before the change of words";
    const int turnedAt = titles.FindIndex(
        [](const std::string& title) { return title == Localization::Translate("win.golden_tiles_added"); });
    EXPECT_GT(turnedAt, countedAt) << "the change of words comes after the counts";
    EXPECT_TRUE(zeroBowed) << "the emptied row bows on its 0, as a counted row bows on its figure";
    for (int frame = 1; frame < figures.Count(); ++frame) {
        EXPECT_FALSE(figures[frame - 1] == "tiles 0" && figures[frame] == "tiles 5")
            << "frame " << frame << ": the emptied 0 turned back into 5 in sight";
        EXPECT_FALSE(titles[frame - 1] != "-" && titles[frame] != "-" && titles[frame - 1] != titles[frame])
            << "frame " << frame << ": the title changed its words in sight";
    }
    // The win screen lays the card out again as it comes to rest: the emptied row keeps its words.
    panel->RestingTop();
    Layout::Refresh(*Root);

    List<std::string> shown;
    for (const std::string& text : Inspector::VisibleTexts()) shown.Add(text);
    EXPECT_TRUE(shown.Contains("coins 15"));
    EXPECT_TRUE(shown.Contains(Localization::Translate("win.level_reward")));
    EXPECT_TRUE(shown.Contains("tiles 5")) << "the emptied row names what it paid";
    EXPECT_FALSE(shown.Contains("tiles 0"));
    EXPECT_TRUE(shown.Contains(Localization::Translate("win.golden_tiles_added")));
    EXPECT_FALSE(shown.Contains(Localization::Translate("win.golden_tiles")));
    const auto rows = panel->Self().GetAllInChildren<GameplayWinRewardView>();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_LT(rows[1]->Self().WorldRect().Max().y, rows[0]->Self().WorldRect().Min.y + 1) << "each row on its line";
}

// The golden tiles count up beside the coins, take their bow with them, and after a breath count down to 0 while the
// coins count up by as many: their coins fly from the one row into the other meanwhile, none crossing either row's
// digits, and the last lands as both counts end. Neither row runs back the other way, and the golden row's title
// never stands without a number beside it.
TEST_F(WinViewsTest, GoldenTilesCountDownAsTheirCoinsPourIntoTheTotal) {
    const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
    panel->AddPanel("coins", 10, 5, false, "win.level_reward");
    panel->AddPanel("tiles", 5, 0, true, "win.golden_tiles");
    panel->AnimateShow();
    Loop::Run(2);
    const Promise<> counted = panel->AnimateItems();
    int countedAt = -1;
    // The number a row reads after its picture, or -1.
    const auto shown = [](std::string_view tag) {
        for (const std::string& text : Inspector::VisibleTexts()) {
            if (text.starts_with(tag) && text.size() > tag.size() + 1) return std::stoi(text.substr(tag.size() + 1));
        }
        return -1;
    };
    // Where a row's digits are drawn: the right of its amount, after the picture that leads it.
    const auto digits = [&](std::string_view tag) {
        for (const Handle<Label>& label : panel->Self().GetAllInChildren<Label>()) {
            if (!label->Text().starts_with(tag)) continue;
            const Rect rect = label->Self().WorldRect();
            const float scale = label->Self().WorldScale().x;
            const float width = (label->PreferredWidth() - label->FittedFontSize()) * scale;
            const float height = 0.7f * label->FittedFontSize() * scale;
            return Rect::Around({rect.Max().x - width / 2, rect.Center().y}, {width, height});
        }
        return Rect{};
    };
    int mostInTheAir = 0, titleAloneFrames = 0, peak = -1, lastTotal = -1, fullUntil = -1, emptyAt = -1;
    int lastTally = -1;
    for (int frame = 1; frame <= 4 * 60; ++frame) {
        Loop::Frame();
        Layout::Refresh(*Root);
        if (countedAt < 0 && !counted.IsPending()) countedAt = frame;
        const int total = shown("coins"), tally = shown("tiles");
        const auto inTheAir = panel->Self().GetAllInChildren<FlyAnimationView>();
        mostInTheAir = std::max(mostInTheAir, inTheAir.Count());
        if (inTheAir.Count() > 0) EXPECT_GE(frame, 1.5f * 60 - 1) << "a coin leaves before its row's breath";
        EXPECT_GE(total, lastTotal) << "the total runs back, at frame " << frame;
        if (peak == 5) {
            EXPECT_LE(tally, lastTally) << "the golden row counts up again, at frame " << frame;
        } else {
            EXPECT_GE(tally, lastTally) << "the golden row runs back before it is full, at frame " << frame;
        }
        peak = std::max(peak, tally);
        if (tally == 5) fullUntil = frame;
        if (tally == 0 && peak == 5 && emptyAt < 0) emptyAt = frame;
        lastTally = tally;
        lastTotal = std::max(lastTotal, total);
        for (const Handle<FlyAnimationView>& coin : inTheAir) {
            for (std::string_view row : {"coins", "tiles"}) {
                EXPECT_FALSE(coin->Self().WorldRect().Overlaps(digits(row)))
                    << "a coin over the digits of " << row << " at frame " << frame;
            }
        }
        const bool titled =
            std::ranges::count(Inspector::VisibleTexts(), Localization::Translate("win.golden_tiles")) > 0;
        if (titled && tally < 0) ++titleAloneFrames;
    }
    // But for the first frame, as its number sets off.
    EXPECT_LE(titleAloneFrames, 1) << "the golden row's title stands alone";
    EXPECT_EQ(peak, 5) << "the golden row counts its tiles first";
    // Up in 1 s, a bow of 0.3 s and a breath of 0.2 s; down in 1 s, and a last bow.
    // Its whole steps leave 5 a little after the count down sets off, and reach 0 a little before its second is out.
    EXPECT_GE(fullUntil, 1.5f * 60 - 1) << "the golden row holds its count until its breath is over";
    EXPECT_LT(fullUntil, 1.7f * 60) << "the golden row's count down sets off after its breath";
    EXPECT_GT(emptyAt, 2.3f * 60) << "the golden row's count down takes a second";
    EXPECT_LE(emptyAt, 2.5f * 60 + 1) << "the golden row's count down takes a second";
    EXPECT_NEAR(countedAt, 2.8f * 60, 3) << "the counts end with their last bows";
    EXPECT_GT(mostInTheAir, 0) << "the coins are seen in flight";
    EXPECT_EQ(shown("coins"), 15);
    EXPECT_EQ(shown("tiles"), 0) << "the emptied row";
    EXPECT_EQ(panel->Self().GetAllInChildren<FlyAnimationView>().Count(), 0) << "every coin has landed";
}

// The card comes in with the names of its rows on it, never as an empty plate, while its numbers wait their turn:
// they come with their counts, so that no row reads as a reward of 0 until then.
TEST_F(WinViewsTest, ARewardsCardComesInWithItsRowsNamed) {
    const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
    panel->AddPanel("coins", 10, 5, false, "win.level_reward");
    panel->AddPanel("tiles", 5, 0, true, "win.golden_tiles");
    const Promise<> show = panel->AnimateShow();
    Loop::Run(0.3f);
    std::vector<std::string> shown = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count(shown, Localization::Translate("win.level_reward")), 1);
    EXPECT_EQ(std::ranges::count(shown, Localization::Translate("win.golden_tiles")), 1);
    for (int frame = 0; frame < 300 && !show.IsResolved(); ++frame) Loop::Frame();
    ASSERT_TRUE(show.IsResolved());
    shown = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count(shown, "coins 0") + std::ranges::count(shown, "tiles 0"), 0);
    panel->AnimateItems();
    Loop::Run(0.5f);
    shown = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& text) { return text.starts_with("tiles "); }), 1)
        << "the number shows once it counts";
}

// The rewarded button says what the player comes away with, as the claim button beside it does: 17 coins doubled
// read as 34, never as 34 more; the pass points the same.
TEST_F(WinViewsTest, TheRewardedButtonShowsTheTotalsItLeavesThePlayerWith) {
    const std::string coin = TextSpriteIds::GetSpriteText(TextSpriteID::Coin);
    const auto buttons = Kit::View<WinScreenButtonsView>(Root);
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& label : buttons->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy()) texts.push_back(label->Text());
        }
        return texts;
    };
    buttons->SetMultiplierAndReward(2, 17, 34);
    buttons->SetCoinsContinueAndExitButtons();
    std::vector<std::string> texts = shown();
    EXPECT_EQ(std::ranges::count(texts, coin + "\u00A034"), 1);
    EXPECT_EQ(std::ranges::count(texts, Format(Localization::Translate("win.claim"), coin + "\u00A017")), 1);
    buttons->SetTwoCurrenciesContinueAndExitButtons("T", 5, 10);
    texts = shown();
    EXPECT_EQ(std::ranges::count(texts, coin + "\u00A034 + T\u00A010"), 1);
    EXPECT_EQ(std::ranges::count(texts, Format(Localization::Translate("win.claim"), coin + "\u00A017 + T\u00A05")), 1);
    // A plus only stands between two things paid, never before an amount as what it adds.
    for (const std::string& text : texts) {
        for (size_t at = text.find('+'); at != std::string::npos; at = text.find('+', at + 1)) {
            EXPECT_TRUE(at > 0 && text.substr(at - 1, 3) == " + ") << text;
        }
    }
}

// The plain reward sets off from the button in view that takes it: beside the offer, from the offer until Claim has
// begun to fade in, and from Claim once it shows; with no offer, from the continue button.
TEST_F(WinViewsTest, ThePlainRewardSetsOffFromTheButtonInViewThatTakesIt) {
    const auto buttons = Kit::View<WinScreenButtonsView>(Root);
    buttons->Reset();
    buttons->SetMultiplierAndReward(2, 17, 34);
    buttons->SetCoinsContinueAndExitButtons();
    buttons->AnimateGetButton(0.5f, 0.2f);
    Layout::Refresh(*Root);
    const Handle<Node> claim = buttons->Self().Find("Claim");
    ASSERT_TRUE(claim && claim->ActiveInHierarchy());
    EXPECT_EQ(buttons->PlainRewardCenter(), buttons->OfferCenter()) << "Claim stands but has not come in yet";
    Loop::Run(0.6f);
    EXPECT_EQ(buttons->PlainRewardCenter(), ScreenSpace::CenterOf(*claim));

    buttons->Reset();
    buttons->ToggleContinueExitButton(true);
    Layout::Refresh(*Root);
    EXPECT_EQ(buttons->PlainRewardCenter(), ScreenSpace::CenterOf(*buttons->Self().Find("Continue")));
}

// A row that an offer may double keeps room in its column for the doubled amount, and counts on to it once taken.
TEST_F(WinViewsTest, ARowThatAnOfferMayDoubleKeepsRoomForItAndCountsOnToIt) {
    const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
    const auto row = panel->AddPanel("coins", 8, 0, false, "win.level_reward");
    const float single = row->AmountWidth();
    row->KeepRoomFor(16);
    EXPECT_GT(row->AmountWidth(), single) << "16 takes more room than 8";
    panel->AnimateShow();
    Loop::Run(2);
    panel->AnimateItems();
    Loop::Run(2);
    const auto reads = [](const std::string& text) { return std::ranges::count(Inspector::VisibleTexts(), text) == 1; };
    EXPECT_TRUE(reads("coins 8"));
    row->CountOnTo(16);
    Loop::Run(1.5f);
    EXPECT_TRUE(reads("coins 16"));
}

// Every kind of reward at once, with titles as long as the languages make them, still fits the content's width.
TEST_F(WinViewsTest, ARewardsCardOfEveryRowStaysWithinTheContent) {
    const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
    panel->AddPanel("coins", 100, 50, false, "win.level_reward");
    panel->AddPanel("tiles", 50, 0, true, "win.golden_tiles");
    panel->AddPanel("pickaxes", 3, 0, false, "win.pickaxes");
    panel->AddPanel("keys", 3, 0, false, "win.keys");
    panel->Rebuild();
    Layout::Refresh(*Root);
    const float unit = Root->WorldRect().Width() / Root->Width();
    EXPECT_LE(panel->Self().WorldRect().Width(), Theme::ContentWidth * unit + 1);
}

// The standings cards of a league and of the weekend cup draw their three rows small enough to fit the card, with
// their names and points still at the type scale, on every window; the rows go back to the pool at the table's sizes.
TEST_F(WinViewsTest, TheStandingsCardsRowsAreReadable) {
    const auto sizesOf = [](const Handle<LeaguesItemView>& row) {
        std::vector<float> sizes;
        for (const Handle<Label>& label : row->Self().GetAllInChildren<Label>()) sizes.push_back(label->FontSize);
        return sizes;
    };
    OnEveryWindow([&sizesOf](Handle<Node> root, Vector2) {
        for (const auto& [key, rowKey] : {std::pair{"LeaguesWinPanelView", "LeaguesItemView"},
                                          std::pair{"TournamentWinPanelView", "TournamentItemView"}}) {
            SCOPED_TRACE(key);
            const auto tableRow = [&] {
                return ObjectPool::CreatePoolAndSpawn(Template<LeaguesItemView>(rowKey), root).As<LeaguesItemView>();
            };
            const Handle<LeaguesItemView> before = tableRow();
            const std::vector<float> tableSizes = sizesOf(before);
            ObjectPool::Recycle(before->Self());
            const auto panel =
                ObjectPool::CreatePoolAndSpawn(Template<LeaguesWinPanelView>(key), root).As<LeaguesWinPanelView>();
            panel->SetupTitle("leagues.bronze");
            for (int index = 0; index < 3; ++index) {
                const Handle<LeaguesItemView> row = panel->SpawnItemView(index);
                row->SetPosition(48 + index);
                row->SetBot("Lucia H.");
                row->SetPoints(1234);
                row->SetNoRewards();
            }
            Loop::Frame();
            Layout::Refresh(*root);
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " \"" << label.Text << "\" at "
                              << label.FontSize;
            }
            panel->RecycleItems();
            ObjectPool::Recycle(panel->Self());
            for (int index = 0; index < 3; ++index) {
                const Handle<LeaguesItemView> after = tableRow();
                EXPECT_EQ(sizesOf(after), tableSizes) << "a pooled row keeps the card's sizes in the table";
                ObjectPool::Recycle(after->Self());
            }
        }
    });
}

// A row of the standings card that has slid past the list's top and faded out takes no touch there: its gift, out of
// sight under the header, opens no bubble, while a whole row's gift does.
TEST_F(WinViewsTest, AStandingsRowFadedOutUnderTheHeaderTakesNoTouch) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto panel = ObjectPool::CreatePoolAndSpawn(Template<LeaguesWinPanelView>("LeaguesWinPanelView"), root)
                               .As<LeaguesWinPanelView>();
        panel->SetupTitle("leagues.bronze");
        const Handle<LeaguesItemView> first = panel->SpawnItemView(0);
        first->SetPosition(1);
        first->SetBot("Lucia H.");
        first->SetRewards({}, {});
        for (int index = 1; index < 3; ++index) panel->SpawnItemView(index)->SetNoRewards();
        Loop::Frame();
        Layout::Refresh(*root);
        const Handle<Node> gift = first->Self().GetInChildren<Button>()->Self();
        EXPECT_EQ(EventSystem::PressTargetAt(ScreenSpace::CenterOf(*gift)), gift) << "the whole row's gift";
        // Two fifths of the row past the top: its gift's middle is still inside the list, the row faded out.
        Node& row = first->Self();
        row.SetAnchoredY(row.AnchoredPosition().y + row.Height() * 0.4f);
        Loop::Frame();
        ASSERT_LT(row.Get<CanvasGroup>()->Alpha, 0.01f);
        EXPECT_NE(EventSystem::PressTargetAt(ScreenSpace::CenterOf(*gift)), gift) << "a row out of sight";
        panel->RecycleItems();
        ObjectPool::Recycle(panel->Self());
    });
}

// Two or three rewards with their titles, a secret picture's as well, in every language, stand in lines that leave
// their titles readable and clear of their amounts.
TEST_F(WinViewsTest, RewardsKeepTheirTitlesReadableInEveryLanguage) {
    const std::string language = Localization::CurrentLanguage();
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        using Case = std::pair<bool, std::string_view>;
        for (const auto& [withTiles, coinsTitle] :
             {Case{false, "win.level_reward"}, Case{true, "win.level_reward"}, Case{true, "win.secret_reward"}}) {
            const auto panel = Kit::View<WinScreenRewardsPanelView>(Root);
            panel->AddPanel("coins", 100, 50, false, std::string(coinsTitle));
            if (withTiles) panel->AddPanel("tiles", 50, 0, true, "win.golden_tiles");
            panel->AddPanel("pickaxes", 3, 0, false, "win.pickaxes");
            panel->Rebuild();
            Layout::Refresh(*Root);
            for (const auto& label : panel->Self().GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
                EXPECT_GE(label->FittedFontSize() * panel->Self().LocalScale().x, Theme::LeastTextSize)
                    << withTiles << " " << label->Text();
            }
            // Each reward is a line of the card, its title on the left and its amount on the right, well apart; the
            // lines follow one another down the card.
            const float unit = Root->WorldRect().Width() / Root->Width();
            float above = std::numeric_limits<float>::max();
            for (const auto& row : panel->Self().GetAllInChildren<GameplayWinRewardView>()) {
                const List<Handle<Label>> labels = row->Self().GetAllInChildren<Label>();
                ASSERT_EQ(labels.Count(), 2);
                const Rect title = labels[0]->Self().WorldRect();
                const Rect amount = labels[1]->Self().WorldRect();
                EXPECT_GE(amount.Min.x - title.Max().x, Theme::Gap * unit) << labels[0]->Text();
                EXPECT_NEAR(title.Center().y, amount.Center().y, 1) << labels[0]->Text();
                EXPECT_LE(title.Max().y, above + 1) << labels[0]->Text();
                above = title.Min.y;
            }
            panel->Self().Destroy();
        }
    }
    Localization::SetLanguage(language);
}

// Mid-slide, the carousel's cards are never cut at a line inside the window: where its clip ends short of the window's
// side, as on a window wider than the column, the card that runs on past it fades out into the ground there.
TEST_F(WinViewsTest, TheCarouselsCardsFadeOutWhereTheirClipEndsInsideTheWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        CardsScrollWinView& carousel = *win->CardsScrollWinView;
        for (const char* name : {"First", "Second", "Third"}) {
            const auto card = Kit::Group(carousel.ContentRect, name)
                                  .Size(CardsScrollWinView::CardSize.x, CardsScrollWinView::CardSize.y);
            carousel.AddView(card.With<ICardWinView>());
        }
        // Halfway from the second card to the third: both run on past the carousel's sides.
        carousel.ContentRect->SetAnchoredPosition(
            {-1.5f * (CardsScrollWinView::CardSize.x + CardsScrollWinView::Padding), 0});
        Loop::Frame();
        Layout::Refresh(*root);
        Loop::Frame();

        const List<Handle<RectMask>> clips = carousel.Self().GetAllInChildren<RectMask>();
        ASSERT_EQ(clips.Count(), 1);
        const Node& clip = clips[0]->Self();
        const Rect shown = clip.WorldRect();

        // At rest on the second card, neither of its neighbours shows a sliver beside it.
        const Vector2 sliding = carousel.ContentRect->AnchoredPosition();
        carousel.ContentRect->SetAnchoredPosition({-(CardsScrollWinView::CardSize.x + CardsScrollWinView::Padding), 0});
        Layout::Refresh(*root);
        for (const char* name : {"First", "Third"}) {
            const Rect card = carousel.ContentRect->Find(name)->WorldRect();
            EXPECT_TRUE(card.Max().x <= shown.Min.x + 1 || card.Min.x >= shown.Max().x - 1) << name << " peeps in";
        }
        carousel.ContentRect->SetAnchoredPosition(sliding);
        Layout::Refresh(*root);
        for (const bool left : {true, false}) {
            SCOPED_TRACE(left ? "left" : "right");
            const float edge = left ? shown.Min.x : shown.Max().x;
            if (edge <= 1 || edge >= window.x - 1) continue;
            const Handle<Node> fade = clip.Find(left ? "LeftFade" : "RightFade");
            ASSERT_TRUE(fade) << "a clip that ends inside the window at " << edge << " shades its side";
            const Image& shade = *fade->Get<Image>();
            EXPECT_NEAR(left ? fade->WorldRect().Min.x : fade->WorldRect().Max().x, edge, 1);
            ASSERT_TRUE(shade.Gradient);
            EXPECT_GT((left ? shade.Gradient->TopLeft : shade.Gradient->TopRight).A, 0.9f) << "into the ground";
            EXPECT_LT((left ? shade.Gradient->TopRight : shade.Gradient->TopLeft).A, 0.1f) << "from the card";
        }
        win->Self().Destroy();
    });
}

// A card's climb and the place it holds keep to a pace the player can follow. Caught up once the rest of the screen is
// done, the climb goes at twice its pace and the held place as slowly as ever, and only the scroll on hurries; a tap
// of the player's own hurries them all.
TEST_F(WinViewsTest, TheCarouselCatchesUpAClimbOnlyAsFastAsItCanBeFollowedAndNeverItsHeldPlace) {
    struct Case {
        const char* name;
        float catchUp, speed;
        float climb, hold, scroll;
    };
    const Case cases[] = {
        {"at the screen's pace", 1, 1, 1, 0.8f, 1},
        {"caught up", 6, 1, 0.5f, 0.8f, 1 / 6.0f},
        {"hurried by the player", 1, 6, 1 / 6.0f, 0.8f / 6, 1 / 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto carousel = Kit::View<CardsScrollWinView>(Root);
        const auto card = [&](const char* name) {
            return Kit::Group(carousel->ContentRect, name)
                .Size(CardsScrollWinView::CardSize.x, CardsScrollWinView::CardSize.y);
        };
        const auto climbing = card("Climbing").With<ClimbingCard>();
        carousel->AddView(climbing);
        carousel->AddView(card("Next").With<ICardWinView>());
        carousel->SetAnimationSpeed(c.speed);
        carousel->AnimateItems();
        const Promise<> toured = carousel->CatchUp(c.catchUp);
        int climbedAt = -1, scrollsAt = -1, restsAt = -1;
        for (int frame = 1; frame <= 4 * 60 && restsAt < 0; ++frame) {
            Loop::Frame();
            if (climbedAt < 0 && climbing->Climbed >= 1) climbedAt = frame;
            if (scrollsAt < 0 && carousel->ContentRect->AnchoredPosition().x < 0) scrollsAt = frame;
            if (!toured.IsPending()) restsAt = frame;
        }
        ASSERT_GT(climbedAt, 0) << "the climb ends";
        ASSERT_GT(scrollsAt, climbedAt) << "the carousel moves on after the climb";
        ASSERT_GT(restsAt, 0) << "the tour ends";
        EXPECT_NEAR(climbedAt, c.climb * 60, 2) << "the climb";
        EXPECT_NEAR(scrollsAt - 1 - climbedAt, c.hold * 60, 2) << "the held place";
        EXPECT_NEAR(restsAt - scrollsAt + 1, c.scroll * 60, 2) << "the scroll on";
        carousel->Self().Destroy();
    }
}

// An event that ends while the win screen shows takes its button out of the column, and the buttons above close up,
// whether the column is still popping in or has long appeared.
TEST_F(WinViewsTest, TheEventButtonsCloseUpOnOneThatIsTakenOut) {
    for (const float wait : {0.2f, 2.0f}) {
        SCOPED_TRACE(wait);
        const auto column = Kit::View<WinScreenEventButtonsContainer>(Root);
        column->BookEventWinButtonView = ObjectPool::CreatePoolAndSpawn<BookEventWinButtonView>(column->GroupRt());
        column->PassEventWinButtonView = ObjectPool::CreatePoolAndSpawn<PassEventWinButtonView>(column->GroupRt());
        column->DiggingEventWinButtonView =
            ObjectPool::CreatePoolAndSpawn<DiggingEventWinButtonView>(column->GroupRt());
        const Promise<> shown = column->AnimateItems(0.14f, 0.4f, 3);
        Loop::Run(wait);

        ObjectPool::Recycle(std::exchange(column->BookEventWinButtonView, nullptr)->Self());
        column->OnRemoveButton();
        EXPECT_FALSE(shown.IsPending());
        EXPECT_EQ(column->PassEventWinButtonView->Self().AnchoredPosition(), Vector2(0, 0));
        EXPECT_EQ(column->DiggingEventWinButtonView->Self().AnchoredPosition(), Vector2(0, WidgetColumnView::RowStep));
        EXPECT_EQ(column->DiggingEventWinButtonView->Self().LocalScale(), Vector2(1, 1));
        column->Self().Destroy();
    }
}

// The next win's confetti, shown while the last one's still fades above the screens, plays from its start: it is back
// in the world and whole, stays so, and each corner's burst goes off again.
TEST_F(WinViewsTest, ConfettiShownAgainWhileFadingPlaysWholeFromItsStart) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    Node& node = Node::Create("Confetti");
    CongratulationsView& confetti = node.Add<CongratulationsView>();
    confetti.Build();
    int bursts = 0;
    confetti.OnParticlePlay.Connect(&node, [&bursts] { ++bursts; });
    confetti.Show();
    // Past all four bursts, as the win screen's wait is.
    for (int frame = 0; frame < 240; ++frame) Loop::Frame();
    ASSERT_EQ(bursts, 4);
    confetti.FadeAboveScreens(50, 0, 1);
    for (int frame = 0; frame < 20; ++frame) Loop::Frame();
    const auto systems = node.GetAllInChildren<ParticleSystem>();
    ASSERT_LT(systems[0]->Alpha, 1);
    ASSERT_EQ(systems[0]->Order().Layer, DrawLayer::Overlay);

    confetti.Show();
    for (int frame = 0; frame < 240; ++frame) Loop::Frame();
    EXPECT_TRUE(node.ActiveInHierarchy()) << "the old fade took the new show away";
    EXPECT_FALSE(confetti.FadesAboveScreens());
    for (const Handle<ParticleSystem>& system : systems) {
        EXPECT_EQ(system->Alpha, 1);
        EXPECT_EQ(system->Order().Layer, DrawLayer::World);
    }
    EXPECT_EQ(bursts, 8) << "the bursts of the new show";
    node.Destroy();
}

// Each corner's burst of confetti opens as a spray from its first frame, never as a clump that sits beside the
// headline until it has flown apart.
TEST_F(WinViewsTest, TheConfettisBurstsOpenSpreadFromTheirFirstFrame) {
    constexpr float unit = 40;
    // Drawn in pixels, well inside the window.
    Node& node = Node::Create("Confetti").SetPosition({300, 300});
    CongratulationsView& confetti = node.Add<CongratulationsView>();
    confetti.Build();
    confetti.SetScale(unit);
    confetti.SetActive(true);
    std::vector<ParticleSystem*> bursts;
    for (const auto& system : node.GetAllInChildren<ParticleSystem>())
        if (!system->Settings.Bursts.empty()) bursts.push_back(&*system);
    ASSERT_EQ(bursts.size(), 4u);
    std::vector<bool> measured(bursts.size(), false);
    for (int frame = 0; frame < 300 && std::ranges::count(measured, false) > 0; ++frame) {
        Loop::Frame();
        for (std::size_t index = 0; index < bursts.size(); ++index) {
            if (measured[index] || bursts[index]->ParticleCount() == 0) continue;
            measured[index] = true;
            DrawList list;
            list.Reset(1000, 1000);
            list.BeginObject(Affine());
            bursts[index]->DrawParticles(list, 1);
            Vector2 low(1e9f), high(-1e9f);
            for (const DrawList::Vertex& vertex : list.Vertices()) {
                low = glm::min(low, vertex.Position);
                high = glm::max(high, vertex.Position);
            }
            // The view is 7 units tall: a clump of pieces stands about a tenth of a unit across, and a narrow spout of
            // them reads as one too.
            EXPECT_GE(std::min(high.x - low.x, high.y - low.y), unit) << "burst " << index;
        }
    }
    EXPECT_EQ(std::ranges::count(measured, false), 0) << "a burst never went off";
    node.Destroy();
}

// The wave that uncovers a won picture lays a cover in the ground's colour on each cell of its grid, for an arrow level
// and a Lines level alike: a cover stays whole, three cells wide, until its cell's turn, then shrinks with the cell's
// dot as the square of what is left of its turn and fades as the cube of its size, and is gone once shrunk away.
// The covers lie inside the picture's own shape, never on what is beside it, and the picture is drawn whole once the
// wave is over, by its own renderer again.
TEST_F(WinViewsTest, TheWinsWaveCoversEachCellOfThePictureUntilItsTurnAndFadesTheCoverAwayAsItShrinks) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;
    LevelBgImage& picture = Template<LevelBgImage>::Default().Instantiate();
    picture.SetSpriteCustom(Sprite::White(), {0, 2}, 1);
    LevelPixelView& dot = Template<LevelPixelView>::Default().Instantiate();
    dot.ActivateCellGo(false);
    const Color ground{0.2f, 0.4f, 0.6f, 1};
    // A row of three cells around (0, 2), the middle one with a dot; each turn comes half a second after the last, and
    // a cover shrinks in 0.4 s.
    const float delays[] = {0, 0.5f, 1};

    struct Cover {
        float Middle;
        float Width;
        float Opacity;
    };
    struct Drawn {
        std::vector<Cover> Covers;
        // The picture as the mask's shape, inside the mask, and with no mask.
        int Shapes = 0;
        int Masked = 0;
        int Plain = 0;
    };
    const auto drawn = [&] {
        DrawList list;
        Drawable::DrawAll(list);
        const Affine toWorld = camera.WorldToScreen().Inverse();
        Drawn found;
        for (const DrawList::Call& call : list.Calls()) {
            for (std::uint32_t quad = call.FirstIndex; quad + 6 <= call.FirstIndex + call.IndexCount; quad += 6) {
                Vector2 low(1e9f), high(-1e9f);
                for (std::uint32_t corner = quad; corner < quad + 6; ++corner) {
                    const Vector2 point = toWorld.Point(list.Vertices()[list.Indices()[corner]].Position);
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
                const auto& color = list.Vertices()[list.Indices()[quad]].Color;
                const bool isPicture = color == std::array<std::uint8_t, 4>{255, 255, 255, 255};
                if (call.Stencil.Written != 0) {
                    ++found.Shapes;
                } else if (call.Stencil.Tested == 0) {
                    EXPECT_TRUE(isPicture);
                    ++found.Plain;
                } else if (isPicture) {
                    EXPECT_NE(call.Stencil.Expected, 0) << "the picture is drawn inside its own shape";
                    ++found.Masked;
                } else {
                    EXPECT_NE(call.Stencil.Expected, 0) << "a cover lies inside the picture's shape";
                    EXPECT_NEAR((low.y + high.y) / 2, 2, 1e-3f);
                    const float opacity = color[3] / 255.0f;
                    EXPECT_NEAR(color[2] / 255.0f, ground.B * opacity, 1.5f / 255) << "in the ground's colour";
                    found.Covers.push_back({(low.x + high.x) / 2, high.x - low.x, opacity});
                }
            }
        }
        return found;
    };
    // The share of its size that a cover keeps at that moment of the wave.
    const auto kept = [&](int cell, float elapsed) {
        const float left = std::clamp(1 - (elapsed - delays[cell]) / 0.4f, 0.0f, 1.0f);
        return left * left;
    };
    const auto check = [&](const std::function<bool()>& hasCovers) {
        int frames = 0;
        for (const float moment : {0.0f, 0.2f, 0.45f, 0.6f, 0.9f, 1.2f, 1.35f}) {
            for (; frames * Loop::FrameSeconds < moment; ++frames) Loop::Frame();
            // What was drawn last was the wave as it stood at its last update.
            const float elapsed = std::max(0, frames - 1) * Loop::FrameSeconds;
            SCOPED_TRACE(elapsed);
            std::vector<Cover> expected;
            for (int cell = 0; cell < 3; ++cell) {
                // One too faint to change a pixel is left out.
                const float size = kept(cell, elapsed);
                const float opacity = size * size * size;
                if (opacity >= 0.5f / 255) expected.push_back({cell - 1.0f, 3 * size, opacity});
            }
            const Drawn found = drawn();
            ASSERT_EQ(found.Covers.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_NEAR(found.Covers[i].Middle, expected[i].Middle, 1e-3f);
                EXPECT_NEAR(found.Covers[i].Width, expected[i].Width, 1e-3f);
                EXPECT_NEAR(found.Covers[i].Opacity, expected[i].Opacity, 1.5f / 255);
            }
            EXPECT_EQ(found.Shapes, expected.empty() ? 0 : 1) << "the picture's shape holds the covers";
            EXPECT_EQ(found.Masked, expected.empty() ? 0 : 1);
            EXPECT_EQ(found.Plain, expected.empty() ? 1 : 0) << "the picture whole only once no cover is left";
            EXPECT_NEAR(dot.Self().LocalScale().x, kept(1, elapsed), 1e-4f) << "the dot shrinks with its cover";
            EXPECT_TRUE(hasCovers());
        }
        for (; frames * Loop::FrameSeconds < 1.5f; ++frames) Loop::Frame();
        const Drawn after = drawn();
        EXPECT_TRUE(after.Covers.empty());
        EXPECT_EQ(after.Shapes + after.Masked, 0);
        EXPECT_EQ(after.Plain, 1) << "the picture, whole";
        EXPECT_FALSE(hasCovers());
    };

    {
        SCOPED_TRACE("an arrow level");
        EndAnimationView& wave = Template<EndAnimationView>::Default().Instantiate();
        wave.Setup({0, 2}, 3, 1, ground);
        wave.Uncover(picture);
        wave.StartAnimation(0.4f, {{.Delay = 0}, {.Delay = 0.5f, .PixelView = &dot}, {.Delay = 1}}, 1.4f);
        check([&] { return wave.HasBlocks(); });
        wave.Self().Destroy();
    }
    {
        SCOPED_TRACE("a Lines level");
        dot.Self().SetLocalScale(1);
        FatArrowsEndAnimationView& wave = Template<FatArrowsEndAnimationView>::Default().Instantiate();
        wave.Setup({0, 2}, 3, 1, ground);
        wave.Uncover(picture);
        wave.StartAnimation(0.4f, {delays, delays + 3}, {nullptr, dot.Self(), nullptr}, {false, true, false}, 1.4f, 1);
        check([&] { return wave.IsAnimating(); });
        wave.Self().Destroy();
    }
}

// Cells whose covers and all their neighbours' are whole are hidden by plain ground, a stretch for each run of them in
// a row, lying exactly over those cells; the covers around them stay soft.
TEST_F(WinViewsTest, TheWinsWaveHidesCellsAmongWholeCoversUnderOnePlainStretchARow) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;
    LevelBgImage& picture = Template<LevelBgImage>::Default().Instantiate();
    picture.SetSpriteCustom(Sprite::White(), {0, 2}, 1);
    EndAnimationView& wave = Template<EndAnimationView>::Default().Instantiate();
    const Color ground{0.2f, 0.4f, 0.6f, 1};
    // Five cells by three around (0, 2), none of whose turns has come.
    wave.Setup({0, 2}, 5, 3, ground);
    wave.Uncover(picture);
    List<WaveCell> cells;
    for (int cell = 0; cell < 15; ++cell) cells.Add({.Delay = 10});
    wave.StartAnimation(0.4f, std::move(cells), 10.4f);
    Loop::Frame();

    DrawList list;
    Drawable::DrawAll(list);
    const Affine toWorld = camera.WorldToScreen().Inverse();
    std::vector<Rect> plain;
    int soft = 0;
    for (const DrawList::Call& call : list.Calls()) {
        if (call.Stencil.Written != 0 || call.Stencil.Tested == 0) continue;
        for (std::uint32_t quad = call.FirstIndex; quad + 6 <= call.FirstIndex + call.IndexCount; quad += 6) {
            const auto& color = list.Vertices()[list.Indices()[quad]].Color;
            if (color == std::array<std::uint8_t, 4>{255, 255, 255, 255}) continue;  // the picture
            Vector2 low(1e9f), high(-1e9f);
            for (std::uint32_t corner = quad; corner < quad + 6; ++corner) {
                const Vector2 point = toWorld.Point(list.Vertices()[list.Indices()[corner]].Position);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            if (high.y - low.y < 2.99f) {
                plain.push_back(Rect::Between(low, high));
            } else {
                ++soft;
            }
        }
    }
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_NEAR(plain[0].Min.x, -1.5f, 1e-3f);
    EXPECT_NEAR(plain[0].Max().x, 1.5f, 1e-3f);
    EXPECT_NEAR(plain[0].Min.y, 1.5f, 1e-3f);
    EXPECT_NEAR(plain[0].Max().y, 2.5f, 1e-3f);
    EXPECT_EQ(soft, 12) << "the covers on the rim of the grid";
    wave.StopAnimating();
}

}  // namespace
}  // namespace Code
