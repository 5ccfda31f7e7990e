#include "drive/patient_player.h"

#include <algorithm>

#include "drive/arguments.h"
#include "drive/board_player.h"
#include "drive/lines_player.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspector.h"
#include "events/lines/lines_event_progress.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_row_tutor_view.h"
#include "platform/ads/local_ads.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_view.h"
#include "states/game/game_state_machine.h"
#include "states/level/merge_state_machine.h"
#include "states/lines/lines_game_state.h"
#include "states/lines/lines_gameplay_state.h"
#include "states/lines/lines_state_machine.h"
#include "ui/popups/popup_shower.h"
#include "views/level/lose/energy_restore_view.h"

namespace Code {
class GameplayState;
class MainGameState;
class MetaGameState;
}  // namespace Code

namespace Drive {
namespace {

using namespace Code;
using Inspector::ButtonInfo;

constexpr double Patience = 120;
constexpr double GlanceSeconds = 0.25;
/// How long a player looks at a lesson's note before tapping it away.
constexpr double ReadSeconds = 1;
/// How long the menu must stay quiet before no more popups are expected.
constexpr double SettleSeconds = 1.5;
/// How far a list of won levels is scrolled in search of one still to play.
constexpr int MostListScrolls = 6;

/// The free ways through a popup, a tutorial's text, a win or a loss, best first.
const std::initializer_list<std::string_view> WaysOn = {"Accept",        "Claim",      "Collect", "Ok",       "Close",
                                                        "Later",         "Leave",      "Skip",    "Continue", "Next",
                                                        "TapToContinue", "Background", "Back",    "Restart",  "GiveUp"};

/// Questions that some screens ask in place of closing, and that leave the tabs in reach.
constexpr std::string_view LeaveQuestion = "/Leave";

/// The cards that start their level for nothing but a video at most: one still to play, and one that a video opens.
const std::initializer_list<std::string_view> FreeCards = {"LevelCard", "PremiumCard"};

template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

template <class State>
bool GameIsIn() {
    return Container::Current() && Get<GameStateMachine>().IsIn<State>();
}

bool IsPlayingLines() {
    return GameIsIn<LinesGameState>() && Get<LinesStateMachine>().IsIn<LinesGameplayState>() && LinesPlayer::HasBoard();
}

bool IsPlaying() {
    return (GameIsIn<MainGameState>() && Get<MergeStateMachine>().IsIn<GameplayState>()) || IsPlayingLines();
}

bool IsGuided() {
    return (GameIsIn<MainGameState>() || GameIsIn<MetaGameState>()) && Get<TutorialController>().HasActiveSteps();
}

/// A story counts as one level.
int CountWins() {
    if (!Container::Current() || !Get<PlayerDataController>().HasModel()) return -1;
    const PlayerModel& model = Get<PlayerDataController>().Model();
    int lines = 0;
    for (const Ref<LinesEventProgress>& event : model.LinesEventsProgress.Values()) {
        if (event) lines += event->CompletedLevels.Count();
    }
    return model.TotalCompleteCount + model.NewStartTutorsCompleted + lines;
}

bool IsMenuQuiet(const std::vector<ButtonInfo>& buttons) {
    if (!GameIsIn<MetaGameState>() || IsGuided()) return false;
    if (Get<PopupShower>().ShowingPopups || MetaGameInputBlocker::IsInputBlocked()) return false;
    if (std::ranges::any_of(buttons, [](const ButtonInfo& button) { return button.Name.ends_with(LeaveQuestion); }))
        return false;
    return std::ranges::any_of(buttons, [](const ButtonInfo& button) {
        return button.Name.starts_with("TabMainButton/") || button.Name.starts_with("BottomPanelView/");
    });
}

/// What the picture of the card whose price a touch at that point reaches costs; none where it reaches no price.
std::optional<int> PriceAt(Vector2 point) {
    for (Handle<Node> node = EventSystem::PressTargetAt(point); node; node = node->Parent()) {
        const Handle<GalleryItemView> card = node->Get<GalleryItemView>();
        if (!card) continue;
        const Ref<Coins> price = card->CoinsPrice();
        return price ? std::optional<int>(price->Amount()) : std::nullopt;
    }
    return std::nullopt;
}

std::string DescribeSituation(const std::vector<ButtonInfo>& buttons) {
    std::string situation = Format("{0} wins", CountWins());
    situation += " in " + Get<GameStateMachine>().ActiveStateName();
    if (GameIsIn<MainGameState>() && Get<LevelContext>().hasLevelProgress()) {
        const LevelContext& level = Get<LevelContext>();
        situation += Format(", {0} with {1} cells open, in {2}", level.LevelId(),
                            level.LevelProgress()->OpenedCells.Count(), Get<MergeStateMachine>().ActiveStateName());
    }
    situation += "; buttons:";
    for (const ButtonInfo& button : buttons) situation += " " + button.Name;
    return situation;
}

}  // namespace

void PatientPlayer::Advance(int levels) {
    // The gallery still shows the levels that the record now counts as won, and would offer them again and again.
    if (_driver.IsRecordPrepared) throw CommandError("the record was prepared for the next launch: quit and launch");
    if (!_driver.WaitUntil([] { return CountWins() >= 0; }, Patience)) throw CommandError("the save never loaded");
    _winsWanted = CountWins() + levels;
    while (!HasArrived()) {
        CheckProgress();
        Act();
    }
}

bool PatientPlayer::HasWonEnough() const {
    return CountWins() >= _winsWanted;
}

bool PatientPlayer::HasArrived() {
    if (!HasWonEnough()) return false;
    if (IsPlayingLines()) return false;
    if (IsPlaying()) return Get<LevelUtilsProvider>().LevelIsTutorialAndNotCompleted(Get<LevelContext>().LevelId());

    for (double waited = 0; waited < SettleSeconds; waited += GlanceSeconds) {
        if (!IsMenuQuiet(Buttons())) return false;
        _driver.Wait(GlanceSeconds);
    }
    return IsMenuQuiet(Buttons());
}

void PatientPlayer::Act() {
    if (IsPlaying()) _hasFollowedPlay = _playLedToNothingFree = false;
    const bool hasActed =
        IsMenuQuiet(Buttons()) ? StartLevel() : WatchAd() || FollowTutorial() || WaitForHearts() || GoOn() || Play();
    if (!hasActed) _driver.Wait(GlanceSeconds);
}

// Once the gallery has no level left, its play button opens an event whose levels are played from its own window (a
// keys event's next ones behind a lock that the keys won open), or a set whose levels still to play may lie further
// down its page. An event's pictures still to play may all cost coins while the gallery holds levels that were started
// and left, which its play button passes over: once that button has led to nothing free, the player plays a card in
// sight, and pays for a picture when no free one is.
bool PatientPlayer::StartLevel() {
    if (HasWonEnough()) return false;
    if (_playLedToNothingFree && (Press(FreeCards) || BuyPicture())) {
        _listScrolls = 0;
        return true;
    }
    if (const std::string_view pressed =
            PressFirst({"LinesEventMainView/Play", "TravelEventMainView/Play", "CommonEventProgressionView/PlayLevel",
                        "GalleryView/Play", "LevelCard", "PremiumCard", "CommonKeyLockedView/Unlock",
                        "CommonKeyChestView/Unlock"});
        !pressed.empty()) {
        _hasFollowedPlay |= pressed == "GalleryView/Play";
        _listScrolls = 0;
        return true;
    }
    // A story that was bought and not finished says so on its button; the others show their price.
    const std::string play = Localization::Translate("stories.play"),
                      goOn = Localization::Translate("stories.continue");
    for (const ButtonInfo& button : Buttons()) {
        if (button.Name != "StoriesViewItem/Action" || (button.Text != play && button.Text != goOn)) continue;
        _driver.Tap(button.Position);
        _driver.Wait(GlanceSeconds);
        return true;
    }
    if (ScrollList()) return true;
    _listScrolls = 0;
    _playLedToNothingFree = _hasFollowedPlay;
    return Press({"TabMainButton/Gallery"});
}

// A list that shows won levels may hold one still to play further down.
bool PatientPlayer::ScrollList() {
    const bool showsWonLevels =
        std::ranges::any_of(Buttons(), [](const ButtonInfo& button) { return button.Name.ends_with("/WonCard"); });
    if (!showsWonLevels || _listScrolls >= MostListScrolls) return false;
    ++_listScrolls;
    // Up the screen, whose points count from its foot.
    const Vector2 middle = Screen::Size() / 2.0f;
    _driver.Drag(middle - Vector2(0, Screen::Size().y / 4), middle + Vector2(0, Screen::Size().y / 4));
    _driver.Wait(GlanceSeconds);
    return true;
}

// The foremost priced picture whose price the player has: a tap on its price buys it and starts its level.
bool PatientPlayer::BuyPicture() {
    const int coins = Get<PlayerDataController>().Model().Coins;
    const std::vector<ButtonInfo>& buttons = Buttons();
    const auto affordable = std::find_if(buttons.rbegin(), buttons.rend(), [coins](const ButtonInfo& button) {
        if (button.Name != "PremiumPricedEventPanelView/Price") return false;
        const std::optional<int> price = PriceAt(button.Position);
        return price && *price <= coins;
    });
    if (affordable == buttons.rend()) return false;
    _driver.Tap(affordable->Position);
    _driver.Wait(GlanceSeconds);
    return true;
}

// An ad in front runs to its own end: closed early, the one a locked picture asks for unlocks nothing, and the card
// would only start it again.
bool PatientPlayer::WatchAd() {
    if (!Platform::LocalAds::Fullscreen()) return false;
    _driver.Wait(GlanceSeconds);
    return true;
}

bool PatientPlayer::GoOn() {
    return (HasWonEnough() && Press({"Home"})) || PassPopup();
}

// Out of hearts, the player takes the free refill while there is one, and otherwise puts the device away until the
// next heart is back; the window's close is then the way on. The refills take presses a moment after the window's
// close does, so that a tap meant for what stood there never spends one: the player reads the window until they do.
bool PatientPlayer::WaitForHearts() {
    const std::vector<ButtonInfo>& buttons = Buttons();
    const bool isOpen = std::ranges::any_of(buttons, [](const ButtonInfo& button) {
        return button.Name.starts_with("EnergyRestoreView/") || button.Name.starts_with("EnergyRestoreItemView/");
    });
    if (!isOpen) return false;
    const EnergyController& hearts = Get<EnergyController>();
    if (hearts.IsEnoughEnergy()) return false;
    const auto price = std::ranges::find(buttons, std::string_view("EnergyRestoreItemView/Price"), &ButtonInfo::Name);
    if (price == buttons.end()) {
        _driver.Wait(GlanceSeconds);
        return true;
    }
    if (price->Text == Localization::Translate(EnergyRestoreView::FreeTerm))
        return Press({"EnergyRestoreItemView/Price"});
    _driver.Skip(hearts.GetEnergyRestoreTimeRemaining());
    _driver.Wait(1);
    return true;
}

bool PatientPlayer::PassPopup() {
    return WatchAd() || Press(WaysOn);
}

bool PatientPlayer::Play() {
    if (!IsPlaying()) return false;
    // The patient player uses no booster, so one that has been armed is put away first.
    if (!IsGuided() && Press({"BoostersView/Cancel"})) return true;
    // A bomb on the board holds the way out until it has gone off: when the way out did nothing, the player makes a
    // move before trying it again.
    if (HasWonEnough() && !IsGuided() && !std::exchange(_hasTriedExit, true) && Press({"GameplayBarsView/Exit"}))
        return true;
    _hasTriedExit = false;
    if (IsPlayingLines()) return LinesPlayer(_driver).Solve(MovesPerLook) > 0;
    return BoardPlayer(_driver).Solve(MovesPerLook) > 0;
}

bool PatientPlayer::FollowTutorial() {
    if (!IsGuided() || Get<InputContext>().hasTutorialAllowedArrow()) return false;
    return Press({"TutorialBoosterView/Claim", "Target", "Choice"}) || CloseNote() || CloseLessonWindow();
}

// A window that a lesson shows stands behind the lesson's cover, which takes the tap that closes it: the player reads
// it and taps, where its OK is.
bool PatientPlayer::CloseLessonWindow() {
    const auto window = Node::World().GetInChildren<GalleryRowTutorView>();
    if (!window || !window->Self().ActiveInHierarchy()) return false;
    _driver.Wait(ReadSeconds);
    return Press({"TutorialView/Blocker"});
}

// As a player closes a note: with one tap, once it has been read under its "Tap to continue". A note without the
// prompt closes by itself, and a tap on it would only be answered.
bool PatientPlayer::CloseNote() {
    const Handle<TutorialView> overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
    if (!overlay || !overlay->PromptAsks()) return false;
    _driver.Wait(ReadSeconds);
    return Press({"TutorialView/Blocker"});
}

bool PatientPlayer::Press(std::initializer_list<std::string_view> names) {
    return !PressFirst(names).empty();
}

std::string_view PatientPlayer::PressFirst(std::initializer_list<std::string_view> names) {
    const std::vector<ButtonInfo> buttons = Buttons();
    for (const std::string_view name : names) {
        const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [name](const ButtonInfo& button) {
            return button.Name == name || button.Name.ends_with("/" + std::string(name));
        });
        if (found == buttons.rend()) continue;
        _driver.Tap(found->Position);
        _driver.Wait(GlanceSeconds);
        return name;
    }
    return {};
}

// Finding what a touch reaches is the dearest look at the screen, and nothing moves until frames run.
const std::vector<ButtonInfo>& PatientPlayer::Buttons() {
    if (_buttonsFrame != Time::FrameCount()) {
        _buttons = Inspector::ReachableButtons();
        _buttonsFrame = Time::FrameCount();
    }
    return _buttons;
}

/// Going round in circles counts as standing still.
void PatientPlayer::CheckProgress() {
    const std::string situation = DescribeSituation(Buttons());
    if (_situationsSeen.insert(std::hash<std::string>{}(situation)).second) _lastNewsTime = Time::UnscaledNow();
    if (Time::UnscaledNow() - _lastNewsTime > Patience) throw CommandError("stuck at " + situation);
}

}  // namespace Drive
