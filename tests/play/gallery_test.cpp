#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/rate_us_config.h"
#include "content/configs/return_bonus_config.h"
#include "content/data/level_collection.h"
#include "drive/level_launcher.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "meta/collections/collections_controller.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_item_utils.h"
#include "meta/gallery/gallery_play_button.h"
#include "meta/gallery/gallery_row_animation_view.h"
#include "meta/gallery/gallery_state.h"
#include "meta/gallery/gallery_state_enter_provider.h"
#include "meta/gallery/gallery_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "play/play_test.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/game/splash_progress.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup_shower.h"
#include "ui/splash/splash_view.h"
#include "ui/windows/containers.h"
#include "views/level/win/level_image_win_view.h"

namespace Code {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class PlainCard : public ITopPanelGalleryView {
public:
    void Build(CardViewType type, float width) {
        _type = type;
        Self().SetSize({width, CardHeight});
        Kit::TapArea(Kit::Box(Self()), "Open")->OnClick.Connect(this, [this] { ++Opened; });
    }
    CardViewType Type() const override { return _type; }

    int Opened = 0;

private:
    CardViewType _type{};
};

class GalleryTest : public PlayTest {
protected:
    void SetUp() override {
        Drive::OpenGallery(Driver());
        Config().Levels = Config().GetLevels();
    }

    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
    static PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    static GameConfig& Config() { return *Get<ConfigsProvider>().GameConfig; }
    static GalleryGrid& Grid() { return Get<GalleryGrid>(); }
    static GalleryView& View() { return *Grid().View; }
    static std::string Level(int position) { return Config().Levels[position]; }
    static Handle<GalleryItemView> Card(const std::string& id) { return Get<GalleryViewHelper>().FindItem(id); }

    static void Reenter() { Get<MetaStateMachine>().Enter<GalleryState>(); }

    /// Where each card on show stands on the screen, by its level.
    static std::map<std::string, float> CardHeights() {
        std::map<std::string, float> heights;
        Grid().ForEachView([&](const GalleryItemView& card) {
            if (card.LevelData) heights[card.LevelData->id] = card.Self().WorldRect().Center().y;
        });
        return heights;
    }

    /// Three cards that move on by themselves after a second.
    static void StartCarousel(float moveDuration) {
        Config().CardsOrder = {CardViewType::InAppCollections};
        Config().IsCardMoveEnabled = true;
        Config().CardMoveDelay = Config().FirstCardDelay = 1;
        Config().CardMoveDuration = moveDuration;
        Reenter();
        for (const float width : {600.f, 900.f, 900.f}) {
            View().AddTopScrollView(
                Handle(AddView<PlainCard>(*View().WidgetContent, CardViewType::InAppCollections, width)));
        }
    }

    static int Columns() { return Grid().Layout().Columns; }

    static void CompleteRow(int row) {
        for (int column = 0; column < Columns(); ++column) Model().CompletedLevels.Add(Level(row * Columns() + column));
    }

    /// Where the grid stands as the visit's windows get their turn, from the next entry on.
    std::shared_ptr<std::optional<float>> OffsetAtWindows() {
        auto offset = std::make_shared<std::optional<float>>();
        Get<GalleryStateEnterProvider>().OnEntered.Connect(_watch, [offset] {
            if (!*offset) *offset = Grid().ScrollOffset();
        });
        return offset;
    }

    /// The card stands whole between the fade under the carousel and the play button, or the fade at the viewport's
    /// foot.
    static void ExpectWholeInSight(const Handle<GalleryItemView>& card) {
        ASSERT_TRUE(card);
        const Rect viewport = View().ScrollRectTransform->WorldRect();
        const float unit = viewport.Height() / Grid().Layout().ViewportHeight;
        const float fade = Grid().Layout().Top * unit;
        const Handle<Node> button = View().ShownPlayButton();
        const float floor = button ? button->WorldRect().Max().y : viewport.Min.y + Theme::ListFootFade * unit;
        EXPECT_LE(card->Self().WorldRect().Max().y, viewport.Max().y - fade + 0.5f) << "clear of the carousel";
        EXPECT_GE(card->Self().WorldRect().Min.y, floor - 0.5f) << "and of the play button or the foot fade";
    }

    /// Every card on show is whole, in its place, as large as the grid's cells, and shows the level that is listed
    /// there.
    static void ExpectTidyGrid() {
        int attached = 0;
        for (int position = 0; position < Grid().Levels.Count(); ++position) {
            const RowData& row = Grid().Rows[position / Columns()];
            const auto card = row.Views[position % Columns()];
            if (!card) continue;
            ++attached;
            ASSERT_TRUE(card->LevelData);
            EXPECT_EQ(card->LevelData->id, Grid().Levels[position].Id);
            EXPECT_EQ(card->Self().AnchoredPosition().y, -row.MinPos);
            EXPECT_EQ(card->Self().LocalScale().x, 1);
            EXPECT_EQ(card->Self().Width(), Grid().Layout().Cell.x);
            EXPECT_EQ(card->Self().Parent(), View().GalleryContent);
        }
        EXPECT_GT(attached, 0);
        EXPECT_LE(attached, 24);
        EXPECT_EQ(View().GalleryContent->Children().CountIf([](Node* node) { return node->ActiveSelf(); }), attached);
        EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
        EXPECT_TRUE(View().GalleryScrollRect->Enabled());
    }

private:
    Lifetime _watch;
};

TEST_F(GalleryTest, CardsFollowTheScrollingAndATapStartsTheirLevel) {
    for (int fling = 0; fling < 3; ++fling) Do("drag 100 800 100 350");
    Do("wait 4");
    Do("wheel 200 500 -3");
    Do("wait 1");
    EXPECT_FALSE(Card(Level(0)));
    ExpectTidyGrid();

    Get<GalleryViewHelper>().ScrollToGalleryLevel(Level(10));
    Do("wait 1");
    const float offset = Grid().ScrollOffset();
    Driver().Tap(Card(Level(10))->Self().WorldRect().Center());
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Level(10));

    Do("solve 3");
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    EXPECT_EQ(Grid().ScrollOffset(), offset);
    EXPECT_TRUE(Card(Level(10))->HasProgress);
}

// A lesson's glide to a level ends with the visit that it began in: the next visit stays where it came back, and the
// lesson goes on.
TEST_F(GalleryTest, AGlideToALevelEndsWithItsVisit) {
    const Promise<> glide = Get<GalleryViewHelper>().ScrollToGalleryLevel(Level(30));
    Do("wait 0.1");
    Reenter();
    const float offset = Grid().ScrollOffset();
    Do("wait 1");
    EXPECT_EQ(Grid().ScrollOffset(), offset);
    EXPECT_TRUE(glide.IsResolved());
}

// A card shows its level's whole picture inside it, in the picture's own shape, however far the picture reaches past
// its board.
TEST_F(GalleryTest, EveryCardShowsItsWholePicture) {
    int pictures = 0;
    for (int screen = 0; screen < 4; ++screen) {
        Grid().ForEachView([&](const GalleryItemView& card) {
            const Handle<Image> picture = card.LevelIconRect->Get<Image>();
            if (!card.LevelData || !picture->Self().ActiveInHierarchy() || !picture->Sprite) return;
            SCOPED_TRACE(card.LevelData->id);
            const Rect face = card.Self().WorldRect();
            const Rect frame = card.LevelIconRect->WorldRect();
            EXPECT_TRUE(face.Contains(frame.Min) && face.Contains(frame.Max()));
            const Vector2 pixels = picture->Sprite.PixelSize();
            EXPECT_NEAR(frame.Width() / frame.Height(), pixels.x / pixels.y, 0.02f);
            ++pictures;
        });
        Do("drag 100 800 100 350");
        Do("wait 2");
    }
    EXPECT_GE(pictures, 20);
}

TEST_F(GalleryTest, ThePlayButtonWaitsForEnoughWinsAndThenContinuesWhatWasBegun) {
    Config().GalleryPlayButtonLevelsCompleted = 1;
    Reenter();
    EXPECT_FALSE(Try("press GalleryView/Play")["ok"]);

    Model().TotalCompleteCount = 1;
    Reenter();
    Do("wait 0.5");
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Level(0));

    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    Model().ContinueLevelId = Level(5);
    Reenter();
    Do("wait 0.5");
    EXPECT_THAT(Do("screen")["texts"], Contains("Continue"));
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Level(5));
}

// The button may offer another picture than one left half done, so that one never stays hidden under the button that
// floats over the grid's foot: back in the gallery, the grid moves on just so far that it stands clear above the
// button, and a grid with nothing begun under the button comes back where it was.
class GalleryWindowTest : public GalleryTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GalleryWindowTest, APictureInProgressComesBackClearOfThePlayButton) {
    Screen::SetWindowSize(GetParam().first, GetParam().second);
    Do("wait 0.5");
    Config().GalleryPlayButtonLevelsCompleted = 1;
    Model().TotalCompleteCount = 1;
    Reenter();
    Do("drag 100 800 100 650");
    Do("wait 2");
    const Handle<Node> button = View().ShownPlayButton();
    ASSERT_TRUE(button);
    std::string covered;
    Grid().ForEachView([&](const GalleryItemView& card) {
        if (covered.empty() && card.LevelData && card.Self().WorldRect().Overlaps(button->WorldRect()))
            covered = card.LevelData->id;
    });
    ASSERT_FALSE(covered.empty());

    const float offset = Grid().ScrollOffset();
    Reenter();
    Do("wait 2");
    EXPECT_EQ(Grid().ScrollOffset(), offset) << "nothing begun under the button";

    Model().LevelProgress.Set(covered, New<LevelProgress>());
    Reenter();
    Do("wait 2");
    ASSERT_TRUE(Card(covered));
    EXPECT_TRUE(Card(covered)->HasProgress);
    EXPECT_GT(Card(covered)->Self().WorldRect().Min.y, button->WorldRect().Max().y);
    EXPECT_LT(Card(covered)->Self().WorldRect().Max().y, View().ScrollRectTransform->WorldRect().Max().y);
}

/// How much of `picture` `cover` hides, from 0 to 1.
float ShareUnder(const Rect& picture, const Rect& cover) {
    const Vector2 overlap = glm::max(glm::min(picture.Max(), cover.Max()) - glm::max(picture.Min, cover.Min), 0.f);
    return overlap.x * overlap.y / (picture.Width() * picture.Height());
}

/// A won picture: in the grid's top row, under the won picture's box before it sets off, or far down the grid, out of
/// the first screenful, one that fills little of its box or one that fills it.
struct LandingCase {
    const char* Level;
    bool FarDown;
};

void PrintTo(const LandingCase& at, std::ostream* out) {
    *out << at.Level;
}

