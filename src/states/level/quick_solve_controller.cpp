/*
 * Watches the board during play and shows a button that finishes the level once few enough cells
 * are left. Each tick checks eligibility, builds the level's data on first need, then tests the
 * board and the scripted conditions to decide between Show and Hide. Show loads its template
 * asynchronously, so the showing flag, not the button handle, tells whether the button is wanted.
 * A click enters the win state. Start has to run before each level, since it clears the click
 * latch and the cached data.
 */
#include "states/level/quick_solve_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/quick_solve_config.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/game_variables.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_utils_provider.h"
#include "scripted/condition.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/scriptable_events_factory.h"
#include "states/level/win/level_end_state.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/quick_solve_button_view.h"

namespace Code {

REGISTER_SERVICE(QuickSolveController, IQuickSolveForecast);

namespace {

constexpr float RecycleDelay = 0.4f;

// Counts arrow cells that are unlocked and placed on the grid, leaving out those already marked
// for cleanup.
int CountOpenedArrows(LevelImageContext& cells) {
    using Has = LevelImageMatcher;
    const auto opened = Has::AllOf(Has::UnlockedArrow, Has::ArrowDirection, Has::DataArrow, Has::GridPosition);
    return cells.GetGroup(opened.NoneOf(Has::Cleanup)).Count();
}

}  // namespace

void QuickSolveController::Start() {
    _dataInitialized = false;
    _isClicked = false;
}

void QuickSolveController::Tick() {
    // Hide may run on every frame: once the button has been released there is nothing left to
    // slide out.
    if (!IsLevelEligible()) return Hide();
    if (!_dataInitialized) InitializeData();
    if (!IsPerfectComboConditionsMet(CountOpenedArrows(_cells))) return Hide();
    if (!_isShowing) Show();
}

void QuickSolveController::Stop() {
    _dataInitialized = false;
    // Recycles the button at once, without the slide-out that Hide plays.
    ObjectPool::Recycle(ReleaseButton());
}

/// Quick solve leads to the win screen, which a story has only after its last stage.
bool QuickSolveController::IsLevelEligible() const {
    // Only the last index passes: with a StoryLength of 3, stages 0 and 1 are early and stage 2 is
    // not.
    const bool isEarlyStoryStage = _level.hasStory() && _level.story().Index < LevelUtilsProvider::StoryLength - 1;
    return _configs.QuickSolveConfig->IsEnabled && !_level.isEasterEggs() && !isEarlyStoryStage;
}

// Depends on the loaded level's id, and so runs on the first eligible tick rather than in Start.
// Clearing the list first keeps the conditions of the previous level from piling up.
void QuickSolveController::InitializeData() {
    _difficultyIndex = DataUtils::GetLevelDifficultyIndex(_level.LevelId(), *_configs.GameDifficultyConfig);
    _comboConditions.Clear();
    for (const auto& condition : _configs.QuickSolveConfig->Conditions) {
        _comboConditions.Add(_scriptedFactory.Create(condition));
    }
    _dataInitialized = true;
}

bool QuickSolveController::IsPerfectComboConditionsMet(int unlocked) const {
    return IsNearlyDone(unlocked) && EcsUtils::CanStartLevelFinish(_level, _input, _cells) &&
           ScriptableEventsExtensions::CheckConditions(_comboConditions);
}

bool QuickSolveController::IsNearlyDone(int unlocked) const {
    const QuickSolveConfig& config = *_configs.QuickSolveConfig;
    const int cellCount = _level.LevelData()->CellIndices.Count();
    const int left = cellCount - unlocked;
    // Both tile bounds are exclusive, while the percentage is inclusive and compared without
    // division, so nothing is rounded. With 100 cells, 92 opened and a limit of 10 percent, 8 are
    // left and 800 <= 1000 holds; 11 left would give 1100 and fail.
    return left > config.MinTilesLeft && left < config.MaxTilesLeft &&
           left * 100 <= config.TilesLeftPercent * cellCount && !config.ExcludeDifficulties.Contains(_difficultyIndex);
}

// Counts the flown arrows as if they were already opened. It leaves out the CanStartLevelFinish
// check that Tick makes, and answers false until a tick has built the level's data.
bool QuickSolveController::ComesUpAfter(int flown) const {
    return _dataInitialized && IsLevelEligible() && IsNearlyDone(CountOpenedArrows(_cells) + flown) &&
           ScriptableEventsExtensions::CheckConditions(_comboConditions);
}

Promise<> QuickSolveController::Show() {
    // Set before the load is awaited, so the following ticks do not start a second one.
    _isShowing = true;
    const auto buttonTemplate = co_await _assets.LoadTemplate<QuickSolveButtonView>();
    const auto boosterBar = _scene.TryGetObject<BoostersView>();
    // Things may have changed during the load: Hide or Stop may have withdrawn the offer, or
    // another Show may have spawned the button already.
    if (!_isShowing || _buttonView || !boosterBar) co_return;

    _buttonView = ObjectPool::CreatePoolAndSpawn(buttonTemplate, boosterBar->SideLane);
    _buttonView->OnClick.Connect(this, &QuickSolveController::OnButtonClick);
    _buttonView->SlideIn(_configs.QuickSolveConfig->ButtonTerm);
}

void QuickSolveController::Hide() {
    if (const Handle<QuickSolveButtonView> button = ReleaseButton()) {
        button->SlideOut();
        // The delay leaves the button in place while it slides out, before the pool takes it back.
        ObjectPool::Recycle(button, RecycleDelay);
    }
}

Handle<QuickSolveButtonView> QuickSolveController::ReleaseButton() {
    // Clearing the flag also makes a Show that is still loading give up when it resumes.
    _isShowing = false;
    if (_buttonView) _buttonView->OnClick.Disconnect(this);
    return std::exchange(_buttonView, nullptr);
}

void QuickSolveController::OnButtonClick() {
    // The board is checked again because it may have changed since the tick that showed the
    // button. The latch then holds until the next Start, so the level is finished only once.
    if (_isClicked || !EcsUtils::CanStartLevelFinish(_level, _input, _cells)) return;
    _isClicked = true;
    _variables.QuickSolveUsed = true;
    _machine.Enter<LevelEndState>(LevelEndPayload{});
    Hide();
}

}  // namespace Code
