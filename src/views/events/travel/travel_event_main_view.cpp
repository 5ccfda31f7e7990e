#include "views/events/travel/travel_event_main_view.h"

#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas_group.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "views/events/event_decorations.h"
#include "views/events/lines/line_animation_view.h"
#include "views/events/travel/travel_level_view.h"

namespace Code {
namespace {

constexpr float ItemHeight = TravelEventMainItemView::Height;
/// A stage's levels and the place of the next stage, which a short map squeezes in down to this spacing.
constexpr int SlotsInView = 4;
constexpr float LeastSpacing = 195;
constexpr float BottomPadding = 40;
/// The strip under the map that holds the play button.
constexpr float ButtonStrip = 250;
/// Over the map stands the energy bar, and its tag under it.
constexpr float EnergyTop = 20;
constexpr float EnergyHeight = 130;
constexpr float MapTop = 230;
/// A finished journey's strip holds its end over the button that leads on.
constexpr float FinishedNote = 110;
constexpr float FocusedScale = 1.15f;
constexpr float FocusedScaleDuration = 0.6f;
constexpr float MapEdgeFade = 100;
/// How far past either end a finger may pull the map.
constexpr float ScrollRestrictAmount = 100;
constexpr float LowestReach = TravelLevelView::Below * FocusedScale + 20;
/// Over a journey that is over no level is played, and no island is drawn larger.
constexpr float LowestReachOver = TravelLevelView::Below + 20;
/// How far above its slot's middle an island's picture, number and gift reach, drawn larger while in focus.
constexpr float HighestReach = TravelLevelView::Size / 2 * FocusedScale + 20;
/// The map is open sea, a shade lighter than the foot of the event's gradient.
constexpr Color Sea = Color::Hex(0x4CC9E6);
/// The height of the ripples' picture, after which it repeats.
constexpr float WavesTile = 320;
/// The bank of clouds lies that far inside the top and the foot of the next stage's place, and the route to that
/// stage runs on under it by a dash's width.
constexpr float BankTop = 40;
constexpr float BankFoot = 20;
constexpr float RouteUnderBank = 24;

}  // namespace

REGISTER_TEMPLATE(TravelEventMainView);

void TravelEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow(700);
    // A glint crosses the hero's picture, inside its disc, and under the small pictures beside it.
    _lineAnimationView = Kit::View<LineAnimationView>(_heroDisc, _heroDisc->Width());
    _lineAnimationView->Self().SetSiblingIndex(1);
    _sheet->Color = Sea;
    const auto map = Kit::Group(sheet, "Map").FillWidth(-Theme::Margin).FillHeight(MapTop, ButtonStrip);
    _map = map;
    const auto scroll = Kit::ScrollArea(map);
    _scrollRect = scroll;
    _content = scroll.Content;
    // Ripples cover the sea from side to side, inside its round top, and sail by with the islands as the map scrolls.
    const auto sea = Kit::RoundedClip(_sheet->Self(), Theme::PopupRadius).Fill().Named("Sea");
    sea->Self().SetSiblingIndex(0);
    const auto waves = Kit::Solid(sea, Theme::White.WithAlpha(0.3f)).FillWidth().FillHeight(-WavesTile, -WavesTile);
    waves->Sprite = Sprite("travel/waves");
    waves->Type = ImageType::Tiled;
    _waves = waves->Self();
    // Beside the energy bar, above where the map begins: gulls over the open sea and an island far off. Only to look
    // at.
    const auto sights = Kit::Group(sea, "Sights").FillWidth().Height(220).Top(0);
    Kit::Icon(sights, "emoji/dove", 84).At(-450, 40);
    Kit::Icon(sights, "emoji/dove", 60).At(-380, -10)->Self().SetLocalScale({-1.f, 1.f});
    // The island's shoal stands whole inside the sea and mostly under the island, so that it reads as water and not
    // as a chip cut by the screen's edge.
    Kit::Rounded(sights, Theme::White.WithAlpha(0.25f), Theme::FullyRound).Size(150, 40).At(390, -44);
    Kit::Icon(sights, "emoji/desert-island", 110, Theme::White.WithAlpha(0.8f)).At(390, -4);