/// How long the frame after the won picture's box first reaches the card's picture runs, as the menu's cards load: no
/// longer than the others, or long enough to carry the won picture much of its way, or nearly all of it.
struct Pace {
    const char* Name;
    float LongFrame;
};

void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.Name;
}

class GalleryLandingTest : public GalleryTest,
                           public testing::WithParamInterface<std::tuple<std::pair<int, int>, LandingCase, Pace>> {};

// A won picture lands on its card's picture, framed whole in sight, as large as that stands at rest: it never shrinks
// below it on the way; the card's covered picture, where the won one's box does not lie over it from the start, is seen
// to shrink before it gives way under it; it is seen to fade rather than blink out, and has all but given way a few
// frames after the box first reaches it once a third of it lies under that box, whatever the picture fills of it; from
// then on the card's own is drawn just under it, springing as it uncovers, until it has its colours back. A long frame
// just after the box reaches one won far down fades it as far as the won picture comes on, no further and no less.
TEST_P(GalleryLandingTest, AWonPictureLandsOnItsCardsPictureAtItsSize) {
    const auto& [window, at, pace] = GetParam();
    Screen::SetWindowSize(window.first, window.second);
    Do("wait 0.5");
    Config().GalleryPlayButtonLevelsCompleted = 0;
    ASSERT_TRUE(Config().Levels.Contains(at.Level)) << at.Level;
    const std::string won = at.Level;
    Model().ContinueLevelId = won;
    Reenter();
    Do("wait 1");
    ASSERT_EQ(!Card(won), at.FarDown) << "out of the first screenful only when far down";
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], won);
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");

    const auto flier = Node::World().GetAllInChildren<LevelImageWinView>().First()->RectTransform();
    const auto near = [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::abs(a.Center() - b.Center()), Vector2(0.5f))) &&
               glm::all(glm::lessThan(glm::abs(a.Size - b.Size), Vector2(0.5f)));
    };
    bool hasFlown = false;
    std::optional<int> landedAt;
    bool hasShrunkInSight = false;
    float shortfall = 0;
    int offCard = 0;
    int besideIt = 0;
    int blinkedOut = 0;
    std::optional<int> reachedAt;
    float wayAtContact = 0;
    bool offPace = false;
    bool paceChecked = false;
    std::optional<bool> coveredAtFirst;
    std::optional<float> lastAlpha;
    for (int frame = 0; frame < 8 * 60 && !(hasFlown && !flier->ActiveInHierarchy()); ++frame) {
        const bool longFrame = pace.LongFrame > 0 && reachedAt && *reachedAt + 1 == frame;
        if (longFrame) {
            Engine::Loop::Frame(pace.LongFrame);
        } else {
            Driver().Wait(1.0 / 60);
        }
        const Handle<GalleryItemView> card = Get<GalleryViewHelper>().CardAt(won);
        if (!card || !flier->ActiveInHierarchy() || Do("screen")["state"] != "MetaGameState") continue;
        hasFlown = true;
        const Image& picture = *card->LevelIconRect->Get<Image>();
        const Rect atRest = card->LevelIconRect->Parent()->WorldRect();
        const Rect flying = flier->WorldRect();
        shortfall = std::max(shortfall, atRest.Size.y - flying.Size.y);
        const float under = ShareUnder(card->LevelIconRect->WorldRect(), flying);
        if (!coveredAtFirst) coveredAtFirst = under > 0;
        const float way = glm::length(flying.Center() - atRest.Center());
        if (!reachedAt && under > 0) {
            reachedAt = frame;
            wayAtContact = way;
        }
        hasShrunkInSight |= !landedAt && card->LevelIconRect->LocalScale().x < 0.75f && picture.Color.A > 0.5f;
        // The fade takes a few frames from the first touch, however much lies under the box by then.
        besideIt += !landedAt && reachedAt && frame - *reachedAt > 6 && under > 0.35f && picture.Color.A > 0.05f;
        // Across a long frame, one still well in sight fades as far as the won picture comes, no further nor less.
        if (longFrame) {
            const float left = way / wayAtContact;
            paceChecked = lastAlpha.value_or(0) > 0.5f;
            offPace = paceChecked && std::abs(picture.Color.A - left * left) > 0.1f * left * left + 0.005f;
        } else if (!landedAt && lastAlpha) {
            blinkedOut += *lastAlpha - picture.Color.A > 0.5f;
        }
        lastAlpha = picture.Color.A;
        if (!landedAt && near(flying, atRest)) {
            landedAt = frame;
            EXPECT_LT(picture.Color.A, 0.01f) << "the covered picture has given way";
            // It lands where the card stands whole in sight, however far down the grid the card was.
            ExpectWholeInSight(card);
        } else if (landedAt) {
            offCard += !near(flying, card->LevelIconRect->WorldRect()) || picture.Color.A != 1;
        }
    }
    ASSERT_TRUE(landedAt) << "the picture never met its card's";
    ASSERT_TRUE(coveredAtFirst);
    EXPECT_EQ(*coveredAtFirst, !at.FarDown) << "the won picture's box lay over the card's from the start";
    if (!*coveredAtFirst) EXPECT_TRUE(hasShrunkInSight) << "the covered picture had gone before it had shrunk";
    EXPECT_EQ(blinkedOut, 0) << "frames on which the covered picture lost more than half its alpha at once";
    EXPECT_FALSE(offPace) << "the covered picture faded out of step with the won one across the long frame";
    if (pace.LongFrame > 0) EXPECT_TRUE(paceChecked) << "no long frame while the covered picture was still in sight";
    EXPECT_LT(shortfall, 0.5f) << "smaller than the card's picture on the way";
    EXPECT_EQ(besideIt, 0) << "frames on which the covered picture still showed a third under the won one's box";
    EXPECT_EQ(offCard, 0) << "frames on which the card's own picture did not stand whole just under it";
    ExpectWholeInSight(Get<GalleryViewHelper>().CardAt(won));
    const Image& picture = *Get<GalleryViewHelper>().CardAt(won)->LevelIconRect->Get<Image>();
    const auto& cover = picture.Material.Properties();
    EXPECT_LE(std::max(cover.TintAmount, cover.GradientAmount), 0.05f) << "in colour as the won picture goes";
    Do("wait 0.5");
    EXPECT_EQ(Get<GalleryViewHelper>().CardAt(won)->State(), LevelState::Completed);
    EXPECT_EQ(Get<GalleryViewHelper>().CardAt(won)->LevelIconRect->LocalScale().x, 1);
}

/// When a card is let go under a won picture: on its way onto it, or once it has landed and fades into it.
enum class Recycled { InFlight, WhileFading };

class GalleryRecycleTest : public GalleryTest,
                           public testing::WithParamInterface<std::tuple<std::pair<int, int>, Recycled>> {};

// A card let go while a won picture flies onto it, or fades into it, and given the same level again, shows that level
// won in colour from then on: the picture is gone at once, and neither its fading nor the rest of its landing reaches
// the card.
TEST_P(GalleryRecycleTest, AWonPictureLeavesACardThatIsRecycledUnderItAlone) {
    const auto& [window, moment] = GetParam();
    Screen::SetWindowSize(window.first, window.second);
    Do("wait 0.5");
    Config().GalleryPlayButtonLevelsCompleted = 0;
    const std::string level = Level(2);
    Model().ContinueLevelId = level;
    Reenter();
    Do("wait 1");
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], level);
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");

    const auto flier = Node::World().GetAllInChildren<LevelImageWinView>().First()->RectTransform();
    Handle<GalleryItemView> card;
    bool hasShrunk = false;
    bool hasGivenWay = false;
    for (int frame = 0; frame < 4 * 60 && !card; ++frame) {
        Driver().Wait(1.0 / 60);
        const Handle<GalleryItemView> under = Get<GalleryViewHelper>().CardAt(level);
        if (!under || !flier->ActiveInHierarchy()) continue;
        const float alpha = under->LevelIconRect->Get<Image>()->Color.A;
        hasShrunk |= under->LevelIconRect->LocalScale().x < 0.9f;
        hasGivenWay |= alpha < 0.01f;
        // Once landed, the card's own picture is whole again under the won one.
        const bool landed = hasGivenWay && alpha == 1;
        if (moment == Recycled::InFlight ? hasShrunk && !landed : landed) card = under;
    }
    ASSERT_TRUE(card) << "the picture never reached that point on its card";
    const Ref<LevelData> data = card->LevelData;
    GalleryItemUtils::ResetView(card, Config().GalleryIconsType, card->Self().Parent());
    GalleryItemUtils::SetViewState(card, {.IsCompleted = true, .LevelData = data});

    for (int frame = 0; frame < 2 * 60; ++frame) {
        Driver().Wait(1.0 / 60);
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ASSERT_FALSE(flier->ActiveInHierarchy()) << "the picture stays over the place where it lost its card";
        const Image& picture = *card->LevelIconRect->Get<Image>();
        const auto& cover = picture.Material.Properties();
        ASSERT_EQ(picture.Color.A, 1);
        ASSERT_LE(std::max(cover.TintAmount, cover.GradientAmount), 0.05f) << "the won card dips into grey";
        ASSERT_EQ(card->LevelIconRect->LocalScale().x, 1);
    }
}

// A picture begun far down the grid, reached other than by its card, as the play button goes on with it, is brought
// into sight on the way back, clear above the button, wherever the grid stood when it was left; the next visit that
// follows no level leaves the grid where the player puts it.
TEST_P(GalleryWindowTest, APictureLeftHalfDoneFarDownComesBackIntoSight) {
    Screen::SetWindowSize(GetParam().first, GetParam().second);
    Do("wait 0.5");
    Config().GalleryPlayButtonLevelsCompleted = 0;
    const std::string far = Level(25);
    Model().ContinueLevelId = far;
    Reenter();
    Do("wait 1");
    ASSERT_FALSE(Card(far)) << "out of the first screenful";
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], far);
    Do("solve 3");
    const auto atWindows = OffsetAtWindows();
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    ASSERT_TRUE(*atWindows);
    EXPECT_EQ(**atWindows, Grid().ScrollOffset()) << "the visit's windows wait for the grid";

    const Handle<Node> button = View().ShownPlayButton();
    ASSERT_TRUE(button);
    ASSERT_TRUE(Card(far)) << "the picture left is in the grid's view";
    const Rect card = Card(far)->Self().WorldRect();
    EXPECT_TRUE(Card(far)->HasProgress);
    EXPECT_GT(card.Min.y, button->WorldRect().Max().y) << "clear above the play button";
    EXPECT_LE(card.Max().y, View().ScrollRectTransform->WorldRect().Max().y + 0.5f) << "its top in view";

    Do("drag 100 300 100 700");
    Do("wait 2");
    const float offset = Grid().ScrollOffset();
    Reenter();
    Do("wait 2");
    EXPECT_EQ(Grid().ScrollOffset(), offset) << "a visit after another tab";
}

