/*
 * Builds a window with a looping miniature of the gallery: the upper row of icons flies into a tab
 * of a small bar, the lower row moves up, and the flown icons come back beneath it. Build makes
 * the fixed nodes, Present fills and places the icons and starts the loop once the window has
 * shown, and Dismiss stops it before recycling. A completed pass swaps the two row lists, so the
 * same icons serve the next one.
 */
#include "meta/gallery/gallery_row_tutor_view.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/gallery/gallery_item_utils.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr int Columns = 3;
constexpr float RestingScale = 0.72f;
constexpr float RestingX = 250;
constexpr float GatheredX = 86;
constexpr float TopRowY = -40;
constexpr float SecondRowY = -290;
// Also sets the clip's height: an icon hangs from its top edge, so at this depth it lies just
// below the visible area.
constexpr float WaitingY = -558;
constexpr float BarHeight = 160;
/// The plate under the open tab of the menu's own bar.
constexpr Color TargetPlate = Color::Hex(0xE2E8FF);

// Present doesn't await this, so pictures arrive one by one. The icon is passed by handle, so a
// late picture still reaches its own icon after the rows have swapped.
Promise<> ShowLevel(AssetProvider& assets, ConfigsProvider& configs, Handle<GalleryItemView> icon, std::string id) {
    icon->ToggleLoading(true);
    icon->SetMaterialsState(LevelState::Completed);
    const Ref<LevelData> level = co_await assets.Load<LevelData>(id).While(icon->CurrentUse());
    icon->ToggleLoading(false);
    icon->SetLevelSprite(level->MainSprite);
    icon->SetDifficulty(DataUtils::GetLevelDifficulty(*level, configs));
    GalleryItemUtils::UpdateSize(*level, icon);
}

}  // namespace

REGISTER_TEMPLATE(GalleryRowTutorView);

void GalleryRowTutorView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "gallery_rows.title");

    // 558 + 160 + 16 = 734 high. The bar's top is 14 + 148 = 162 from the foot, which leaves 14
    // below the clip's edge at 176.
    const auto stage = Kit::Group(popup, "Stage").Size(820, -WaitingY + BarHeight + 16);
    _stage = stage;
    Kit::Rounded(stage, Theme::Ground);
    _rowParentRect = Kit::Clip(stage).Height(-WaitingY).Top();
    BuildMiniatureBar(stage);
    for (Row* row : {&_row1Items, &_row2Items}) {
        while (row->Count() < Columns) row->Add(Kit::View<GalleryItemView>(_rowParentRect));
    }

    const auto texts = Kit::Column(popup, 8);
    Kit::Text(texts, "gallery_rows.description_title", Theme::Heading.Sized(58));
    _description = Kit::Paragraph(texts, "gallery_rows.description");
    _button = Kit::TextButton(popup, "Ok", "common.ok");
}

/// The menu's bar in small: its pictures alone, as captions that small could not be read, the calendar's page with
/// today on it, and the works tab on the plate of an open tab, where the row goes.
void GalleryRowTutorView::BuildMiniatureBar(Kit::Box stage) {
    const auto bar = Kit::Group(stage, "Bar").Height(BarHeight - 12).FillWidth(14).Bottom(14);
    Kit::Rounded(bar, Theme::White, 40);
    // Five tabs 156 apart run from -312 to 312, centred on the bar.
    float x = -312;
    const auto tab = [&](Kit::Picture picture, bool isTarget = false) {
        const auto box = Kit::Group(bar, "Tab").Size(148, 130).At(std::exchange(x, x + 156), 0);
        if (isTarget) Kit::Rounded(box, TargetPlate, 36).Fill(6);
        return Kit::Icon(box, std::move(picture), TabMainButton::IconSide);
    };
    tab("emoji/framed-picture");
    _calendarPage = tab("ui/calendar_page")->Self();
    tab("emoji/books");
    _worksRect = tab("emoji/artist-palette", true)->Self();
    tab("emoji/trophy");
}

void GalleryRowTutorView::Awake() {
    _button->OnClick.Connect(this, OnOkClick);
    Disable();
}