    _spacing = ItemHeight;
    const auto clouds = Kit::Fader(_content, "Clouds").FillWidth().Height(ItemHeight).Top(0);
    _clouds = clouds;
    // The bank and its words fade away as its two clouds part to the sides.
    const auto bank = Kit::Fader(clouds, "Bank").FillWidth(40).FillHeight(BankTop, BankFoot);
    _cloudsBack = bank;
    Kit::Rounded(bank, Theme::White.WithAlpha(0.85f), 80).Fill();
    const auto lock = Kit::Row(bank, 16).HugWidth().Height(100);
    _bankLock = Kit::Icon(lock, "glyph/lock-fill", 60, Theme::Quiet)->Self();
    _bankText = Kit::Text(lock, BankTerm, Theme::Strong.In(Theme::Quiet)).HugWidth();
    const auto puffs = Kit::Group(clouds, "Puffs").FillWidth(40).FillHeight(BankTop, BankFoot);
    _leftClouds = {Kit::View<CloudView>(puffs, 200).Left(30).AtY(10)};
    _rightClouds = {Kit::View<CloudView>(puffs, 160).Right(40).AtY(30)};
    for (const auto& cloud : _leftClouds) cloud->RememberPlace();
    for (const auto& cloud : _rightClouds) cloud->RememberPlace();

    // The clouds scrolled half out of the map's top do not end on a cut; at its foot the islands fade out whole
    // instead, as they slip past it, since a shade there would wash out the sand of one that stands above the foot.
    Kit::EdgeFades(scroll, _sheet, MapEdgeFade);

    const auto play = Kit::TextButton(sheet, "Play", "common.play").Bottom(40).Pivot(0.5f, 0.5f);
    TagPlayCost(*play);
    _playButton = play;
    PlayButtonRect = play;
    _playButton->OnClick.Connect(this, OnPlayClick);
    EnergyContainerRect = Kit::Group(sheet, "Energy").Size(620, EnergyHeight).Top(EnergyTop);
    BuildFinished(sheet);
    Localization::OnLanguageChanged().Connect(this, &TravelEventMainView::WriteEnded);
}

// Where the play button stood, the journey's end is said over the way back to the gallery.
void TravelEventMainView::BuildFinished(Kit::Box sheet) {
    const auto finished =
        Kit::Group(sheet, "Finished").FillWidth(Theme::Margin).Height(ButtonStrip + FinishedNote - 40);
    finished.Bottom(40);
    _finished = finished;
    // The end is said on a card, as the game says its other notes, not written on the sea.
    const auto note = Kit::Card(finished).FillWidth().Height(FinishedNote).Top(0).Named("Note");
    _finishedText = Kit::Text(note, {}, Theme::Strong).FillWidth(Theme::Margin).FillHeight(8, 8 + Theme::Lip);
    const auto done = Kit::TextButton(finished, "Done", "travel_event.to_gallery").Bottom(0);
    done->OnClick.Connect(this, OnDoneClick);
    _doneButton = done;
    finished.Hidden();
}

void TravelEventMainView::Setup(bool allCompleted, std::string_view finishedTerm) {
    _allCompleted = allCompleted;
    _endedTitleTerm.clear();
    _bankLock->SetActive(true);
    _bankText->SetTerm(BankTerm);
    _timer->Self().SetActive(true);
    EnergyContainerRect->SetActive(true);
    ShowFinished(allCompleted);
    _finishedText->SetTerm(finishedTerm);
    PlayButtonRect->SetLocalScale(1);
    _lineAnimationView->StopLineAnim();
    _lineAnimationView->StartLineAnim();
}

