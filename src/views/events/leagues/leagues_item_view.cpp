/*
 * Builds one row of a standings table, fills it for a player or a bot, and animates a gain of
 * points on it. Rows are pooled and shared between tables, so the setters write both sides of each
 * choice and undo what an earlier use left. The place comes first: the place's colour and the look
 * of player and bot depend on it. During a gain the points' label runs apart from the stored
 * points, and one sequence drives the gift, the gain and the count.
 */
#include "views/events/leagues/leagues_item_view.h"

#include <algorithm>
#include <limits>

#include "content/configs/gift.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesItemView);

namespace {

constexpr float DefaultGiftPosX = 0;
constexpr float SlideGiftPosX = -70;

float GiftSizeOf(GiftSize size) {
    switch (size) {
        case GiftSize::Medium: return 100;
        case GiftSize::Big:
        case GiftSize::Triple: return 116;
        default: return 84;
    }
}

constexpr float PointsWidth = 240;
// The points' figures run nearer the pill's round end than a pill's text does, so that four of them keep the type's
// size in a standings card's row.
constexpr float PointsTextRight = 12;
// What the points' pill leaves its figures, beside its star.
constexpr float PointsTextRoom = PointsWidth - Kit::PillTextLeft - PointsTextRight;

}  // namespace

void LeaguesItemView::Build() {
    const auto row = Kit::Place(this).Size(1000, Height);
    const auto pinnedBack = Kit::Solid(row, Theme::Ground).Fill();
    // A pinned row stands over the rows that scroll beneath it: a touch on it reaches none of theirs.
    pinnedBack->RaycastTarget = true;
    _pinnedBackGo = pinnedBack;
    _pinnedBackGo->SetActive(false);
    _topLineGo = Kit::Solid(row, Theme::Clear).FillWidth(60).Height(4).Top();
    _bottomLineGo = Kit::Solid(row, Theme::Clear).FillWidth(60).Height(4).Bottom();

    const auto card = Kit::Card(row).Fill().Named("Card");
    // The card spans the row's full width but leaves 32 of its 150 units as a gap above and below,
    // so it stands 118 tall.
    card.FillWidth(0).FillHeight(12, 20);
    _card = card;
    const auto content = Kit::Group(card).Fill().AsRow(20).Padding(24, 24, 0, 0).Aligned(Kit::Align::Left);
    _figures = content;

    const auto place = Kit::Group(content, "Place").Size(100, 100);
    _placeBox = place;
    _prizePlateImage = Kit::Icon(place, "emoji/1st-place-medal", 96).At(0, 0);
    _placeText = Kit::Text(place, {}, Theme::Strong.Sized(56)).Fill();

    _nameText = Kit::Text(content, {}, Theme::Strong).Grow().TextAligned(TextAlign::Left);

    // The holder keeps its 120 units in the row whatever happens inside it. The inner node can
    // slide aside or be hidden without moving the points' pill, and the gain's label appears in
    // the same space.
    const auto gift = Kit::Group(content, "GiftHolder").Size(120, 120);
    _giftParentRect = Kit::Group(gift, "Gift").Size(120, 120).At(0, 0);
    _giftButton = Kit::BareButton(_giftParentRect, "Gift").Fill();
    _giftImage = Kit::Icon(_giftParentRect, "emoji/wrapped-gift", 96).At(0, 0);
    _addPointsText = Kit::Text(gift, {}, Theme::Strong.In(Theme::Green.Lip)).Size(140, 80).At(20, 0);

    // As wide as four figures of points need.
    _pointsPlate = Kit::Pill(content, "emoji/glowing-star", "0", Theme::Mist).Size(PointsWidth, 84);
    Kit::Place(_pointsPlate->Caption->Self()).FillWidth(Kit::PillTextLeft, PointsTextRight);
    _giftButton->OnClick.Connect(this, [this] { OnGiftClick.Raise(this); });
    // The sizes as built are kept as the base for KeepReadableAt, which would otherwise build on
    // its own earlier result.
    _nameSize = _nameText->FontSize;
    _pointsSize = _pointsPlate->Caption->FontSize;
    _addPointsSize = _addPointsText->FontSize;
}

