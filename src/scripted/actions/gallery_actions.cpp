#include <algorithm>
#include <functional>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "engine/ui/screen_space.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/level_progress_payload.h"
#include "levels/level_utils_provider.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_row_tutor_view.h"
#include "meta/gallery/gallery_rows_utils.h"
#include "meta/gallery/gallery_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "meta/gallery/row_data.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "scripted/tutorials/tutorial_button.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code::Scripted {

struct ScrollToGalleryLevel : LoggedActionData {
    std::string LevelID;
    RECORD(LevelID);
};

class ScrollToGalleryLevelAction : public TutorialAction<ScrollToGalleryLevel> {
    Promise<> Execute() override {
        co_await _gallery.ScrollToGalleryLevel(Data.LevelID);
        SeatNotesOnRows();
    }

    // The lesson's notes hang from the gap beside the row of the level's card, or stand on the gaps between the rows
    // of cards that show whole, or over the top row's upper part, rather than over most of a row, and never on the
    // event cards; the level's card stays in sight, and the hand pointing at it keeps off them.
    void SeatNotesOnRows() {
        const auto gallery = _scene.TryGetObject<GalleryView>();
        const Handle<GalleryItemView> card = _gallery.CardAt(Data.LevelID);
        if (!gallery || !card || !Overlay()) return;
        const Rect shown = ScreenSpace::RectOf(*gallery->ScrollRectTransform);
        float ceiling = shown.Max().y;
        if (gallery->WidgetContent && gallery->WidgetContent->ActiveInHierarchy()) {
            ceiling = std::min(ceiling, ScreenSpace::RectOf(*gallery->WidgetContent).Min.y);
        }
        float floor = shown.Min.y;
        // The tabs' height is given in the overlay's units.
        if (const auto tabs = _scene.TryGetObject<BottomPanelView>(); tabs && tabs->Self().ActiveInHierarchy()) {
            floor = std::max(floor, tabs->GetBottomHeight() / Overlay()->FromScreen({1, 1}).y);
        }
        List<Rect> rows;
        for (const RowData& row : _gallery.Rows()) {
            std::optional<Rect> band;
            for (const Handle<GalleryItemView>& item : row.Views) {
                if (!item || !item->Self().ActiveInHierarchy()) continue;
                const Rect at = ScreenSpace::RectOf(item->Self());
                band = band ? Rect::Between(glm::min(band->Min, at.Min), glm::max(band->Max(), at.Max())) : at;
            }
            if (band && band->Min.y >= floor && band->Max().y <= ceiling) rows.Add(*band);
        }
        if (rows.IsEmpty()) return;
        std::ranges::sort(rows, std::greater{}, [](const Rect& row) { return row.Max().y; });
        List<float> gaps;
        for (int i = 1; i < rows.Count(); ++i) gaps.Add((rows[i - 1].Min.y + rows[i].Max().y) / 2);
        Overlay()->SeatNotes(std::move(gaps), ceiling, floor, ScreenSpace::RectOf(card->Self()));
    }

    GalleryViewHelper& _gallery = Inject();
};
REGISTER_SCRIPTED_KIND(ScrollToGalleryLevelAction);

struct TapOnGalleryItem : LoggedActionData {
    /// The hand points at this one.
    std::string Level;
    /// Every level that is not completed may be tapped.
    bool AllowAnyLevelClick = false;
    bool IgnoreTutorialLevels = false;
    RECORD(Level, AllowAnyLevelClick, IgnoreTutorialLevels);
};

class TapOnGalleryItemAction : public WaitingAction<TapOnGalleryItem> {
    void Begin() override {
        for (const RowData& row : _gallery.Rows()) {
            for (const Handle<GalleryItemView>& item : row.Views) {
                if (item && item->LevelData) Offer(*item);
            }
        }
        if (_proxies.IsEmpty()) return Finish();
        Follow();
        if (!_target) return;
        _hand.AnimateHandTap(Hand());
    }

    void Offer(const GalleryItemView& item) {
        LevelProgressPayload level;
        level.LevelType = LevelType::Main;
        level.LevelId = item.LevelData->id;
        const bool isTarget = level.LevelId == Data.Level;
        if (_levels.IsLevelCompleted(level) || !(isTarget || Data.AllowAnyLevelClick)) return;

        const auto proxy = _proxies.Add(Overlay()->SpawnProxy(item.Button));
        proxy->OnClick.Connect(_run, [this] { Finish(); });
        if (isTarget) {
            _target = proxy;
        } else {
            proxy->Self().Name = "Choice";
        }
    }