// The map stands on what is under it. Once the journey is over and its energy bar has gone, it reaches up to the
// bar's foot, into the room its tag took: the room the end's words take at its foot is given back at its top, so that
// it still holds a stage with the next one's clouds clear of its top shade.
bool TravelEventMainView::ShowFinished(bool isFinished) {
    _playButton->SetActive(!isFinished);
    _finished->SetActive(isFinished);
    const float strip = isFinished ? ButtonStrip + FinishedNote : ButtonStrip;
    const float top = EnergyContainerRect->ActiveSelf() ? MapTop : EnergyTop + EnergyHeight;
    if (_map->OffsetMin().y == strip && _map->OffsetMax().y == -top) return false;
    _map->SetOffsets({_map->OffsetMin().x, strip}, {_map->OffsetMax().x, -top});
    return true;
}

float TravelEventMainView::LowestReachNow() const {
    return _endedTitleTerm.empty() ? LowestReach : LowestReachOver;
}

namespace {

Handle<CanvasGroup> GroupOf(Node& node) {
    const Handle<CanvasGroup> group = node.Get<CanvasGroup>();
    return group ? group : node.Add<CanvasGroup>();
}

}  // namespace

void TravelEventMainView::ShowEnded(std::string titleTerm, std::string timeUpTerm,
                                    Handle<TravelEventMainItemView> current, bool smoothly) {
    if (!_endedTitleTerm.empty()) return;
    _endedTitleTerm = std::move(titleTerm);
    _timeUpTerm = std::move(timeUpTerm);
    if (!smoothly) return LayOutEnded(current);
    // In sight, the timer, the energy bar and the Play fade out before the map settles into its new bounds, and the
    // note that the journey is over fades in over the way on, rather than one frame swapping them all.
    _scrollRect->SetEnabled(false);
    _endedTween.Kill();
    _endedTween = Tweens::Sequence(CurrentUse());
    for (const Handle<Node>& going :
         {Handle<Node>(_timer->Self()), EnergyContainerRect, Handle<Node>(_playButton->Self())}) {
        if (going && going->ActiveSelf()) _endedTween.Join(Tweens::Fade(GroupOf(*going), 0, EndedFade));
    }
    _endedTween.AppendCallback([this, current] {
        // The island the map rests on glides to its new place from where it stood: its depth under the window's top is
        // kept for the first frame, though the map's top moves up as the energy bar goes.
        const Handle<TravelEventMainItemView> rest = LastWon(current);
        const auto standing = [this](const TravelEventMainItemView& item) {
            return -_map->OffsetMax().y + _content->Height() - item.Self().AnchoredPosition().y -
                   _content->AnchoredPosition().y;
        };
        const float before = rest ? standing(*rest) : 0;
        LayOutEnded(current);
        for (const Handle<Node>& gone :
             {Handle<Node>(_timer->Self()), EnergyContainerRect, Handle<Node>(_playButton->Self())}) {
            if (gone) GroupOf(*gone)->Alpha = 1;
        }
        GroupOf(*_finished)->Alpha = 0;
        Tween settle = Tweens::Sequence(CurrentUse()).Append(Tweens::Fade(GroupOf(*_finished), 1, EndedFade));
        if (rest) {
            const float target = _content->AnchoredPosition().y;
            _content->SetAnchoredY(target + standing(*rest) - before);
            settle.Join(Tweens::AnchorMoveY(_content, target, EndedFade));
        }
        settle.OnComplete(CurrentUse(), [scroll = _scrollRect] { scroll->SetEnabled(true); });
        _endedTween = settle;
    });
}