// Where no play button floats over the grid, a picture left half done comes back whole between the fades at the
// grid's ends: from far down the grid, and from under the carousel.
TEST_P(GalleryWindowTest, APictureLeftHalfDoneWithNoPlayButtonComesBackClearOfTheFades) {
    Screen::SetWindowSize(GetParam().first, GetParam().second);
    Do("wait 0.5");
    Config().GalleryPlayButtonEnabled = false;
    const std::string left = Level(25);
    Model().LevelProgress.Set(left, New<LevelProgress>());
    Reenter();
    Do("wait 1");
    const int position = Grid().Levels.FindIndex([&](const GalleryLevelInfo& level) { return level.Id == left; });
    const float rowTop = Grid().Rows[position / Columns()].MinPos;
    const struct {
        const char* Case;
        float Offset;
    } cases[] = {{"far down", 0}, {"under the carousel", rowTop - Grid().Layout().Top / 2}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.Case);
        Grid().SetScrollOffset(at.Offset);
        Grid().LoadVisibleViews();
        LevelStartData start;
        start.LevelId = left;
        start.Type = LevelType::Main;
        Get<GalleryViewHelper>().NoteLevelStarted(start);
        Reenter();
        Do("wait 2");
        ASSERT_FALSE(View().ShownPlayButton());
        ExpectWholeInSight(Card(left));
    }
}

// The lesson on finished rows speaks of one in sight: the grid brings the nearest whole into view from under the
// carousel or from below the foot, and leaves a grid that shows one whole already.
TEST_F(GalleryTest, AFinishedRowComesWholeIntoSightForItsLesson) {
    Model().RowRemoveEnabled = false;
    CompleteRow(1);
    CompleteRow(9);
    Reenter();
    Do("wait 1");
    const GalleryLayout layout = Grid().Layout();
    const float atTop = Grid().Rows[1].MinPos - layout.Top;
    const struct {
        const char* Case;
        float Offset;
        int Row;
    } cases[] = {
        {"cut under the carousel", Grid().Rows[1].MinPos + layout.Cell.y / 2, 1},
        {"whole at the top", atTop, 1},
        {"half below the foot", Grid().Rows[9].MinPos + layout.Cell.y / 2 - layout.ViewportHeight, 9},
    };
    for (const auto& at : cases) {
        SCOPED_TRACE(at.Case);
        Grid().SetScrollOffset(at.Offset);
        Grid().LoadVisibleViews();
        Get<GalleryViewHelper>().ShowFinishedRow();
        Do("wait 1");
        ExpectWholeInSight(Grid().Rows[at.Row].Views[0]);
        if (at.Offset == atTop) EXPECT_EQ(Grid().ScrollOffset(), atTop) << "left where it shows one whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryWindowTest, testing::Values(std::pair{450, 974}, std::pair{750, 1000}));
INSTANTIATE_TEST_SUITE_P(Windows, GalleryLandingTest,
                         testing::Combine(testing::Values(std::pair{450, 974}, std::pair{750, 1000}),
                                          testing::Values(LandingCase{"level_cat_face", false},
                                                          LandingCase{"level_seedling", true},
                                                          LandingCase{"level_bell_pepper", true}),
                                          testing::Values(Pace{"steady frames", 0})));
// A long frame tells only where the card's picture still shows as the won picture's box reaches it, out of the first
// screenful: one that the box lies over from the start has given way before the won picture sets off.
INSTANTIATE_TEST_SUITE_P(
    LongFrames, GalleryLandingTest,
    testing::Combine(testing::Values(std::pair{450, 974}, std::pair{750, 1000}),
                     testing::Values(LandingCase{"level_seedling", true}, LandingCase{"level_bell_pepper", true}),
                     testing::Values(Pace{"a long frame", 0.1f}, Pace{"a very long frame", 0.2f})));
INSTANTIATE_TEST_SUITE_P(Windows, GalleryRecycleTest,
                         testing::Combine(testing::Values(std::pair{450, 974}, std::pair{750, 1000}),
                                          testing::Values(Recycled::InFlight, Recycled::WhileFading)));

/// What the player does while the grid rests on the card of a picture just won, before it goes back.
enum class DuringTheRest { Wait, PressPlay, Drag, Wheel, WheelInTheGlide, TapACard, ProgressBelow, ProgressAtOwnPlace };

struct ReturnCase {
    const char* Name;
    bool RowRemoval;
    DuringTheRest Then;
};

void PrintTo(const ReturnCase& at, std::ostream* out) {
    *out << at.Name;
}

class GalleryReturnTest : public GalleryTest,
                          public testing::WithParamInterface<std::tuple<std::pair<int, int>, ReturnCase>> {};

// A picture won far down the grid flies into a card that stands whole between the carousel and the play button; once
// it has landed the grid rests there a moment and goes back where the player had left it, which the next visit starts
// from, unless the player takes the grid or a card in the meantime, or turns the wheel on the way. A picture in
// progress that the play button covers there is lifted clear only then, and the visit's windows wait for it.
TEST_P(GalleryReturnTest, AWonPictureLandsInACardWhollyInSightAndTheGridGoesBack) {
    const auto [window, at] = GetParam();
    Screen::SetWindowSize(window.first, window.second);
    Do("wait 0.5");
    Config().GalleryPlayButtonLevelsCompleted = 0;
    Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = at.RowRemoval;
    // Beyond a screenful past the first, which the grid spares as it lets go of the levels that its glide read.
    const std::string far = Level(41);
    Model().ContinueLevelId = far;
    if (at.Then == DuringTheRest::ProgressBelow) Model().LevelProgress.Set(Level(41 + Columns()), New<LevelProgress>());
    Reenter();
    Do("wait 1");
    ASSERT_EQ(Grid().ScrollOffset(), 0);
    ASSERT_FALSE(Card(far)) << "out of the first screenful";
    // A picture in progress under the play button at the player's own place, not at the won card's.
    std::string covered;
    if (at.Then == DuringTheRest::ProgressAtOwnPlace) {
        const Handle<Node> button = View().ShownPlayButton();
        ASSERT_TRUE(button);
        Grid().ForEachView([&](const GalleryItemView& card) {
            if (covered.empty() && card.LevelData && card.Self().WorldRect().Overlaps(button->WorldRect()))
                covered = card.LevelData->id;
        });
        ASSERT_FALSE(covered.empty());
        Model().LevelProgress.Set(covered, New<LevelProgress>());
    }
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], far);
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    const auto atWindows = OffsetAtWindows();
    Do("press WinScreenButtonsView/Claim");
    Driver().WaitUntil([&] { return Do("screen")["state"] == "MetaGameState"; }, 8);
    ASSERT_TRUE(View().ShownPlayButton());
    ExpectWholeInSight(Get<GalleryViewHelper>().CardAt(far));
    const float framed = Grid().ScrollOffset();
    ASSERT_GT(framed, 0);

    Do("wait 1.8");
    ASSERT_EQ(Grid().ScrollOffset(), framed) << "resting on the won card";
    std::optional<float> kept;
    switch (at.Then) {
        case DuringTheRest::Wait:
        case DuringTheRest::ProgressBelow:
        case DuringTheRest::ProgressAtOwnPlace: {
            float farthest = 0;
            for (int frame = 0; frame < 60; ++frame) {
                farthest = std::max(farthest, Grid().ScrollOffset());
                Do("wait 0.05");
            }
            EXPECT_LE(farthest, framed) << "the grid only goes back";
            kept = Grid().ScrollOffset();
            if (at.Then == DuringTheRest::ProgressAtOwnPlace) {
                ASSERT_TRUE(Card(covered));
                EXPECT_GT(Card(covered)->Self().WorldRect().Min.y, View().ShownPlayButton()->WorldRect().Max().y)
                    << "lifted clear of the play button from the player's own place";
            } else {
                EXPECT_EQ(*kept, 0) << "back where the player had left it";
            }
            ASSERT_TRUE(*atWindows);
            EXPECT_EQ(**atWindows, *kept) << "before the visit's windows come";
            // The glide read the level of every row that it passed; those far out of range again are not kept, but
            // the rows just past the attached ones are, for the player's next short move.
            EXPECT_EQ(Get<AssetProvider>().GetAssetState(far), AssetState::Unloaded) << "the won card's level";
            Grid().ForEachView([&](const GalleryItemView& card) {
                ASSERT_TRUE(card.LevelData);
                EXPECT_EQ(Get<AssetProvider>().GetAssetState(card.LevelData->id), AssetState::Loaded);
            });
            int below = 0;
            for (int row = 0; row < Grid().Rows.Count(); ++row) {
                if (Grid().Rows[row].InLoadRange) below = row + 1;
            }
            for (int position = below * Columns(); position < (below + 2) * Columns(); ++position) {
                EXPECT_EQ(Get<AssetProvider>().GetAssetState(Grid().Levels[position].Id), AssetState::Loaded)
                    << "level " << position << ", just past the attached rows";
            }
            break;
        }
        case DuringTheRest::PressPlay:
            Do("press GalleryView/Play");
            Do("wait 2");
            ASSERT_NE(Do("screen")["state"], "MetaGameState");
            EXPECT_EQ(Grid().LastPos, 0) << "the next visit starts at the player's own place";
            return;
        case DuringTheRest::TapACard:
            Do("tap 225 450");
            Do("wait 2");
            ASSERT_NE(Do("screen")["state"], "MetaGameState");
            EXPECT_EQ(Grid().LastPos, framed) << "the next visit starts where the card was tapped";
            return;
        case DuringTheRest::Drag:
        case DuringTheRest::Wheel:
        case DuringTheRest::WheelInTheGlide:
            if (at.Then == DuringTheRest::WheelInTheGlide) {
                for (int frame = 0; frame < 30 && Grid().ScrollOffset() == framed; ++frame) Do("wait 0.02");
                Do("wait 0.1");
                ASSERT_LT(Grid().ScrollOffset(), framed) << "on its way back";
            }
            Do(at.Then == DuringTheRest::Drag ? "drag 200 500 200 450" : "wheel 225 500 3");
            Do("wait 2");
            kept = Grid().ScrollOffset();
            EXPECT_NE(*kept, framed) << "the player moved it";
            EXPECT_NE(*kept, 0) << "and it stays where they put it";
            break;
    }
    Reenter();
    Do("wait 1");
    EXPECT_EQ(Grid().ScrollOffset(), *kept) << "the next visit starts there";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GalleryReturnTest,
    testing::Combine(testing::Values(std::pair{450, 974}, std::pair{750, 1000}),
                     testing::Values(ReturnCase{"RowsWaitOut", true, DuringTheRest::Wait},
                                     ReturnCase{"WaitOut", false, DuringTheRest::Wait},
                                     ReturnCase{"RowsProgressBelow", true, DuringTheRest::ProgressBelow},
                                     ReturnCase{"ProgressBelow", false, DuringTheRest::ProgressBelow},
                                     ReturnCase{"PressPlay", false, DuringTheRest::PressPlay},
                                     ReturnCase{"RowsDrag", true, DuringTheRest::Drag},
                                     ReturnCase{"ProgressAtOwnPlace", false, DuringTheRest::ProgressAtOwnPlace},
                                     ReturnCase{"Wheel", false, DuringTheRest::Wheel},
                                     ReturnCase{"WheelInTheGlide", false, DuringTheRest::WheelInTheGlide},
                                     ReturnCase{"TapACard", false, DuringTheRest::TapACard})),
    [](const auto& info) { return std::get<1>(info.param).Name + std::to_string(std::get<0>(info.param).first); });