Engine::Rect LeaguesItemView::FiguresRect() const {
    // As tall as the place's box, which holds the figures and the name's letters with the air around them.
    const Engine::Rect box = _placeBox->WorldRect();
    const Engine::Rect row = _figures->WorldRect();
    return Engine::Rect{{row.Min.x, box.Min.y}, {row.Size.x, box.Size.y}};
}

// The canvas group is added only at the first alpha below 1; a row that has not faded yet does
// without one.
void LeaguesItemView::SetFiguresShown(float alpha) {
    Handle<CanvasGroup> group = _figures->Get<CanvasGroup>();
    if (!group) {
        if (alpha >= 1) return;
        group = _figures->Add<CanvasGroup>();
    }
    group->Alpha = alpha;
    // A gift faded out of sight opens no bubble.
    group->BlocksRaycasts = alpha >= 0.5f;
}

// The lift comes in world units and is turned into the row's own; a scale of zero gives no lift.
// Only the difference from the last lift is applied, so calls don't add up: after 10, a lift of 25
// moves the figures by 15. FiguresRect includes the lift in force, so set it to 0 before measuring
// where the figures belong.
void LeaguesItemView::SetFiguresLift(float lift) {
    const float scale = _figures->Parent()->WorldScale().y;
    const float local = scale > 0 ? lift / scale : 0;
    if (local == _figuresLift) return;
    _figures->SetAnchoredY(_figures->AnchoredPosition().y + local - _figuresLift);
    _figuresLift = local;
}

// The text's preferred width is capped at the label's box, then scaled to world space. With a box
// 400 wide that covers 200 in the world, a text of 300 ends 150 past the left edge, and one of 500
// ends at 200.
float LeaguesItemView::NameEnd() const {
    const Node& name = _nameText->Self();
    const auto rect = name.WorldRect();
    const float unit = name.Width() > 0 ? rect.Size.x / name.Width() : 1;
    return rect.Min.x + std::min(_nameText->PreferredWidth(), name.Width()) * unit;
}

// Inactive rows are passed over, and a row that only touches the band's edge is outside it. With
// no row left to count the result is minus infinity, which callers must expect.
float LeaguesItemView::NamesEnd(const Node& table, std::optional<std::pair<float, float>> band) {
    float end = -std::numeric_limits<float>::infinity();
    for (const Handle<LeaguesItemView>& row : table.GetAllInChildren<LeaguesItemView>()) {
        if (!row->Self().ActiveInHierarchy()) continue;
        const auto rect = row->Self().WorldRect();
        if (band && (rect.Max().y <= band->first || rect.Min.y >= band->second)) continue;
        end = std::max(end, row->NameEnd());
    }
    return end;
}

// The bubble's reach is in the row's own units, so it is scaled to world space before it is laid
// off above and below the gift's centre.
float LeaguesItemView::NamesBesideGift(const Node& table) const {
    const float unit = Self().Width() > 0 ? Self().WorldRect().Width() / Self().Width() : 1;
    const float y = _giftParentRect->WorldRect().Center().y, reach = CalendarGiftInfoView::Reach * unit;
    return NamesEnd(table, std::pair{y - reach, y + reach});
}

// Dividing by the scale makes the drawn size come out at the least size or above: at 0.5, a least
// size of 30 asks for 60. The scale must be above 0. Each size starts from the one kept in Build,
// so calling again with another scale replaces the last result.
void LeaguesItemView::KeepReadableAt(float scale) {
    const float least = Theme::LeastTextSize / scale;
    _nameText->FontSize = std::max(_nameSize, least);
    _pointsPlate->Caption->FontSize = std::max(_pointsSize, least);
    // The pill widens with its figures, so that four of them still fit without shrinking.
    const float grown = _pointsPlate->Caption->FontSize / _pointsSize;
    // Only the room for the figures grows, as the star and the margins keep their size: figures
    // 1.25 times as large add a quarter of that room, not a quarter of the pill.
    Kit::Place(_pointsPlate->Self()).Width(PointsWidth + PointsTextRoom * (grown - 1));
    _addPointsText->FontSize = std::max(_addPointsSize, least);
}