void TravelEventMainView::LayOutEnded(Handle<TravelEventMainItemView> current) {
    // Nor energy to play with.
    _timer->Self().SetActive(false);
    EnergyContainerRect->SetActive(false);
    WriteEnded();
    // A stage reached only as time ran out, none of it won, will not come: it stays under the clouds, which the route
    // from the last island won runs into, and the map ends above them. Nor does a stage after it wait there.
    const bool hadNextStage = _hasNextStage && !_views.IsEmpty();
    if (hadNextStage) {
        _views[0]->SetDashesAlpha(0);
        _views[0]->Self().SetActive(false);
    }
    const bool isUnreached =
        current && current->LevelView()->IndexLevel() == 0 && current->LevelView()->IndexStage() > 0;
    if (isUnreached) {
        // The clouds promise no stage any more: they say why it was not reached.
        _bankLock->SetActive(false);
        _bankText->SetTerm(_timeUpTerm);
        const int stage = current->LevelView()->IndexStage();
        for (const auto& item : _views) {
            if (item != current && item->LevelView()->IndexStage() == stage) item->Self().SetActive(false);
        }
        current->SetEmpty();
        current->SetDashesAlpha(1);
    } else if (current) {
        // Nor a level to play: the island that was one lies locked with those after it.
        current->LevelView()->PutOutOfPlay();
    }
    // Otherwise no clouds promise a stage to come, no route runs on into them, and the map keeps no place for one above
    // the last island, as a journey's last stage does. The map is shorter by the note: its islands are spaced for it
    // again, and it rests on the last island won, the journey's end, rather than on the one that can no longer be
    // played. The energy bar has gone from over its top.
    ShowFinished(true);
    Rebuild(isUnreached, false);
    SetCloudsState(isUnreached);
    ScrollTo(LastWon(current));
}

Handle<TravelEventMainItemView> TravelEventMainView::LastWon(Handle<TravelEventMainItemView> current) const {
    if (!current) return current;
    for (const auto& item : _views) {
        if (item->Index() == current->Index() - 1) return item;
    }
    return current;
}

void TravelEventMainView::WriteEnded() {
    if (_endedTitleTerm.empty()) return;
    _finishedText->SetText(
        Format(Localization::Translate("event.ended"), KeepTogether(Localization::Translate(_endedTitleTerm))));
}

Handle<TravelEventMainItemView> TravelEventMainView::SpawnView(int index) {
    const auto item = ObjectPool::CreatePoolAndSpawn<TravelEventMainItemView>(_content);
    item->Self().SetAnchor({0.5f, 0});
    Place(*item, index);
    return _views.Add(item);
}

void TravelEventMainView::Place(TravelEventMainItemView& item, int index) const {
    item.SetIndex(index, _spacing);
    item.Self().SetAnchoredPosition({0, _bottomPadding + (static_cast<float>(index) + 0.5f) * _spacing});
}

void TravelEventMainView::Rebuild(bool hasNextStage, bool isEnergy) {
    _hasNextStage = hasNextStage;
    _isEnergy = isEnergy;
    _topPadding = hasNextStage ? 84 : isEnergy ? 317 : 200;
    // The first island, drawn larger while it is the one to play, stands whole above the map's foot: below the middle
    // of the first slot the map keeps room for it.
    const float room = (_scrollRect->Self().Height() - LowestReachNow() - _topPadding) / (SlotsInView - 0.5f);
    _spacing = std::clamp(room, LeastSpacing, ItemHeight);
    _bottomPadding = std::max(BottomPadding, LowestReachNow() - _spacing / 2);
    int slots = 0;
    for (const auto& item : _views) {
        Place(*item, item->Index());
        if (item->Self().ActiveSelf()) slots = std::max(slots, item->Index() + 1);
    }
    // A journey sailed to its end leaves the ship at its last island, the highest on the map.
    if (_allCompleted && !hasNextStage && !_views.IsEmpty()) _views[0]->LevelView()->MoorShip();
    // The bank of clouds covers the next stage's place and keeps off the level below it.
    _clouds->Self().SetHeight(_spacing);
    _content->SetHeight(_bottomPadding + static_cast<float>(slots) * _spacing + _topPadding);
    _clouds->Self().SetAsLastSibling();
}