// The button says on its face what its start takes: a new picture's hearts, and nothing to go on with one begun.
TEST_F(GalleryTest, ThePlayButtonShowsTheHeartsThatItsStartTakes) {
    ASSERT_TRUE(Get<EnergyController>().IsEnabled());
    const int price = Get<ConfigsProvider>().EnergyConfig->LevelPrice;
    Config().GalleryPlayButtonLevelsCompleted = 0;
    const auto playButton = [&] {
        Reenter();
        Do("wait 0.5");
        const Json buttons = Do("screen")["buttons"];
        for (const Json& button : buttons) {
            if (button["name"] == "GalleryView/Play") return button["text"].get<std::string>();
        }
        return std::string("no play button");
    };
    const std::string cost = Format("-{0}", price);

    const int hearts = Model().Energy;
    EXPECT_THAT(playButton(), testing::HasSubstr(cost));
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Model().Energy, hearts - price) << "as the button said";
    const std::string begun = Do("board")["level"];

    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    Model().ContinueLevelId = begun;
    EXPECT_THAT(playButton(), Not(testing::HasSubstr(cost)));
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], begun);
    EXPECT_EQ(Model().Energy, hearts - price) << "going on with a picture is free";
}

// A picture begun from its card and left stays half done, however far up the list it stands: Play passes it by for the
// first picture never begun, as its tag says, for a heart, and after that picture is won it offers the next one never
// begun at the same price. The half-done one goes on, for nothing, from its own card, which says so.
TEST_F(GalleryTest, ThePlayButtonPassesAPictureLeftHalfDoneForTheNextNeverBegun) {
    const int price = Get<ConfigsProvider>().EnergyConfig->LevelPrice;
    Config().GalleryPlayButtonLevelsCompleted = 0;
    const auto playTag = [&] {
        const Json buttons = Do("screen")["buttons"];
        for (const Json& button : buttons) {
            if (button["name"] == "GalleryView/Play") return button["text"].get<std::string>();
        }
        return std::string("no play button");
    };
    const std::string cost = Format("-{0}", price);
    const auto saysGoOn = [&](int level) {
        for (const Handle<Label>& label : Card(Level(level))->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && label->Text() == Localization::Translate("gallery_item.resume"))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(saysGoOn(0));

    Driver().Tap(Card(Level(0))->Self().WorldRect().Center());
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], Level(0));
    Do("solve 2");
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    ASSERT_TRUE(Model().LevelProgress.ContainsKey(Level(0)));
    ASSERT_TRUE(Model().ContinueLevelId.empty()) << "a level left is not remembered";
    EXPECT_TRUE(saysGoOn(0));
    EXPECT_FALSE(saysGoOn(1));
    // My pictures lists it under its heading of pictures under way, which says as much for all of them.
    Do("press TabMainButton/MyWorks");
    Do("wait 2");
    const std::string goesOn = Localization::Translate("gallery_item.resume");
    EXPECT_THAT(Do("screen")["texts"].dump(), testing::Not(testing::HasSubstr(goesOn)));
    Do("press TabMainButton/Gallery");
    Do("wait 2");

    for (const int next : {1, 2}) {
        SCOPED_TRACE(next);
        EXPECT_THAT(playTag(), testing::HasSubstr(cost));
        const int hearts = Model().Energy;
        Do("press GalleryView/Play");
        Do("wait 3");
        EXPECT_EQ(Do("board")["level"], Level(next));
        EXPECT_EQ(Model().Energy, hearts - price) << "as the tag said";
        Do("solve");
        Do("await WinScreenButtonsView/Claim");
        Do("press WinScreenButtonsView/Claim");
        Do("dismiss");
    }
    const int hearts = Model().Energy;
    ASSERT_TRUE(Card(Level(0)));
    Driver().Tap(Card(Level(0))->Self().WorldRect().Center());
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Level(0));
    EXPECT_EQ(Model().Energy, hearts) << "a picture with saved progress goes on for nothing";
}

// Out of hearts, the button promises no start it cannot give: its tag wears the refill's plus, a press opens the refill
// window, and the cost comes back on the tag with the next heart, in the same gallery.
TEST_F(GalleryTest, ThePlayButtonOutOfHeartsOffersTheRefillUntilAHeartComesBack) {
    auto& hearts = Get<EnergyController>();
    const EnergyConfig& energy = *Get<ConfigsProvider>().EnergyConfig;
    Config().GalleryPlayButtonLevelsCompleted = 0;
    Model().EnergyFreeClaimed = true;
    while (hearts.IsEnoughEnergy()) ASSERT_TRUE(hearts.TryStartLevel());
    Reenter();
    Do("wait 2");
    const auto playText = [&] {
        const Json buttons = Do("screen")["buttons"];
        for (const Json& button : buttons)
            if (button["name"] == "GalleryView/Play") return button["text"].get<std::string>();
        return std::string("no play button");
    };
    const std::string cost = Format("-{0}", energy.LevelPrice);
    EXPECT_EQ(playText(), Localization::Translate(Config().PlayButtonPlayTerm)) << "no cost on its tag";

    Do("press GalleryView/Play");
    Do("wait 1");
    const std::vector<std::string> windows = Do("screen")["windows"];
    EXPECT_EQ(std::ranges::count(windows, "EnergyRestoreView"), 1);
    Do("back");
    Do("wait 1");
    Do(Format("skip {0}", energy.RestoreDuration * 60));
    Do("wait 1.5");
    EXPECT_THAT(playText(), testing::HasSubstr(cost));
}

// A set-up that finds the button no longer due hides it and forgets its level, but keeps answering it: a click that
// still gets through starts nothing, and says so.
TEST_F(GalleryTest, AClickOnAPlayButtonNoLongerDueStartsNothing) {
    Config().GalleryPlayButtonLevelsCompleted = 0;
    Reenter();
    Do("wait 0.5");
    Do("errors");

    for (const ActiveCollectionData& collection : Get<CollectionsController>().ActiveCollections) {
        Model().AcquiredCollections.Add(collection.Collection->ID());
    }
    Config().GalleryPlayButtonEnabled = false;
    Get<GalleryPlayButton>().SetupPlayButton(Grid().View);
    EXPECT_FALSE(Try("press GalleryView/Play")["ok"]) << "the button is hidden";
    View().OnPlayClick.Raise();
    Do("wait 1");
    EXPECT_THAT(Do("errors")["errors"], ElementsAre("Gallery play button shown but there is no level to start"));
    EXPECT_FALSE(Try("board")["ok"]) << "no level started";
}

TEST_F(GalleryTest, ANewDayRevealsItsLevelsOnce) {
    Do("skip 86400");
    Do("wait 2");
    Reenter();
    const std::string newest = Config().GetNewLevels()[0];
    ASSERT_EQ(Grid().Levels[0].Id, newest);
    Do("wait 0.3");
    EXPECT_EQ(Card(newest)->Self().LocalScale().x, 0);
    Do("wait 3");
    EXPECT_EQ(Grid().ScrollOffset(), 0);
    ExpectTidyGrid();

    Reenter();
    Do("wait 0.3");
    ExpectTidyGrid();
}

TEST_F(GalleryTest, AWelcomeBackAfterDaysAwayWaitsForTheRevealOfTheNewLevels) {
    const std::string newest = Config().GetNewLevels()[0];
    Restart(Get<ConfigsProvider>().ReturnBonusConfig->Tiers[0].MinAbsenceDays * 86400.0 + 3600);
    bool isGrowingInSight = false;
    const auto isWindowOpen = [&] {
        if (!Container::Current() || !Get<GalleryState>().IsInState()) return false;
        const std::vector<std::string> windows = Do("screen")["windows"];
        const Handle<GalleryItemView> card = Card(newest);
        const float scale = card ? card->Self().LocalScale().x : 0;
        isGrowingInSight |= scale > 0 && scale < 1 && !Get<SplashProgress>().IsShown();
        return std::ranges::count(windows, "ClaimRewardView") > 0;
    };
    ASSERT_TRUE(Driver().WaitUntil(isWindowOpen, 20));
    EXPECT_TRUE(isGrowingInSight);
    EXPECT_EQ(Card(newest)->Self().LocalScale().x, 1);
    EXPECT_EQ(Grid().ScrollOffset(), 0);
}

TEST_F(GalleryTest, TheCardsOfALongRevealAreNotKeptOnceTheGalleryIsLeft) {
    const auto attached = [] {
        int cards = 0;
        Grid().ForEachView([&](const GalleryItemView&) { ++cards; });
        return static_cast<float>(cards);
    };
    Config().NewLevelGroupSize = Config().AdaptiveNewLevelsAmount = 30;
    Do("press TabMainButton/Rewards");
    Do("skip 86400");
    Do("dismiss");
    Do("wait 1");
    const int before = LiveObjects();
    for (int visit = 1; visit <= 3; ++visit) {
        Do("press TabMainButton/Gallery");
        const float most = RangeOver(visit == 1 ? 5 : 1, attached).second;
        if (visit == 1) ASSERT_GE(most, 10 * Columns()) << "the reveal holds its ten rows and those on the screen";
        Do("press TabMainButton/Rewards");
        Do("wait 1");
        EXPECT_LE(LiveObjects(), before + 50) << "less than a card more after visit " << visit;
    }
}

TEST_F(GalleryTest, ARevealOfLessThanARowAtTheVeryTopKeepsTheListInPlace) {
    Config().NewLevelGroupSize = Config().AdaptiveNewLevelsAmount = 1;
    View().LayoutGroup->Padding.Top = View().LayoutGroup->Spacing.y / 2;
    Do("skip 86400");
    Reenter();
    ASSERT_TRUE(Grid().Levels[0].NeedReveal);
    EXPECT_FALSE(Driver().WaitUntil([] { return Grid().ScrollOffset() != 0; }, 2));
}