    // The window may be resized meanwhile. A picture that the gallery has scrolled under the tabs at the screen's foot
    // takes taps only on its part above them, so that a tap on a tab is not taken for a choice.
    void Follow() override {
        const auto tabs = _scene.TryGetObject<BottomPanelView>();
        const float floor = tabs && tabs->Self().ActiveInHierarchy() ? tabs->GetBottomHeight() : 0;
        for (const Handle<TutorialButton>& proxy : _proxies) {
            const auto card = proxy->TargetButton();
            if (!card) continue;
            const Rect area = TutorialView::AreaOf(card->Self());
            const float bottom = std::max(area.Min.y, floor);
            const float top = std::max(area.Max().y, bottom);
            proxy->SetClickableArea({{area.Min.x, bottom}, {area.Size.x, top - bottom}});
        }
        if (_target) _hand.HandPixelPos = _target->Self().AnchoredPosition();
    }

    void CleanUp() override {
        _target = nullptr;
        for (const Handle<TutorialButton>& proxy : std::exchange(_proxies, {})) TutorialView::RecycleProxy(proxy);
    }

    GalleryViewHelper& _gallery = Inject();
    LevelUtilsProvider& _levels = Inject();
    List<Handle<TutorialButton>> _proxies;
    Handle<TutorialButton> _target;
};
REGISTER_SCRIPTED_KIND(TapOnGalleryItemAction);

struct ShowRowRemoveWindow : IScriptableActionData {
    /// Otherwise the step goes on, and the window stays until its own button is pressed.
    bool WaitForClick = true;
    RECORD(WaitForClick);
};

class ShowRowRemoveWindowAction : public TutorialAction<ShowRowRemoveWindow> {
    Promise<> Execute() override {
        const Promise<> promise = _promise = Promise<>::Pending();
        _gallery.ShowFinishedRow();
        ShowWindow().Catch(this, [promise](const Error& error) {
            Log::Exception(error);
            promise.Resolve();
        });
        return promise;
    }

    Promise<> ShowWindow() {
        const auto original = co_await _assets.LoadTemplate<GalleryRowTutorView>();
        // Shown once in a player's life: the window is destroyed as it closes, rather than kept in a pool.
        _window = ObjectPool::Spawn(original, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
        _playerData.Model().HasSeenGalleryRowWindow = true;
        _playerData.Save();
        co_await _window->Present(_assets, _configs, _calendar, GalleryRowsUtils::RowsEnabled(_playerData, _configs));

        // The back key closes the window as a tap does; the menu under the tutorial leaves the key alone.
        _backKey.OnBack.Connect(_window->CurrentUse(), [this] { Dispose(); });
        if (Data.WaitForClick && Overlay()) {
            // The step waits for the player's tap on the overlay, which stands in front of the window: a tap anywhere
            // closes it, on its OK as beside it. Taps during the show did not count.
            _blocker = Overlay()->BlockerButton;
            _blocker->OnClick.Connect(_window->CurrentUse(), [this] { Dispose(); });
        } else {
            _window->OnOkClick.Connect(_window->CurrentUse(), [this] { Dispose(); });
            _promise.Resolve();
        }
    }

    void Dispose() override {
        if (const Handle<Button> blocker = std::exchange(_blocker, nullptr); blocker && _window)
            blocker->OnClick.Disconnect(_window->CurrentUse());
        if (!_promise) return;
        const auto window = std::exchange(_window, nullptr);
        (window ? window->Dismiss() : Promise<>::Resolved()).Forward(std::exchange(_promise, {}));
    }

    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    ExitViewMediator& _backKey = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    GalleryViewHelper& _gallery = Inject();
    Promise<> _promise;
    Handle<GalleryRowTutorView> _window;
    /// The overlay's blocker, while its tap is awaited.
    Handle<Button> _blocker;
};
REGISTER_SCRIPTED_KIND(ShowRowRemoveWindowAction);

}  // namespace Code::Scripted