void TravelEventMainView::SetCloudsState(bool isActive) {
    _cloudsTween.Kill();
    _clouds->SetActive(isActive);
    _clouds->Alpha = 1;
    // Each cloud of the bank floats at a pace of its own, so that no two rise and sink together.
    for (const List<Handle<CloudView>>* clouds : {&_leftClouds, &_rightClouds}) {
        for (const Handle<CloudView>& cloud : *clouds) {
            if (isActive) {
                cloud->Bob(20 + Random::Range(0.f, 5.f), 2.5f + Random::Range(0.f, 1.f));
            } else {
                cloud->StopBobbing();
            }
        }
    }
    if (!isActive || _views.IsEmpty()) return;
    // Over the place of the next stage, at the top of the map: the highest slot shown empty.
    Handle<TravelEventMainItemView> next = _views[0];
    for (const auto& item : _views) {
        if (item->Self().ActiveSelf() && !item->LevelView()->Self().ActiveSelf()) {
            next = item;
            break;
        }
    }
    const float itemY = next->Self().AnchoredPosition().y;
    const float foot = PlaceCloudsOver(itemY);
    if (!next->LevelView()->Self().ActiveSelf()) next->RunRouteUpTo(foot - itemY + RouteUnderBank);
}

float TravelEventMainView::PlaceCloudsOver(float slotY) {
    const float top = std::max(0.f, _content->Height() - (slotY + _spacing / 2) - BankTop);
    _clouds->Self().SetAnchoredY(-top);
    return _content->Height() - top - _spacing + BankFoot;
}

float TravelEventMainView::EndPosition() const {
    return std::max(0.f, _content->Height() - _scrollRect->Self().Height());
}

float TravelEventMainView::GetScrollToPosY(Handle<TravelEventMainItemView> item) const {
    // With no level left to play, the map rests on the journey's last island, where the ship lies moored.
    if (!item && _allCompleted && !_views.IsEmpty()) item = _views[0];
    if (!item) return EndPosition();
    const float fromTop = _content->Height() - item->Self().AnchoredPosition().y;
    // A journey sailed to its end shows its last islands from the top down, the highest whole under the map's top
    // shade, rather than the open sea kept above them.
    if (_allCompleted) return std::clamp(fromTop - HighestReach - MapEdgeFade, 0.f, EndPosition());
    // The level to play stands low, its island whole above the map's foot, so that the map shows the way ahead to the
    // stage's gift, and the clouds of the next stage clear of the shade at the map's top.
    return std::clamp(fromTop - (_scrollRect->Self().Height() - LowestReachNow()), 0.f, EndPosition());
}

void TravelEventMainView::ScrollTo(Handle<TravelEventMainItemView> item) {
    _scrollRect->StopMovement();
    _content->SetAnchoredY(GetScrollToPosY(item));
}

void TravelEventMainView::Update() {
    _waves->SetAnchoredY(std::fmod(_content->AnchoredPosition().y, WavesTile));
    // The map cannot be pulled far past its top, where the next stage's clouds lie, nor past its bottom.
    const float y = _content->AnchoredPosition().y;
    const float held = std::clamp(y, -ScrollRestrictAmount, EndPosition() + ScrollRestrictAmount);
    // The map gliding into the bounds of a journey over is not held back: it starts from where it stood.
    if (held != y && !_endedTween.IsActive()) _content->SetAnchoredY(held);
    FadeStopsUnderTheFoot();
}