Promise<> GalleryRowTutorView::Present(AssetProvider& assets, ConfigsProvider& configs,
                                       const CalendarLevelsProvider& calendar, bool tidying) {
    Enable();
    _date.Show(*_calendarPage, calendar.GetDailyMonthTerm(), calendar.NowDate().Day());
    // Before the player has switched tidying on, the window tells where the switch is rather than what it does.
    _description->SetTerm(tidying ? "gallery_rows.description" : "gallery_rows.description_switch");
    // The rows are placed before the window shows, while the motion waits until it has.
    Setup();
    const GalleryRowsConfig& config = *configs.GalleryRowsConfig;
    for (int i = 0; i < Columns; ++i) {
        if (config.Row1Levels.HasIndex(i)) ShowLevel(assets, configs, _row1Items[i], config.Row1Levels[i]);
        if (config.Row2Levels.HasIndex(i)) ShowLevel(assets, configs, _row2Items[i], config.Row2Levels[i]);
    }
    co_await Show().While(CurrentUse());
    PlayAnimation();
}

Promise<> GalleryRowTutorView::Dismiss() {
    co_await Hide().While(CurrentUse());
    // The loop plays on while the window hides, and must end before the icons go back with it.
    StopAnimation();
    ObjectPool::Recycle(this);
}

void GalleryRowTutorView::Setup() {
    for (int i = 0; i < Columns; ++i) {
        Rest(_row1Items[i]->Self(), i, TopRowY);
        Rest(_row2Items[i]->Self(), i, SecondRowY);
        _row1Items[i]->Button->SetEnabled(false);
        _row2Items[i]->Button->SetEnabled(false);
    }
}

void GalleryRowTutorView::Rest(Node& icon, int column, float y) const {
    icon.SetParent(_rowParentRect);
    // Columns 0, 1 and 2 land at -250, 0 and 250.
    icon.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({(column - 1) * RestingX, y});
    icon.SetLocalScale(RestingScale).SetLocalRotation(0);
}

void GalleryRowTutorView::PlayAnimation() {
    _sequence.Kill();
    _sequence = Tweens::Sequence(this).InsertCallback(1, [this] {
        // From here the icons leave the clip, which would cut them off on their way to the bar.
        for (const auto& icon : _row1Items) icon->Self().SetParent(_stage, Keep::World);
    });
    for (int column = 0; column < Columns; ++column) {
        const Handle<Node> leaving = _row1Items[column]->Self();
        _sequence.Insert(0, Tweens::AnchorMoveX(leaving, (column - 1) * GatheredX, 1));
        // The right column leaves first, at 1.0, and the left last, at 1.4, landing at 2.4 just as
        // the rise begins.
        InsertFlight(leaving, column, 1.4f - 0.2f * column);

        const auto rise = [leaving](float y) { leaving->SetAnchoredY(y); };
        // The start height is given outright, since the icon still stands in the top row while the
        // sequence is being built.
        _sequence.Insert(2.4f, Tweens::Value(leaving, WaitingY, SecondRowY, 1, rise))
            .Join(Tweens::AnchorMoveY(_row2Items[column]->Self(), TopRowY, 1));
    }
    _sequence.OnComplete(this, [this] {
        // Setup puts the swapped rows exactly where the tweens left them, so the loop restarts
        // without a jump.
        std::swap(_row1Items, _row2Items);
        Setup();
        PlayAnimation();
    });
}

void GalleryRowTutorView::InsertFlight(Handle<Node> icon, int column, float start) {
    // The target is in the stage's space, so the local move relies on the icon already being the
    // stage's child.
    const Vector2 target = _stage->InverseTransformPoint(_worksRect->Position());
    // Once shrunk, the icon returns to the clip at full resting size, hidden below its edge until
    // it rises.
    const Tween shrinking = Tweens::Scale(icon, 0.1f, 1).OnComplete(this, [=, this] { Rest(*icon, column, WaitingY); });
    _sequence.Insert(start, Tweens::Rotate(icon, -45, 1)).Join(Tweens::LocalMove(icon, target, 1)).Join(shrinking);
}

}  // namespace Code
