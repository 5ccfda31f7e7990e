/*
 * Builds the card of levels to play next. The panel spawns items from a pool into a row, the
 * caller fills each one and has Rebuild lay the row out, and a tapped item raises its own OnClick
 * with itself, so that the listener can read the level from it. As items are reused, their setters
 * switch each mark off as well as on.
 */
#include "views/level/win/win_next_level_select_panel.h"

#include "content/configs/game_difficulty_config.h"
#include "content/configs/view_kinds.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gallery_picture_material.h"

namespace Code {
namespace {

constexpr float ItemHeight = 270;
constexpr float TitleInset = 40;

}  // namespace

REGISTER_TEMPLATE(WinNextLevelItemView);
REGISTER_TEMPLATE(WinNextLevelSelectPanel);

void WinNextLevelItemView::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(290, ItemHeight), "Play", Theme::Mist, 40).Fill();
    _button = card;
    _levelImage = Kit::Icon(card).At(0, 30);
    Kit::Text(card, "common.play", Theme::Small.Sized(42).In(Theme::Green)).Bottom(10);
    _difficulty = Kit::Badge(card, {}, Theme::Red, 52).Left(12).Top(12).Hidden();
    const auto premium = Kit::Circle(card, 76, Theme::Violet).Right(12).Top(12).Hidden();
    _premiumObject = premium;
    _premiumImage = Kit::Icon(premium, "glyph/play-fill", 50);
}

void WinNextLevelItemView::Awake() {
    // Connected here and not in Setup, which can run again on a reused item: one tap would then
    // raise the event several times.
    _button->OnClick.Connect(this, [this] { OnClick.Raise(this); });
}

void WinNextLevelItemView::Setup(Ref<Code::LevelData> level, const LevelDifficultyData* difficulty, Vector2 iconSize) {
    LevelData = level;
    // A level without a picture for collections falls back to its main one.
    _levelImage->Sprite = level->CollectionsSprite ? level->CollectionsSprite : level->MainSprite;
    _levelImage->Self().SetSize(iconSize);

    // No difficulty data and data that isn't to be shown both mean no badge. The badge is switched
    // before the early return, or a reused item would keep the mark of its last level.
    const bool isMarked = difficulty && difficulty->Visible;
    _difficulty->SetActive(isMarked);
    if (!isMarked) return;
    _difficulty->Caption->SetTerm(difficulty->Term);
    _difficulty->Face->Color = difficulty->Color;
}

void WinNextLevelItemView::SetMaterial(GalleryIconsType type) {
    _levelImage->Material = GalleryPictureMaterial(type);
}

void WinNextLevelItemView::SetPremiumData(bool isPremiumLevel, const Sprite& premiumSprite) {
    _premiumObject->SetActive(isPremiumLevel);
    _button->SetTone(isPremiumLevel ? Theme::Cream : Theme::Mist);
    // An empty sprite leaves the icon as it is: the play glyph from Build, or whatever an earlier
    // call set.
    if (premiumSprite) _premiumImage->Sprite = premiumSprite;
}

void WinNextLevelSelectPanel::Build() {
    const auto panel = Kit::Place(this).Size(CardsScrollWinView::CardSize.x, CardsScrollWinView::CardSize.y);
    Kit::Card(panel).Fill();
    _title = Kit::Text(panel, "win.next_levels").FillWidth(TitleInset).Top(18);
    _groupRect = Kit::Group(panel, "Levels").FillWidth().Height(ItemHeight).Bottom(36).AsRow(Theme::Gap);
}

Handle<WinNextLevelItemView> WinNextLevelSelectPanel::SpawnItem() {
    return ObjectPool::CreatePoolAndSpawn<WinNextLevelItemView>(_groupRect);
}

void WinNextLevelSelectPanel::Rebuild() {
    Layout::Refresh(*_groupRect);
}

void WinNextLevelSelectPanel::SayItClaims(const std::string& reward) {
    if (reward.empty()) return _title->SetTerm("win.next_levels");
    // The translated text holds a placeholder for the reward, so it is filled in here and set as
    // finished text, not as a term.
    _title->SetText(Format(Localization::Translate("win.next_levels_claim"), reward));
}

}  // namespace Code