// Where the map runs on below its foot, an island below the ship's would show cut there, above the play button. An
// island shows while it stands wholly inside the map, from its picture's top to its sand's foot, and fades out whole as
// it slips past the foot, so that none stands cut or washed out at rest or for more than a moment on the way.
void TravelEventMainView::FadeStopsUnderTheFoot() const {
    const float foot = _scrollRect->Self().WorldRect().Min.y;
    const bool runsOn = _content->WorldRect().Min.y < foot;
    for (const auto& item : _views) {
        const Handle<Node> frame = item->LevelView()->Self().Find("Frame");
        const Handle<Node> island = item->LevelView()->Self().Find("Island");
        if (!frame || !island) continue;
        const float top = frame->WorldRect().Max().y;
        const float height = top - std::min(island->WorldRect().Min.y, frame->WorldRect().Min.y);
        const float clear = height > 0 ? (top - foot) / height : 1;
        // Whole while all of it stands inside, gone once a seventh of it has slipped past.
        const float alpha = runsOn ? std::clamp((clear - 0.85f) / 0.15f, 0.f, 1.f) : 1.f;
        Handle<CanvasGroup> group = item->Self().Get<CanvasGroup>();
        if (!group) {
            if (alpha >= 1) continue;
            group = item->Self().Add<CanvasGroup>();
        }
        group->Alpha = alpha;
        group->BlocksRaycasts = alpha > 0.5f;
    }
}

Promise<Handle<TravelEventMainItemView>> TravelEventMainView::ShowLevelCompletion(
    Handle<TravelEventMainItemView> openedView, bool hasUnclaimedRewards) {
    // With no level opened after it, the level won is the journey's last, at the top of the map.
    Handle<TravelEventMainItemView> completed = openedView || _views.IsEmpty() ? nullptr : _views[0];
    for (const auto& item : _views) {
        if (openedView && item->Index() == openedView->Index() - 1) completed = item;
    }
    if (!completed) co_return openedView;
    _scrollRect->SetEnabled(false);
    ScrollTo(completed);
    completed->LevelView()->Self().SetLocalScale(FocusedScale);
    // The ship waits at the island just won, and sails on to the next once it is done.
    if (openedView) {
        openedView->LevelView()->Self().SetLocalScale(1);
        openedView->LevelView()->ShipAt(*completed->LevelView());
    }
    co_await completed->LevelView()->ShowCompletion(hasUnclaimedRewards);
    if (!openedView) _scrollRect->SetEnabled(true);
    co_return completed;
}

Promise<> TravelEventMainView::ShowNextLevel(Handle<TravelEventMainItemView> openedView,
                                             Handle<TravelEventMainItemView> completedView) {
    // Without a level to move on to there is nothing to show.
    if (!openedView) {
        _scrollRect->SetEnabled(true);
        return Promise<>::Resolved();
    }
    _showSequence.Kill();
    Tween sequence = Tweens::Sequence(CurrentUse());
    if (completedView) sequence.Append(Tweens::Scale(completedView->LevelView()->Self(), 1, FocusedScaleDuration));
    sequence.Join(Tweens::Scale(openedView->LevelView()->Self(), FocusedScale, FocusedScaleDuration))
        .Join(openedView->LevelView()->SailHome(FocusedScaleDuration))
        .Join(Tweens::AnchorMoveY(_content, GetScrollToPosY(openedView), FocusedScaleDuration))
        .OnComplete(CurrentUse(), [scroll = _scrollRect] { scroll->SetEnabled(true); });
    _showSequence = sequence;
    return _showSequence;
}

Promise<Handle<TravelEventMainItemView>> TravelEventMainView::SetStageOpen(int openedStage, bool hasNextStage) {
    Handle<TravelEventMainItemView> finished;
    for (const auto& item : _views) {
        if (item->LevelView()->IndexStage() == openedStage - 1) {
            finished = item;
            break;
        }
    }
    if (!finished) co_return finished;
    // A map already laid out at the journey's end keeps the clouds over the stage that will not come: the island only
    // opens its gift where it rests.
    if (!_endedTitleTerm.empty()) {
        co_await finished->LevelView()->ShowCompletion(true);
        co_return finished;
    }
    if (!hasNextStage) {
        ScrollTo(finished);
        co_return finished;
    }
    _scrollRect->SetEnabled(false);
    // The stage just opened lies under the clouds, which part from over it as its islands come out.
    _clouds->SetActive(true);
    _clouds->Alpha = 1;
    PlaceCloudsOver(finished->Self().AnchoredPosition().y + _spacing);
    ScrollTo(finished);
    HideStageViews(openedStage);
    // Nothing of the stage shows past the clouds over its first island: the routes on up from there, which its
    // islands draw as they come out, wait unseen rather than run on into open sea.
    for (const auto& item : _views) {
        if (item->Index() > finished->Index() + 1) item->SetDashesAlpha(0);
    }
    co_await finished->LevelView()->ShowCompletion(true);
    co_return finished;
}