TEST_F(GalleryTest, CompletedRowsLeaveFromAnywhereInTheList) {
    Model().RowRemoveEnabled = true;
    Config().Levels.Resize(29);
    Model().CompletedLevels.AddRange(List{Level(27), Level(28)});
    const struct {
        const char* Case;
        List<int> Rows;
        int RowsLeft;
    } removals[] = {{"from the middle", {2}, 9},
                    {"just short of the foot", {6}, 8},
                    {"from the last screen", {8}, 7},
                    {"leaving few", {0, 3, 4}, 4}};

    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.Case);
        for (const int row : removal.Rows) CompleteRow(row);
        Reenter();
        Do("wait 1");
        EXPECT_TRUE(MetaGameInputBlocker::IsInputBlocked());
        // The rows that stay slide to where the list rebuilt without the removed ones shows them, so that nothing
        // jumps when it takes over.
        std::map<std::string, float> slid;
        ASSERT_TRUE(Driver().WaitUntil(
            [&] {
                if (Grid().Rows.Count() == removal.RowsLeft) return true;
                slid = CardHeights();
                return false;
            },
            2.5));
        Do("wait 0.5");
        int compared = 0;
        for (const auto& [level, height] : CardHeights()) {
            if (!slid.contains(level)) continue;
            ++compared;
            EXPECT_NEAR(slid[level], height, 0.5f) << level;
        }
        EXPECT_GE(compared, 9);
        EXPECT_EQ(Grid().Rows.Count(), removal.RowsLeft);
        EXPECT_EQ(Model().RowRemoveAnimationsSeen, 10 - removal.RowsLeft);
        ExpectTidyGrid();
    }
}

// When every row from the first finished one to the list's foot is finished, the first of them is seen whole as it
// leaves, and the list goes back up to its new foot as the gap closes: no picture in flight is lost on the way, and
// the rebuilt list shows only what stood there as the gap closed, where it stood. So on the gallery's entry and when
// the setting is turned on over it, where the list follows its own slide, on a phone and on a wide window.
TEST_F(GalleryTest, TheLastRowsAllFinishedLeaveInSightAndTheListSettlesAtItsNewFoot) {
    const struct {
        const char* Case;
        bool FromSettings;
        int Width, Height;
    } removals[] = {{"entering, phone", false, 450, 974},
                    {"from the settings, phone", true, 450, 974},
                    {"entering, wide", false, 750, 1000},
                    {"from the settings, wide", true, 750, 1000}};
    Config().Levels.Resize(60);
    Model().HasSeenGalleryRowWindow = true;
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.Case);
        Screen::SetWindowSize(removal.Width, removal.Height);
        Model().RowRemoveEnabled = false;
        Model().RowedLevels.Clear();
        Model().CompletedLevels.Clear();
        Reenter();
        Do("wait 0.5");
        const int rows = Grid().Rows.Count();
        for (int row = rows - 4; row < rows; ++row) CompleteRow(row);
        Grid().LastPos = Grid().MaxScrollOffset();
        const float newFoot = Grid().MaxScrollOffset() - 4 * Grid().Layout().Step();
        if (removal.FromSettings) {
            Reenter();
            Do("wait 1");
            for (const char* button : {"TopPanelView/Settings", "RowRemove", "SettingsView/Close"}) {
                Do(std::string("press ") + button);
                Do("wait 0.6");
            }
        } else {
            Model().RowRemoveEnabled = true;
            Reenter();
        }

        const Rect viewport = View().ScrollRectTransform->WorldRect();
        const auto inSight = [&] {
            std::map<std::string, float> heights;
            for (const auto& [level, height] : CardHeights()) {
                if (const Handle<GalleryItemView> card = Card(level);
                    card && card->Self().WorldRect().Overlaps(viewport))
                    heights[level] = height;
            }
            return heights;
        };
        std::map<std::string, Handle<GalleryItemView>> flown;
        std::set<std::string> lost;
        std::map<std::string, float> slid;
        ASSERT_TRUE(Driver().WaitUntil(
            [&] {
                if (Grid().Rows.Count() == rows - 4) return true;
                for (const Handle<GalleryItemView>& card : Node::World().GetAllInChildren<GalleryItemView>()) {
                    const Node& node = card->Self();
                    if (card->LevelData && node.ActiveInHierarchy() && node.Parent() != View().GalleryContent &&
                        node.LocalRotation() != 0)
                        flown.try_emplace(card->LevelData->id, card);
                }
                for (const auto& [level, card] : flown) {
                    if (!card || !card->Self().ActiveInHierarchy() || card->Self().Parent() == View().GalleryContent)
                        lost.insert(level);
                }
                slid = inSight();
                return false;
            },
            6));
        for (int column = 0; column < Columns(); ++column) {
            EXPECT_TRUE(flown.contains(Level((rows - 4) * Columns() + column))) << "the first finished row flies";
        }
        EXPECT_THAT(lost, testing::IsEmpty()) << "pictures in flight are lost before they reach the tab";
        EXPECT_NEAR(Grid().ScrollOffset(), newFoot, 0.5f);
        Do("wait 0.5");
        const std::map<std::string, float> settled = inSight();
        EXPECT_GE(settled.size(), 9u);
        for (const auto& [level, height] : settled) {
            ASSERT_TRUE(slid.contains(level)) << level << " comes only with the rebuilt list";
            EXPECT_NEAR(slid[level], height, 0.5f) << level;
        }
        ExpectTidyGrid();
    }
    Screen::SetWindowSize(450, 974);
}

// Rows finished while another tab was shown leave once the gallery has slid in: a card handed to its flight where it
// stood mid-slide would be left off the side of the screen.
TEST_F(GalleryTest, FinishedRowsLeaveOnceTheGalleryHasSlidIn) {
    Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = true;
    Do("press TabMainButton/MyWorks");
    Do("wait 1");
    CompleteRow(1);
    Do("press TabMainButton/Gallery");
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            const Rect viewport = View().ScrollRectTransform->WorldRect();
            for (const Handle<GalleryItemView>& card : Node::World().GetAllInChildren<GalleryItemView>()) {
                const Node& node = card->Self();
                if (!node.ActiveInHierarchy() || node.Parent() == View().GalleryContent) continue;
                EXPECT_EQ(View().Self().AnchoredPosition().x, 0);
                EXPECT_GE(node.WorldRect().Min.x, viewport.Min.x - 0.5f);
                EXPECT_LE(node.WorldRect().Max().x, viewport.Max().x + 0.5f);
                return true;
            }
            return false;
        },
        3));
}

// Finished rows on show when the gallery opens leave together: each row sends its pictures to the works tab one after
// another, from the right, and every row does so at the same moments, so that the list is rebuilt without them as soon
// as it would be for one row.
TEST_F(GalleryTest, FinishedRowsOnShowLeaveTogether) {
    Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = true;
    for (const int row : {0, 1, 2}) CompleteRow(row);
    const int rows = Grid().Rows.Count();
    Reenter();
    std::map<const GalleryItemView*, int> leftAt;
    // The pictures fly over the tab bar that they fly to, and under any window that a player opens meanwhile.
    const auto orderOf = [](const Node& node) { return node.GetInParents<Canvas>()->SortingOrder; };
    const int bars = orderOf(Get<SceneObjectContainer>().TryGetObject<BottomPanelView>()->Self());
    const int windows = orderOf(Get<SceneObjectContainer>().TryGetObject<SpawnWindowsContainer>()->Self());
    int frame = 0;
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            ++frame;
            for (const Handle<GalleryItemView>& card : Node::World().GetAllInChildren<GalleryItemView>()) {
                // A picture in flight turns toward the tab.
                const Node& node = card->Self();
                if (node.ActiveInHierarchy() && node.Parent() != View().GalleryContent && node.LocalRotation() != 0 &&
                    leftAt.try_emplace(&*card, frame).second) {
                    EXPECT_GT(orderOf(node), bars);
                    EXPECT_LT(orderOf(node), windows);
                }
            }
            return Grid().Rows.Count() == rows - 3;
        },
        8));
    std::map<int, int> leavingAt;
    for (const auto& [card, at] : leftAt) ++leavingAt[at];
    ASSERT_EQ(leftAt.size(), 3u * Columns());
    ASSERT_EQ(leavingAt.size(), static_cast<size_t>(Columns())) << "one moment for each place in a row";
    for (const auto& [at, pictures] : leavingAt) EXPECT_EQ(pictures, 3) << "frame " << at;
    EXPECT_NEAR(std::prev(leavingAt.end())->first - leavingAt.begin()->first, 12 * (Columns() - 1), 1);
    EXPECT_LE(frame, 60 * 3) << "the rows that stay close the gap in the time of one row";
    // The menu is let go once the rebuilt grid's cards have come and it rests.
    Do("wait 0.5");
    ExpectTidyGrid();
}

// A finished row says what becomes of it: from the moment it starts to draw together its caption stands on its top
// edge, in the window and over its cards, and it goes as the cards fly off, leaving no caption on the rebuilt list.
TEST_F(GalleryTest, AFinishedRowSaysWhereItGoesWhileItGathers) {
    Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = true;
    CompleteRow(0);
    const int rows = Grid().Rows.Count();
    Reenter();
    int frame = 0, captioned = 0, firstCaption = -1, firstFlight = -1;
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            ++frame;
            const Handle<GalleryRowAnimationView> overlay = Node::World().GetInChildren<GalleryRowAnimationView>();
            if (overlay && overlay->ShowsCaption()) {
                ++captioned;
                if (firstCaption < 0) firstCaption = frame;
                const Node& caption = *overlay->Caption();
                EXPECT_EQ(caption.GetInChildren<Label>()->Text(), Localization::Translate("gallery_rows.caption"));
                const Rect shown = caption.WorldRect(), window = View().Self().WorldRect();
                EXPECT_GE(shown.Min.x, window.Min.x);
                EXPECT_LE(shown.Max().x, window.Max().x);
            }
            for (const Handle<GalleryItemView>& card : Node::World().GetAllInChildren<GalleryItemView>()) {
                const Node& node = card->Self();
                if (firstFlight < 0 && node.ActiveInHierarchy() && node.LocalRotation() != 0) firstFlight = frame;
            }
            return Grid().Rows.Count() == rows - 1;
        },
        8));
    ASSERT_GE(firstCaption, 0) << "the row left with no caption";
    ASSERT_GE(firstFlight, 0);
    EXPECT_GE(firstFlight - firstCaption, 50) << "the caption came only as the cards flew";
    EXPECT_LT(captioned, frame) << "the caption stayed";
    EXPECT_FALSE(Node::World().GetInChildren<GalleryRowAnimationView>() &&
                 Node::World().GetInChildren<GalleryRowAnimationView>()->ShowsCaption());
}