// Places 1 to 3 show a medal in place of the number, so place 2 takes medals[1]; 0 and below count
// as having none. The zone's colour goes back to the quiet default here, so SetPlaceColor has to
// follow this call.
void LeaguesItemView::SetPosition(int place) {
    _position = place;
    _placeText->SetText(std::to_string(place));
    const bool hasMedal = place >= 1 && place <= PrizePlacesCount;
    _prizePlateImage->SetActive(hasMedal);
    _placeText->SetActive(!hasMedal);
    if (hasMedal) {
        static const std::array medals{Sprite("emoji/1st-place-medal"), Sprite("emoji/2nd-place-medal"),
                                       Sprite("emoji/3rd-place-medal")};
        _prizePlateImage->Sprite = medals[place - 1];
    }
    _placeColor = Theme::Quiet;
    _placeText->Color = hasMedal || _isPlayer ? Theme::White : _placeColor;
}

void LeaguesItemView::SetPoints(int points) {
    _points = points;
    _pointsPlate->Caption->SetText(std::to_string(points));
}

// Read back from the label, since the stored points already hold the final figure while a count is
// running.
int LeaguesItemView::ShownPoints() const {
    return std::atoi(_pointsPlate->Caption->Text().c_str());
}

void LeaguesItemView::SetPlaceColor(Color color) {
    // Kept for the row's name, which may come after: a pooled row may still be the player's.
    _placeColor = color;
    if (_position > PrizePlacesCount && !_isPlayer) _placeText->Color = color;
}

void LeaguesItemView::SetLines(LeaguesActiveLines lines) {
    if (lines == LeaguesActiveLines::Bottom || lines == LeaguesActiveLines::All || lines == LeaguesActiveLines::None ||
        lines == LeaguesActiveLines::Top) {
        _topLineGo->SetActive(lines == LeaguesActiveLines::All || lines == LeaguesActiveLines::Top);
        _bottomLineGo->SetActive(lines == LeaguesActiveLines::All || lines == LeaguesActiveLines::Bottom);
    }
}

void LeaguesItemView::SetPlayer() {
    _isPlayer = true;
    _card->SetTone(Theme::Blue);
    _nameText->SetTerm("leagues.me");
    _nameText->Color = Theme::White;
    if (_position > PrizePlacesCount) _placeText->Color = Theme::White;
    _pointsPlate->SetTone(Theme::Blue);
    _pointsPlate->Caption->Color = Theme::White;
    // On the player's blue card the gain reads in white, as the rest of its words do; green would barely show there.
    _addPointsText->Color = Theme::White.WithAlpha(_addPointsText->Color.A);
}

// Puts back every colour and tone that SetPlayer changes, as the same pooled row may have been the
// player's before. The place's number returns to the zone colour kept for it.
void LeaguesItemView::SetBot(std::string_view botName) {
    _isPlayer = false;
    if (_position > PrizePlacesCount) _placeText->Color = _placeColor;
    _card->SetTone(Theme::Paper);
    _nameText->SetText(botName);
    _nameText->Color = Theme::Ink;
    _pointsPlate->SetTone(Theme::Mist);
    _pointsPlate->Caption->Color = Theme::Ink;
    _addPointsText->Color = Theme::Green.Lip.WithAlpha(_addPointsText->Color.A);
}