Promise<> TravelEventMainView::ShowStageOpen(int openedStage, Handle<TravelEventMainItemView> currentView,
                                             bool spawnClouds) {
    _scrollRect->SetEnabled(false);
    // The stage's islands carry the map up as they pop in, one at a time, and bring it back to the first of them: the
    // clouds then only fly off, so that no two moves pull the map at once. A stage without islands leaves the map to
    // the clouds' move.
    const Promise<> shown = ShowStageAnimation(openedStage, spawnClouds);
    AnimateClouds(shown.IsPending() ? Handle<TravelEventMainItemView>() : currentView)
        .Then(CurrentUse(), [this, spawnClouds] {
            ResetClouds();
            SetCloudsState(spawnClouds);
        });
    return shown;
}

Promise<> TravelEventMainView::AnimateClouds(Handle<TravelEventMainItemView> currentView) {
    constexpr float PartTo = 500;
    _cloudsTween.Kill();
    _cloudsTween = Tweens::Sequence(CurrentUse()).Append(Tweens::Fade(_cloudsBack, 0, 0.5f));
    for (const auto& [clouds, x] : {std::pair{&_leftClouds, -PartTo}, std::pair{&_rightClouds, PartTo}}) {
        for (const Handle<CloudView>& cloud : *clouds) {
            _cloudsTween.Join(Tweens::AnchorMoveX(cloud->Self(), x, 1)).Join(Tweens::Fade(cloud->Image, 0, 1));
        }
    }
    if (currentView) _cloudsTween.Append(Tweens::AnchorMoveY(_content, GetScrollToPosY(currentView), 1));
    return _cloudsTween;
}

void TravelEventMainView::ResetClouds() {
    _cloudsTween.Kill();
    _clouds->Alpha = 1;
    Tweens::Kill(*_cloudsBack);
    _cloudsBack->Alpha = 1;
    for (const List<Handle<CloudView>>* clouds : {&_leftClouds, &_rightClouds}) {
        for (const Handle<CloudView>& cloud : *clouds) {
            Tweens::Kill(cloud->Self());
            Tweens::Kill(*cloud->Image);
            cloud->Reset();
        }
    }
}

void TravelEventMainView::HideStageViews(int stage) {
    for (const auto& item : _views) {
        if (item->LevelView()->IndexStage() == stage) item->LevelView()->Self().SetLocalScale(0);
    }
    PlayButtonRect->SetLocalScale(0);
    _scrollRect->SetEnabled(false);
}

void TravelEventMainView::HideDashes(int stage) {
    for (const auto& item : _views) {
        if (item->LevelView()->IndexStage() == stage) item->SetDashesAlpha(0);
    }
}