// Cards that join the carousel while it shows add their dots one after another, not all in one frame; the dots of the
// cards that it opened with stand at once.
TEST_F(GalleryTest, TheDotsOfCardsThatJoinTheCarouselGrowInOneByOne) {
    Config().CardsOrder = {CardViewType::InAppCollections};
    Reenter();
    const auto add = [](int count) {
        for (int card = 0; card < count; ++card) {
            View().AddTopScrollView(
                Handle(AddView<PlainCard>(*View().WidgetContent, CardViewType::InAppCollections, 900.f)));
        }
    };
    const Node& dots = *View().Self().Find("Dots");
    const auto whole = [&] {
        return static_cast<int>(dots.Children().CountIf([](Node* dot) { return dot->LocalScale().x >= 0.999f; }));
    };
    add(1);
    EXPECT_EQ(whole(), 1);
    add(3);
    EXPECT_EQ(dots.Children().Count(), 4);
    EXPECT_EQ(whole(), 1) << "the new dots start small";
    int last = whole();
    for (int frame = 0; frame < 90; ++frame) {
        Do("wait 0.0166");
        EXPECT_LE(whole() - last, 1) << "one at a time";
        last = whole();
    }
    EXPECT_EQ(last, 4);
}

// At launch the finished rows stand in their places until the splash has gone, and only then leave.
TEST_F(GalleryTest, FinishedRowsAtLaunchLeaveOnlyOnceTheSplashHasGone) {
    Do("prepare 60");
    Restart();
    bool covered = false;
    bool leftUnderTheSplash = false;
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            if (!Container::Current()) return false;
            const Handle<SplashView> splash = Get<SplashProgress>().View();
            const bool splashShows = splash && splash->Self().ActiveInHierarchy();
            covered = covered || splashShows;
            const Handle<GalleryView> gallery = Grid().View;
            if (!gallery || !gallery->Self().ActiveInHierarchy()) return false;
            bool leaving = false;
            for (const Handle<GalleryItemView>& card : Node::World().GetAllInChildren<GalleryItemView>()) {
                const Node& node = card->Self();
                leaving = leaving || (node.ActiveInHierarchy() && node.Parent() != gallery->GalleryContent);
            }
            leftUnderTheSplash = leftUnderTheSplash || (leaving && splashShows);
            return leaving && !splashShows;
        },
        15))
        << "the finished rows leave";
    EXPECT_TRUE(covered) << "the launch showed its splash";
    EXPECT_FALSE(leftUnderTheSplash);
}

// The running events' cards stand in the carousel from the first frame the player sees after the splash, and the
// cards of runs that ended while the game was closed are gone by then: none joins or leaves in view.
TEST_F(GalleryTest, TheFirstGalleryAfterTheSplashOpensWithEveryCardItWillKeep) {
    Do("prepare 60");
    Restart(3 * 24 * 3600);
    const auto cards = [] {
        std::vector<int> kinds;
        for (int i = 0; View().GetWidgetByIndex(i); ++i)
            kinds.push_back(static_cast<int>(View().GetWidgetByIndex(i)->Type()));
        return kinds;
    };
    const auto galleryInView = [] {
        const Handle<SplashView> splash = Get<SplashProgress>().View();
        const Handle<GalleryView> gallery = Grid().View;
        return gallery && gallery->Self().ActiveInHierarchy() && !(splash && splash->Self().ActiveInHierarchy());
    };
    // The session's start may offer a pack before the menu opens.
    const auto offered = [this] { return CanPress("OfferView/Close"); };
    ASSERT_TRUE(Driver().WaitUntil([&] { return Container::Current() && (offered() || galleryInView()); }, 15));
    if (offered()) Do("press OfferView/Close");
    ASSERT_TRUE(Driver().WaitUntil(galleryInView, 15));
    // Under the driver a card's template comes a frame after it is asked for.
    Driver().RunFrames(2);
    const std::vector<int> first = cards();
    EXPECT_GE(first.size(), 8);
    Do("wait 4");
    EXPECT_EQ(cards(), first);
}

// Of the gallery's buttons only its own Play is green, the one way on: the carousel's cards, several of which stand in
// sight at once, say theirs in the lesser look, whatever card the events bring.
TEST_F(GalleryTest, OnlyTheGallerysOwnPlayIsGreenBesideTheCarouselsCards) {
    Do("prepare 60");
    Restart(3 * 24 * 3600);
    Do("wait 4");
    Do("dismiss");
    Do("wait 2");
    ASSERT_TRUE(View().GetWidgetByIndex(2)) << "cards to compare with";
    std::vector<std::string> green;
    for (const Handle<Kit::PushButton>& button : View().Self().GetAllInChildren<Kit::PushButton>()) {
        if (button->Self().ActiveInHierarchy() && button->Face && button->Face->Color == Theme::Green.Face)
            green.push_back(button->Self().Parent()->Name + "/" + button->Self().Name);
    }
    EXPECT_THAT(green, testing::ElementsAre(testing::EndsWith("/Play")));
}

/// What puts the gallery's rows out of step with the list of levels: new levels that do not fill whole rows, listed
/// before the main ones, or a picture not there.
struct OutOfStep {
    const char* Name;
    int NewLevels;
    bool MissingPicture;
    friend void PrintTo(const OutOfStep& cause, std::ostream* out) { *out << cause.Name; }
};

class GalleryOutOfStepTest : public GalleryTest, public testing::WithParamInterface<OutOfStep> {};

// A row out of step with the list stands across two of the list's own: once finished it leaves once, and stays gone.
TEST_P(GalleryOutOfStepTest, AFinishedRowOutOfStepWithTheListLeavesForGood) {
    Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = true;
    Config().Levels.Resize(30 - GetParam().NewLevels);
    if (GetParam().MissingPicture) Config().Levels.Insert(0, "level_not_downloaded");
    if (const int revealed = GetParam().NewLevels) {
        // Revealed and seen on an earlier day, so that they stand without an arrival.
        NewLevelHistory& history = Model().NewLevelHistory;
        history.LevelsRevealed = history.PrevLevelsRevealed = history.RevealsSeen = revealed;
        history.RevealData = {{.RevealAmount = revealed, .PremiumStep = -1, .TimesUsed = 1}};
    }
    Reenter();
    Do("wait 1");
    ASSERT_EQ(Grid().Rows.Count(), 10);
    const List<std::string> row = {Grid().Levels[3].Id, Grid().Levels[4].Id, Grid().Levels[5].Id};
    Model().CompletedLevels.AddRange(row);
    Reenter();
    Do("wait 4");
    EXPECT_EQ(Grid().Rows.Count(), 9);
    EXPECT_EQ(Model().RowRemoveAnimationsSeen, 1);
    for (const GalleryLevelInfo& level : Grid().Levels) EXPECT_FALSE(row.Contains(level.Id)) << level.Id;

    Reenter();
    Do("wait 1");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked()) << "the row left again";
    EXPECT_EQ(Grid().Rows.Count(), 9);
    ExpectTidyGrid();
}

INSTANTIATE_TEST_SUITE_P(Causes, GalleryOutOfStepTest,
                         testing::Values(OutOfStep{"PictureNotDownloaded", 0, true},
                                         OutOfStep{"TwoNewLevels", 2, false}),
                         [](const auto& cause) { return std::string(cause.param.Name); });

// A row is the three pictures that the row's rewards count on every window: a 3:4 window shows them larger, whether it
// was so when the gallery opened or was made so while it is shown, and a completed row leaves whole.
TEST_F(GalleryTest, AWideWindowShowsRowsOfThreeLargerPicturesAndAFullOneLeavesWhole) {
    Model().RowRemoveEnabled = true;
    Screen::SetWindowSize(750, 1000);
    Do("wait 0.5");
    EXPECT_EQ(Columns(), 3);
    EXPECT_GT(Card(Level(0))->Self().Width(), GalleryItemView::Width * 1.2f);
    ExpectTidyGrid();

    CompleteRow(1);
    const int rows = Grid().Rows.Count();
    Reenter();
    // Every card of the row goes off with it, none left standing until the list is rebuilt.
    std::set<std::string> gone;
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            for (int column = 0; column < 3; ++column) {
                const Handle<GalleryItemView> card = Card(Level(3 + column));
                if (card && card->Self().LocalScale().x < 0.5f) gone.insert(Level(3 + column));
            }
            return Grid().Rows.Count() == rows - 1;
        },
        5));
    Do("wait 0.5");
    EXPECT_EQ(gone.size(), 3u);
    for (int column = 0; column < 3; ++column) EXPECT_TRUE(Model().RowedLevels.Contains(Level(3 + column)));
    EXPECT_FALSE(Model().RowedLevels.Contains(Level(6)));
    EXPECT_EQ(Grid().Levels[3].Id, Level(6));
    ExpectTidyGrid();
    Screen::SetWindowSize(450, 974);
    Do("wait 0.5");
    EXPECT_EQ(Columns(), 3);
    EXPECT_FLOAT_EQ(Card(Level(0))->Self().Width(), GalleryItemView::Width);
    ExpectTidyGrid();
}

TEST_F(GalleryTest, TheSettingRemovesRowsAfterExplainingAndBringsThemBack) {
    const auto toggleSetting = [this] {
        for (const char* button : {"TopPanelView/Settings", "RowRemove", "SettingsView/Close"}) {
            Do(std::string("press ") + button);
            Do("wait 0.6");
        }
    };
    CompleteRow(0);
    // The back key closes the explanation as its button does, and asks nothing.
    for (const char* close : {"press GalleryRowTutorView/Ok", "back"}) {
        SCOPED_TRACE(close);
        Model().RowRemoveEnabled = Model().HasSeenGalleryRowWindow = false;
        Reenter();
        Do("wait 1");

        toggleSetting();
        Do("wait 1");
        EXPECT_EQ(Do("screen")["substate"], "GalleryRowTutorState");
        Do(close);
        Do("wait 3");
        EXPECT_THAT(Do("screen")["windows"], Not(Contains("ExitView")));
        EXPECT_EQ(Grid().Levels[0].Id, Level(3));
        ExpectTidyGrid();

        toggleSetting();
        EXPECT_EQ(Grid().Levels[0].Id, Level(0));
    }
}