void LeaguesItemView::SetRewards(const GiftReward& reward, const Sprite& giftSprite) {
    _giftParentRect->SetActive(true);
    // An empty sprite falls back to the wrapped gift, so a reused row doesn't keep the picture of
    // its last place.
    _giftImage->Sprite = giftSprite ? giftSprite : Sprite("emoji/wrapped-gift");
    const float side = GiftSizeOf(reward.GiftSize);
    _giftImage->Self().SetSize({side, side});
}

void LeaguesItemView::SetNoRewards() {
    _giftParentRect->SetActive(false);
}

void LeaguesItemView::SetPinned(bool pinned) {
    _pinnedBackGo->SetActive(pinned);
}

void LeaguesItemView::ResetWin() {
    // The sequence is stopped first, or its remaining steps would move the gift and fade the gain
    // again after the reset.
    _sequence.Kill();
    SetPinned(false);
    _giftParentRect->SetAnchoredPosition({DefaultGiftPosX, 0});
    _addPointsText->Color = _addPointsText->Color.WithAlpha(0);
}

Tween LeaguesItemView::ShowAddPoints(int prevPoints, float& totalDuration) {
    return ShowAddPoints(prevPoints, _points, totalDuration);
}

// The count is laid into the sequence at 0.4 s and lasts 0.6 s, ending at 1.0 s, just when the
// sequence's callback writes the final figure. From 100 to 130, halfway through reads 115 with
// "+15" beside it.
Tween LeaguesItemView::ShowAddPoints(int prevPoints, int currentPoints, float& totalDuration) {
    const Tween sequence = ShowAddPointsCountedBy(prevPoints, currentPoints, 0.6f, totalDuration);
    const Handle<LeaguesItemView> self = this;
    const auto count = [self, prevPoints, currentPoints](float progress) {
        if (self) self->ShowCounted(prevPoints + RoundToInt(static_cast<float>(currentPoints - prevPoints) * progress));
    };
    _sequence.Insert(GainLead, Tweens::Value(this, 0.0f, 1.0f, 0.6f, count));
    return sequence;
}

Tween LeaguesItemView::ShowAddPointsCountedBy(int prevPoints, int currentPoints, float countDuration,
                                              float& totalDuration) {
    _sequence.Kill();
    // The target has to be set before ShowCounted, which works out the rest of the gain from it.
    _gainTarget = currentPoints;
    _addPointsText->Color = _addPointsText->Color.WithAlpha(0);
    ShowCounted(prevPoints);
    // The gain fades in as it is, "+0" too when nothing was gained; the count then takes it down.
    _addPointsText->SetText(Format("+{0}", currentPoints - prevPoints));
    // The 0.6 s is the gift's slide back, 0.3, and the closing pause, 0.3. The lead's pause and
    // slide, 0.1 and 0.3, make up GainLead, so a count of 0.6 s gives 1.6 s in all.
    totalDuration = GainLead + countDuration + 0.6f;

    const Handle<LeaguesItemView> self = this;
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(GainLead - 0.3f)
                    .Append(Tweens::AnchorMoveX(_giftParentRect, SlideGiftPosX, 0.3f))
                    .Join(Tweens::Fade(*_addPointsText, 1.0f, 0.3f))
                    .AppendInterval(countDuration)
                    .AppendCallback([self, currentPoints] {
                        // Written outright, so the row ends on the exact figure even if the
                        // caller's last step of the count fell short.
                        if (self) self->ShowCounted(currentPoints);
                    })
                    .Append(Tweens::AnchorMoveX(_giftParentRect, DefaultGiftPosX, 0.3f))
                    .Join(Tweens::Fade(*_addPointsText, 0.0f, 0.3f))
                    .AppendInterval(0.3f);
    return _sequence;
}

// Changes the labels alone and leaves the stored points as they are. With a target of 130, 115
// reads "+15"; at 130 or beyond the gain is blank.
void LeaguesItemView::ShowCounted(int points) {
    const int left = _gainTarget - points;
    _addPointsText->SetText(left > 0 ? Format("+{0}", left) : std::string());
    _pointsPlate->Caption->SetText(std::to_string(points));
}

}  // namespace Code