Promise<> TravelEventMainView::ShowStageAnimation(int stage, bool spawnClouds) {
    _showSequence.Kill();
    Tween sequence = Tweens::Sequence(CurrentUse());
    Handle<TravelEventMainItemView> first;
    int animated = 0;
    const int last = spawnClouds ? 1 : 0;
    const float from = _content->AnchoredPosition().y;
    for (int i = _views.Count() - 1; i >= last; --i) {
        const auto item = _views[i];
        if (item->LevelView()->IndexStage() != stage) continue;
        if (!first) first = item;
        const float at = 0.5f * static_cast<float>(animated);
        const Handle<Node> level = item->LevelView()->Self();
        sequence.Insert(at, Tweens::Scale(level, 1.2f, 0.4f).SetEase(Ease::Linear))
            .Insert(at + 0.4f, Tweens::Scale(level, 1, 0.1f).SetEase(Ease::Linear));
        // After each pop the map moves on up by that island, as far as its top end, which it eases into.
        const float step = from - item->Self().Height() * static_cast<float>(animated + 1);
        sequence.Insert(
            at + 0.5f,
            Tweens::AnchorMoveY(_content, std::max(step, 0.f), 0.5f).SetEase(step < 0 ? Ease::OutSine : Ease::Linear));
        if (animated >= 1) {
            item->SetDashesAlpha(0);
            sequence.Insert(at + 0.25f, item->ShowDashLines(0.5f));
        }
        ++animated;
    }
    // The play button pops in with the first island rather than after the last, so that it can be pressed at once.
    if (first) {
        sequence.Insert(0, Tweens::Scale(PlayButtonRect, 1.2f, 0.4f).SetEase(Ease::Linear))
            .Insert(0.4f, Tweens::Scale(PlayButtonRect, 1, 0.1f).SetEase(Ease::Linear));
    }
    if (spawnClouds && !_views.IsEmpty()) {
        _views[0]->SetDashesAlpha(0);
        sequence.Insert(0.5f * static_cast<float>(animated + 1) - 0.25f, _views[0]->ShowDashLines(0.5f));
    }
    if (!first) {
        PlayButtonRect->SetLocalScale(1);
        _scrollRect->SetEnabled(true);
        _showSequence = sequence;
        return Promise<>::Resolved();
    }
    sequence.AppendInterval(0.5f)
        .Append(Tweens::AnchorMoveY(_content, GetScrollToPosY(first), 1))
        .Append(Tweens::Scale(first->LevelView()->Self(), FocusedScale, 0.6f))
        .Append(Tweens::Scale(PlayButtonRect, 1.15f, 0.2f))
        .Append(Tweens::Scale(PlayButtonRect, 1, 0.1f))
        .OnComplete(CurrentUse(), [scroll = _scrollRect] { scroll->SetEnabled(true); });
    _showSequence = sequence;
    return _showSequence;
}

void TravelEventMainView::SetPlayReady(bool isReady) {
    if (std::exchange(_playWaits, !isReady) == !isReady) return;
    // The next level is there to play, only not yet: a grey Play would say it is locked or out of reach. It keeps its
    // green, takes no press, and pops once the map takes taps.
    _playButton->Interactable = isReady;
    if (!isReady) return;
    Tweens::Kill(*PlayButtonRect);
    PlayButtonRect->SetLocalScale(1);
    Tweens::Sequence(CurrentUse())
        .Append(Tweens::Scale(PlayButtonRect, 1.15f, 0.2f))
        .Append(Tweens::Scale(PlayButtonRect, 1, 0.1f));
}

void TravelEventMainView::SetDoneReady(bool isReady) {
    _doneButton->SetTone(isReady ? Theme::Green : Theme::Muted);
}

List<Handle<TravelEventMainItemView>> TravelEventMainView::Dispose() {
    _showSequence.Kill();
    _playWaits = false;
    _playButton->Interactable = true;
    _doneButton->SetTone(Theme::Green);
    // An end cut short leaves nothing faded for the window's next use.
    _endedTween.Kill();
    for (const Handle<Node>& faded :
         {Handle<Node>(_timer->Self()), EnergyContainerRect, Handle<Node>(_playButton->Self()), _finished}) {
        if (const Handle<CanvasGroup> group = faded->Get<CanvasGroup>()) group->Alpha = 1;
    }
    _cloudsTween.Kill();
    ResetClouds();
    for (const auto& item : _views) {
        item->LevelView()->Clear();
        if (const Handle<CanvasGroup> group = item->Self().Get<CanvasGroup>()) {
            group->Alpha = 1;
            group->BlocksRaycasts = true;
        }
    }
    PlayButtonRect->SetLocalScale(1);
    _scrollRect->SetEnabled(true);
    _lineAnimationView->StopLineAnim();
    return std::exchange(_views, {});
}

}  // namespace Code