// The driver's `finish` wins the pictures that the gallery lists, counted from its foot when FIRST is negative, and
// counts each newly won as a player's win; a range past either end of the list, or a save not yet read, is refused.
TEST_F(GalleryTest, TheDriverFinishesListedPicturesAndCountsThemAsWins) {
    const int listed = Grid().Levels.Count();
    const auto last = [](int from) {
        Json ids = Json::array();
        for (int i = Grid().Levels.Count() - from; i < Grid().Levels.Count(); ++i) ids.push_back(Grid().Levels[i].Id);
        return ids;
    };
    const struct {
        std::string Command;
        bool Ok;
        Json Finished;
    } calls[] = {{"finish -3 3", true, last(3)},
                 {"finish -4 2", true, Json::array({last(4).front()})},
                 {"finish -3 3", true, Json::array()},
                 {"finish -1 2", false, nullptr},
                 {"finish " + std::to_string(-listed - 1) + " 1", false, nullptr}};
    const auto counts = [] {
        const PlayerModel& model = Model();
        return std::array{model.CompletedLevels.Count(), model.TotalCompleteCount, model.NonRestartCompleteCount,
                          model.RegularCompleteCount};
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.Command);
        std::array expected = counts();
        const Json answer = Try(call.Command);
        ASSERT_EQ(answer["ok"], call.Ok) << answer.dump();
        for (int& count : expected) count += call.Ok ? static_cast<int>(call.Finished.size()) : 0;
        EXPECT_EQ(counts(), expected) << "levels won, and each count of wins";
        if (!call.Ok) continue;
        EXPECT_EQ(answer["finished"], call.Finished);
        EXPECT_EQ(answer["levels"], listed);
        EXPECT_TRUE(Model().CompletedAtLeastOneNormalLevel);
    }
    Restart();
    EXPECT_THAT(Try("finish 0 1")["error"].get<std::string>(), testing::HasSubstr("save"));
}

// Rows that leave as the setting is turned on leave the list to the player's finger. Scrolled down, it lets go of the
// cards of the rows passed by as ever: beside the rows near the screen only the leaving row and the five closing its
// gap keep theirs.
TEST_F(GalleryTest, AListScrolledWhileARowLeavesFromTheSettingsKeepsOnlyTheRowsNearTheScreen) {
    Model().RowRemoveEnabled = false;
    Model().HasSeenGalleryRowWindow = true;
    CompleteRow(1);
    const auto enterAtTop = [this] {
        Grid().LastPos = 0;
        Reenter();
        Do("wait 1");
    };
    // The most rows that hold cards as the list is dragged down, until the drags run out or the list is rebuilt, and
    // how many of the drags were made while a row was still leaving.
    int dragsWhileLeaving = 0;
    const auto mostHeldScrolling = [&](int drags) {
        const int rows = Grid().Rows.Count();
        int most = 0;
        dragsWhileLeaving = 0;
        for (int drag = 0; drag < drags && Grid().Rows.Count() == rows; ++drag) {
            if (Grid().Rows.Any([](const RowData& row) { return row.NeedClear; })) ++dragsWhileLeaving;
            Do("drag 100 850 100 250");
            most = std::max(most, Grid().Rows.CountIf([](const RowData& row) {
                return row.Views.Any([](const auto& view) { return view; });
            }));
        }
        return most;
    };
    enterAtTop();
    const int usual = mostHeldScrolling(6);

    enterAtTop();
    const int rows = Grid().Rows.Count();
    for (const char* button : {"TopPanelView/Settings", "RowRemove", "SettingsView/Close"}) {
        Do(std::string("press ") + button);
        Do("wait 0.6");
    }
    EXPECT_LE(mostHeldScrolling(12), usual + 1 + 5) << "rows passed by keep their cards";
    EXPECT_GE(dragsWhileLeaving, 2) << "the list was dragged while the row left";
    EXPECT_GT(Grid().ScrollOffset(), 10 * Grid().Layout().Step()) << "the list was scrolled far down";
    Do("wait 3");
    EXPECT_EQ(Grid().Rows.Count(), rows - 1);
    ExpectTidyGrid();
}

// The settings can stand over the gallery's entrance, as when an event ends under them and its window closes to the
// gallery. A change of the setting made there takes effect once the entrance is over, on the list it leaves.
TEST_F(GalleryTest, TheSettingChangedOverTheGallerysEntranceTakesEffectAfterIt) {
    const struct {
        const char* Case;
        bool WasOn;
    } changes[] = {{"turned off as a row leaves", true}, {"turned on as new levels come", false}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Case);
        Model().RowRemoveEnabled = change.WasOn;
        Model().HasSeenGalleryRowWindow = true;
        Model().RowedLevels.Clear();
        CompleteRow(0);
        Do("skip 86400");
        Reenter();
        Do("wait 3");
        Do("press TopPanelView/Settings");
        Do("wait 0.6");
        // Rows to leave, or new levels to come, in the entrance that the settings stand over.
        if (change.WasOn) {
            Model().RowedLevels.Clear();
        } else {
            Do("skip 86400");
        }
        Reenter();
        Do("wait 0.3");
        ASSERT_TRUE(Do("errors")["errors"].empty());
        Do("press RowRemove");
        Do("press SettingsView/Close");
        Do("wait 0.3");
        if (!change.WasOn) EXPECT_FALSE(Model().RowedLevels.Contains(Level(0))) << "a row left during the reveal";
        Do("wait 6");
        EXPECT_EQ(Do("errors")["errors"], Json::array());
        const bool listed = Grid().Levels.Any([](const GalleryLevelInfo& level) { return level.Id == Level(0); });
        EXPECT_EQ(listed, change.WasOn) << "the completed row is listed while the setting is off";
        ExpectTidyGrid();
    }
}

// The gallery entered under the skin shop lets the menu go while it waits for the shop; left then, it lets go nothing
// more, and the shop's Back and the settings' close leave a gallery that takes taps.
TEST_F(GalleryTest, AGalleryLeftWhileItWaitsForTheSkinShopLeavesTheMenuFree) {
    Do("press TopPanelView/Settings");
    Do("wait 1");
    Do("press SettingsView/Skins");
    Do("wait 1");
    Reenter();
    Do("wait 1");
    ASSERT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    Reenter();
    Do("wait 1");
    Do("press TopPanelView/Back");
    Do("wait 1");
    Do("press SettingsView/Close");
    Do("wait 1");
    EXPECT_THAT(Do("screen")["windows"], Not(Contains("SkinShopView")));
    ExpectTidyGrid();
}

TEST_F(GalleryTest, LeavingDuringARowRemovalReleasesTheMenu) {
    int entries = 0;
    Get<GalleryStateEnterProvider>().OnEntered.Connect(nullptr, [&] { ++entries; });
    Config().GalleryPlayButtonLevelsCompleted = 0;
    Model().RowRemoveEnabled = true;
    CompleteRow(0);
    Reenter();
    Do("wait 1.5");
    // Play, like the grid's cards, waits for the rows to have gone; a level started meanwhile by other means takes
    // the player away all the same.
    Do("press GalleryView/Play");
    ASSERT_EQ(Do("screen")["state"], "MetaGameState") << "Play took a tap while the rows left";
    Get<LevelStartController>().PlayLevelFromGalleryPlayButton(Get<LevelUtilsProvider>().GetGalleryPlayButtonLevel());
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_EQ(entries, 0);

    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Grid().Levels[0].Id, Level(3));
    ExpectTidyGrid();
}

TEST_F(GalleryTest, AnExplanationThatCannotBeShownDoesNotBlockTheMenu) {
    Get<SceneObjectContainer>().TryGetObject<SpawnOverlaysContainer>()->Destroy();
    Model().RowRemoveEnabled = true;
    Model().HasSeenGalleryRowWindow = false;
    Reenter();
    Do("wait 1");
    EXPECT_FALSE(Do("errors")["errors"].empty());
    EXPECT_FALSE(Model().HasSeenGalleryRowWindow);
    ExpectTidyGrid();
}

TEST_F(GalleryTest, TheCarouselShowsItsCardsInOrderAndGoesRound) {
    using enum CardViewType;
    Config().CardsOrder = {InAppCollections, Stories};
    Config().IsCardMoveEnabled = true;
    Config().CardMoveDelay = Config().FirstCardDelay = 1;
    Config().CardMoveDuration = 0.2f;
    Reenter();
    const auto add = [](CardViewType type, float width) {
        const Handle card(AddView<PlainCard>(*View().WidgetContent, type, width));
        View().AddTopScrollView(card);
        return card;
    };
    const auto last = add(Stories, 900);
    const auto unlisted = add(EventsPending, 900);
    const auto first = add(InAppCollections, 600);
    add(InAppCollections, 900);

    EXPECT_FALSE(unlisted->Self().ActiveSelf());
    EXPECT_EQ(View().GetWidgetByIndex(0).Get(), first.Get());
    EXPECT_EQ(View().WidgetContent->Width(), 2 * 32 + 64 + 2400);
    EXPECT_FALSE(last->IsWasShowed());

    std::vector<float> stops;
    for (int move = 0; move < 3; ++move) {
        Do("wait 1.3");
        stops.push_back(View().WidgetContent->AnchoredPosition().x);
    }
    EXPECT_THAT(stops, ElementsAre(-632, View().GetMinContentPosition(), 0));
    EXPECT_TRUE(last->IsWasShowed());

    Do("press TopPanelView/Settings");
    EXPECT_FALSE(Driver().WaitUntil([] { return View().WidgetContent->AnchoredPosition().x != 0; }, 3));
}

// A carousel of one page stands as wide as the grid below it on a phone and on a wider window, whether its card is
// alone or shares the page with the narrow card of small widgets; a second page gives the cards back their own width.
TEST_F(GalleryTest, ACarouselOfOnePageFillsTheGridsWidth) {
    using enum CardViewType;
    Config().CardsOrder = {MiniWidgets, InAppCollections};
    for (const auto [width, height] : {std::pair{450, 974}, {750, 1000}}) {
        for (const bool mini : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << (mini ? " beside small widgets" : " alone"));
            Screen::SetWindowSize(width, height);
            Reenter();
            Do("wait 0.5");
            const auto add = [](CardViewType type, float cardWidth) {
                const Handle card(AddView<PlainCard>(*View().WidgetContent, type, cardWidth));
                View().AddTopScrollView(card);
                return card;
            };
            const auto small = mini ? add(MiniWidgets, 300) : nullptr;
            const auto card = add(InAppCollections, 900);
            Layout::Refresh(*View().WidgetContent->Parent());
            const Rect first = Card(Level(0))->Self().WorldRect();
            const Rect third = Card(Level(2))->Self().WorldRect();
            const Rect shown = card->Self().WorldRect();
            EXPECT_NEAR(shown.Max().x, third.Max().x, 1);
            EXPECT_NEAR((small ? small : card)->Self().WorldRect().Min.x, first.Min.x, 1);

            const auto second = add(InAppCollections, 900);
            if (mini) {
                EXPECT_LE(card->Self().Width(), 900);
            } else {
                EXPECT_EQ(card->Self().Width(), 900);
            }
            for (const auto& view : {small, card, second}) {
                if (view) View().RemoveTopScrollView(view);
            }
        }
    }
    Screen::SetWindowSize(450, 974);
}

TEST_F(GalleryTest, AFingerOnTheCarouselHoldsItsCardsWhereTheyAre) {
    StartCarousel(0.4f);
    const auto x = [] { return View().WidgetContent->AnchoredPosition().x; };
    const Vector2 card = View().GetWidgetByIndex(0)->Self().WorldRect().Center();
    constexpr int Finger = 3;

    // A press that rests on a card, as on its button, outlasts the wait before a move.
    Input::ReportFingerDown(Finger, card);
    Do("wait 3");
    EXPECT_EQ(x(), 0);
    Input::ReportFingerUp(Finger, card);
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() == -632; }, 2));

    // A press that meets a move on its way, even past its half, stops it there; once it lifts, the card that was
    // leaving, which the finger aimed at, comes back to the front.
    const float halfway = (-632 + View().GetMinContentPosition()) / 2;
    ASSERT_TRUE(Driver().WaitUntil([&] { return x() < halfway - 20; }, 2));
    Input::ReportFingerDown(Finger, card);
    Do("wait 0.1");
    const float stopped = x();
    Do("wait 2");
    EXPECT_EQ(x(), stopped);
    Input::ReportFingerUp(Finger, card);
    Do("wait 0.5");
    EXPECT_EQ(x(), -632);

    // A swipe back lets the row settle on a card; a press while it settles holds it there too, until it lifts.
    const Vector2 at = View().GetWidgetByIndex(1)->Self().WorldRect().Center();
    Input::ReportFingerDown(Finger, at);
    for (int step = 1; step <= 4; ++step) {
        Input::ReportFingerMove(Finger, at + Vector2{step * 40.f, 0});
        Do("wait 0.02");
    }
    Input::ReportFingerUp(Finger, at + Vector2{160, 0});
    Do("wait 0.02");
    const float settling = x();
    Input::ReportFingerDown(Finger, at);
    Do("wait 0.05");
    EXPECT_NE(x(), 0);
    EXPECT_EQ(x(), settling);
    Do("wait 1");
    EXPECT_EQ(x(), settling);
    Input::ReportFingerUp(Finger, at);
    Do("wait 0.5");
    EXPECT_THAT((std::vector{0.f, -632.f}), Contains(x()));
}

TEST_F(GalleryTest, TheCarouselWaitsOutAPopupAndEveryTapElsewhere) {
    StartCarousel(0.2f);
    const auto x = [] { return View().WidgetContent->AnchoredPosition().x; };

    // A popup of the gallery's chain, which the player reads while the cards behind it would slip by.
    const Promise<PopupShowResult> answer = Promise<PopupShowResult>::Pending();
    Get<PopupShower>().ShowOutOfTrigger(
        {.Position = WindowShowPosition::GalleryEntered, .Function = [=](WindowShowPosition) { return answer; }});
    ASSERT_TRUE(Get<PopupShower>().ShowingPopups);
    Do("wait 3");
    EXPECT_EQ(x(), 0);
    answer.Resolve(PopupShowResult::Continue);
    ASSERT_TRUE(Driver().WaitUntil([&] { return x() == -632; }, 2));

    // A tap beside the grid as the row comes to rest was aimed at none of its cards: the card that left stays away.
    const Vector2 grid{2, View().GalleryScrollRect->Self().WorldRect().Center().y};
    Input::ReportFingerDown(3, grid);
    Do("wait 0.1");
    Input::ReportFingerUp(3, grid);
    Do("wait 0.2");
    EXPECT_EQ(x(), -632);

    // A tap there a moment before the next move was due puts the move off by a whole wait.
    Do("wait 0.7");
    Input::ReportFingerDown(3, grid);
    Do("wait 0.1");
    Input::ReportFingerUp(3, grid);
    Do("wait 0.6");
    EXPECT_EQ(x(), -632);
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() != -632; }, 1));
}

// A lesson on the gallery, such as the first visit's, which waits for a tap on a picture: the cards stand still under
// it, and move on the usual wait after it has ended.
TEST_F(GalleryTest, TheCarouselWaitsOutALesson) {
    StartCarousel(0.2f);
    const auto x = [] { return View().WidgetContent->AnchoredPosition().x; };
    Get<TutorialController>().StartCustomActions();
    Do("wait 3");
    EXPECT_EQ(x(), 0);
    Get<TutorialController>().EndCustomActions();
    Do("wait 0.5");
    EXPECT_EQ(x(), 0) << "a whole wait after the lesson";
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() == -632; }, 2));
}

// A card that has just slid in takes no tap for a moment, so that a finger already on its way to the card that stood
// there opens neither, and that card comes back to the front; once the row has stood still a while, a tap opens the
// card under it.
TEST_F(GalleryTest, ACardThatHasJustSlidInTakesNoTapForAMoment) {
    StartCarousel(0.2f);
    const auto x = [] { return View().WidgetContent->AnchoredPosition().x; };
    ASSERT_TRUE(Driver().WaitUntil([&] { return x() == -632; }, 3));
    const Handle<PlainCard> card(dynamic_cast<PlainCard*>(View().GetWidgetByIndex(1).Get()));
    ASSERT_TRUE(card);
    const Vector2 middle = ScreenSpace::CenterOf(card->Self());
    Do("wait 0.2");
    Driver().Tap(middle);
    EXPECT_EQ(card->Opened, 0) << "a tap 0.2 s after the row came to rest";
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() == 0; }, 1)) << "the card that left comes back";
    ASSERT_TRUE(Driver().WaitUntil([&] { return x() == -632; }, 3));
    Do("wait 0.8");
    Driver().Tap(middle);
    EXPECT_EQ(card->Opened, 1) << "a tap 0.8 s after";
}

// A finger that was on its way to the card in front and lands as it starts to leave opens that card, since the row
// stops under the finger; one that lands where the next card has slid in opens nothing. Either way the card that was
// leaving comes back to the front.
TEST_F(GalleryTest, ATapDuringAMoveReachesOnlyTheCardThatWasInFront) {
    StartCarousel(0.4f);
    const auto x = [] { return View().WidgetContent->AnchoredPosition().x; };
    const auto card = [](int index) {
        return Handle<PlainCard>(dynamic_cast<PlainCard*>(View().GetWidgetByIndex(index).Get()));
    };
    const Handle<PlainCard> first = card(0);
    const Handle<PlainCard> second = card(1);
    ASSERT_TRUE(first && second);
    const Vector2 aimed = ScreenSpace::CenterOf(first->Self());

    ASSERT_TRUE(Driver().WaitUntil([&] { return x() < -40; }, 3));
    Driver().Tap(aimed);
    EXPECT_EQ(first->Opened, 1) << "a tap early in the move";
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() == 0; }, 1));

    ASSERT_TRUE(Driver().WaitUntil([&] { return x() < -450; }, 3));
    ASSERT_TRUE(ScreenSpace::Contains(second->Self(), aimed));
    Driver().Tap(aimed);
    EXPECT_EQ(second->Opened, 0) << "a tap late in the move, on the card sliding in";
    EXPECT_EQ(first->Opened, 1);
    EXPECT_TRUE(Driver().WaitUntil([&] { return x() == 0; }, 1));
}

TEST_F(GalleryTest, PremiumLevelsKeepTheRhythmOfTheirReveal) {
    PremiumLevelsHelper& premium = Get<PremiumLevelsHelper>();
    PremiumLevelsConfig& config = *Get<ConfigsProvider>().PremiumLevelsConfig;
    Config().Levels = {"a", "b", "c", "d", "e", "f"};
    Config().NewLevels = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    config.Enabled = true;
    config.PremiumStep = 3;
    config.LevelIdExclusions = {"c"};
    premium.AddPremiumEventLevel("a");
    const auto marked = [&] {
        premium.Refresh();
        std::string ids;
        for (const char id : std::string("abcdef012345678")) {
            if (premium.IsPremiumLevel({id})) ids += id;
        }
        return ids;
    };

    const struct {
        int Revealed;
        List<NewLevelRevealData> Reveals;
        const char* Premium;
    } cases[] = {{6, {{3, 3, 2}}, "af25"},
                 {9, {{3, 2, 1}, {2, -1, 1}, {4, 4, 1}}, "af18"},
                 {2, {{3, 1, 2}}, "af01"},
                 {12, {{6, 3, 1}}, "af8"}};
    for (const auto& history : cases) {
        Model().NewLevelHistory.LevelsRevealed = history.Revealed;
        Model().NewLevelHistory.RevealData = history.Reveals;
        EXPECT_EQ(marked(), history.Premium);
    }
    config.Enabled = false;
    EXPECT_EQ(marked(), "a");
}

// A priced card's gold shine turns for as long as it is shown, and nothing else of a still gallery is drawn anew for
// it; once the picture is won its card keeps still, and the gallery comes to rest.
TEST_F(GalleryTest, OnlyAPricedCardsShineKeepsAStillGalleryMoving) {
    Get<PremiumLevelsHelper>().AddPremiumEventLevel(Level(0));
    Reenter();
    Do("wait 1");
    const Handle<GalleryItemView> card = Card(Level(0));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->IsPremium());
    EXPECT_TRUE(card->IsShining());
    const Rect screen = ScreenSpace::RectOf(card->Self());
    const Vector2 corner = Screen::ToWindow(screen.Min);
    const Vector2 other = Screen::ToWindow(screen.Max());
    const Rect inWindow = Rect::Between(glm::min(corner, other), glm::max(corner, other));
    Driver().Photograph();
    EXPECT_FALSE(Driver().Rest()) << "the shine turns";
    EXPECT_TRUE(Driver().ChangesOnlyWithin({inWindow})) << "on its card alone";
    EXPECT_FALSE(Driver().ChangesOnlyWithin({})) << "with every frame";

    Model().CompletedLevels.Add(Level(0));
    Reenter();
    Do("wait 1");
    ASSERT_TRUE(Card(Level(0)));
    EXPECT_FALSE(Card(Level(0))->IsShining());
    // A countdown elsewhere may tick over in the frame after a picture, but not in two of them a frame apart.
    const auto rests = [this] {
        Driver().Photograph();
        return Driver().Rest();
    };
    EXPECT_TRUE(rests() || rests()) << "a won card keeps still";
}

// The rating is asked for on the way back to the gallery, once the win's reward has been claimed, and not over the
// win's card, whose Claim it would stand in the way of.
TEST_F(GalleryTest, TheRatingIsAskedInTheGalleryAfterTheWinIsClaimed) {
    Get<ConfigsProvider>().RateUsConfig->LevelsCompleted = {Model().NonRestartCompleteCount + 1};
    Config().PopupsOrder = {PopupViewType::RateUs};
    Config().GalleryPlayButtonLevelsCompleted = 0;
    Reenter();
    Do("wait 0.5");
    const auto shows = [this] { return Json(Do("screen")["windows"]).dump().find("RateUsView") != std::string::npos; };
    Do("press GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim");
    Do("wait 2");
    EXPECT_FALSE(shows()) << "the rating stands over the win's card";
    Do("press WinScreenButtonsView/Claim");
    Driver().WaitUntil(shows, 8);
    ASSERT_TRUE(shows()) << "the gallery asks for the rating";
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

}  // namespace
}  // namespace Code
