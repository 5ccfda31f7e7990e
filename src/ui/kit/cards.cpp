#include "ui/kit/cards.h"

#include <algorithm>
#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/masks.h"
#include "ui/kit/frames.h"

namespace Code::Kit {
namespace {

constexpr float ThinLip = 6;
/// The disc of an empty list's picture.
constexpr float EmptyDiscSize = 360;
// The share of a bar's height that its count takes.
constexpr float BarTextShare = 0.8f;

Item<Plate> NewPlate(Box parent, std::string_view name, const Theme::Tone& tone, float radius, float lip) {
    const Item<Plate> plate = Add<Plate>(parent).Named(name);
    const RaisedShape shape = Raise(plate, tone, radius, lip);
    plate->Lip = shape.Lip;
    plate->Face = shape.Face;
    return plate;
}

// A picture before a line that takes two lines where a language needs them, on a strip of `height`.
Item<Label> NoticeLine(Item<> strip, Picture picture, std::string_view term, float height) {
    strip.AsRow(20).Padding(36, 36, 0, 0);
    Icon(strip, picture, 64).Named("Picture");
    return Paragraph(strip, term, Theme::Strong.In(Theme::Quiet)).Grow().Height(height - 16);
}

}  // namespace

void Plate::SetTone(const Theme::Tone& tone) {
    Face->Color = tone.Face;
    Face->Gradient.reset();
    if (Lip) Lip->Color = tone.Lip;
    if (Caption) Caption->Color = tone.Text;
}

void Plate::SetGradient(Theme::Gradient colors) {
    SetTone({Theme::White, Lerp(colors.Bottom, Theme::Ink, 0.3f)});
    Face->Gradient = CornerColors::Vertical(colors.Top, colors.Bottom);
}

void Tally::Show(int won, int total) {
    // Alone, the count stands at the right, level with the title in the card's middle.
    const float face = Self().Height() - Theme::Lip;
    Caption->Self().SetAnchoredY(total > 0 ? -Caption->Self().Height() / 2 - 36 : -face / 2);
    Bar->Self().SetActive(total > 0);
    Bar->Fill->FillAmount = total > 0 ? std::clamp(static_cast<float>(won) / static_cast<float>(total), 0.0f, 1.0f) : 0;
    Bar->Caption->SetText(total > 0 ? Format("{0} / {1}", won, total) : std::string());
    Count->Self().SetActive(total <= 0);
    Count->SetText(ToString(won));
}

void RewardIcon::Show(const Sprite& picture, std::string_view amount) {
    Icon->Sprite = picture;
    Amount->SetText(amount);
}

void RewardIcon::LateUpdate() {
    // Callers set and hide the amount on its own; the plate follows it.
    if (!Amount || !AmountPlate) return;
    const bool shows = Amount->Self().ActiveSelf() && !Amount->Text().empty();
    if (AmountPlate->ActiveSelf() != shows) AmountPlate->SetActive(shows);
}

void CountPlate::LateUpdate() {
    // Callers set the count on its own; the pill follows it.
    const bool shows = Caption && !Caption->Text().empty();
    if (Face && Face->Enabled() != shows) Face->SetEnabled(shows);
}

RaisedShape Raise(Box box, const Theme::Tone& tone, float radius, float lip) {
    RaisedShape shape;
    if (lip > 0) shape.Lip = Rounded(box, tone.Lip, radius).FillHeight(lip, 0).Named("Lip");
    shape.Face = Rounded(box, tone.Face, radius).FillHeight(0, lip).Named("Face");
    return shape;
}

Item<Plate> Card(Box parent, const Theme::Tone& tone, float radius) {
    return NewPlate(parent, "Card", tone, radius, Theme::Lip).Height(300).FillWidth();
}

Item<Plate> FadingCard(Box parent, const Theme::Tone& tone, float radius) {
    // Faded parts are each blended on their own: the lip keeps out from under the face, up to a little inside the
    // face's edge, which its soft rim then blends over as on any card.
    constexpr float UnderRim = 2;
    const Item<Plate> card = Add<Plate>(parent).Named("Card").Height(300).FillWidth();
    card.With<CanvasGroup>();
    const auto faceShape = Rounded(card, Theme::Clear, radius).Named("LipMask");
    faceShape.FillWidth(UnderRim).FillHeight(UnderRim, Theme::Lip + UnderRim);
    faceShape.With<Mask>()->Inverted = true;
    card->Lip = Rounded(faceShape, tone.Lip, radius)
                    .Named("Lip")
                    .FillWidth(-UnderRim)
                    .FillHeight(Theme::Lip - UnderRim, -Theme::Lip - UnderRim);
    card->Face = Rounded(card, tone.Face, radius).FillHeight(0, Theme::Lip).Named("Face");
    return card;
}

Item<Plate> GradientCard(Box parent, Theme::Gradient colors) {
    const Item<Plate> card = Card(parent);
    card->SetGradient(colors);
    return card;
}

Item<Plate> ListRow(Box parent, const Theme::Tone& tone) {
    return Card(parent, tone, 48).Height(176).AsRow(Theme::Gap).Padding(32, 32, 0, Theme::Lip).Aligned(Align::Left);
}

Item<Tally> TallyCard(Box parent, Picture picture, std::string_view term, const Theme::Tone& tone) {
    constexpr float Height = 240;
    constexpr float Disc = 176;
    constexpr float Inset = 32;
    const Item<Tally> card = Add<Tally>(parent).Named("Tally").Height(Height).FillWidth();
    const RaisedShape shape = Raise(card, Theme::Paper, Theme::CardRadius, Theme::Lip);
    card->Lip = shape.Lip;
    card->Face = shape.Face;
    card->Icon = Hero(card, picture, tone, Disc);
    Kit::Item<>(card->Icon->Self().Parent(), card->Icon->Self().Parent()).Left(Inset).AtY(Theme::Lip / 2);
    const float left = Inset + Disc + Theme::Gap;
    card->Caption = Text(card, term, Theme::Heading)
                        .FillWidth(left, Inset + 140)
                        .Height(88)
                        .Top(36)
                        .Pivot(0.5f, 0.5f)
                        .TextAligned(TextAlign::Left);
    card->Caption->MinFontScale = Theme::LeastTextSize / Theme::Heading.Size;
    card->Bar = Bar(card, tone, 56).FillWidth(left, Inset).Bottom(Theme::Lip + 44);
    card->Count = Text(card, {}, Theme::Title.In(tone.Lip))
                      .Width(140)
                      .Height(110)
                      .Right(Inset)
                      .AtY(Theme::Lip / 2)
                      .Pivot(1, 0.5f)
                      .TextAligned(TextAlign::Right);
    card->Show(0, 0);
    return card;
}

Item<Plate> Bubble(Box parent, const Theme::Tone& tone, bool pointsUp) {
    const Item<Plate> bubble = NewPlate(parent, "Bubble", tone, 44, ThinLip);
    bubble.Width(600).HugHeight().AsColumn(16).Padding(36, 36, 30, 30 + ThinLip);
    const Item<Image> tail = Icon(bubble, "ui/tail", 0, tone.Face).Size(60, 35).Named("Tail");
    bubble->Icon = pointsUp ? tail.Top(-33).Pivot(0.5f, 0.5f).Rotated(180) : tail.Bottom(-27);
    return bubble;
}

Item<Label> Notice(Box parent, Picture picture, std::string_view term, Color ground, float height) {
    const Item<> notice = Group(parent, "Notice").Height(height).FillWidth();
    Rounded(notice, ground);
    return NoticeLine(notice, picture, term, height);
}

Item<Label> LockNotice(Box parent, std::string_view term, float height) {
    const Item<Image> notice = Rounded(parent, Theme::White).Size(Theme::ContentWidth, height).Named("Locked");
    // As wide as the cards under it, on a wide window too.
    ContentWide(notice);
    return NoticeLine({notice, notice}, "emoji/locked", term, height);
}

namespace {

/// An empty card's column, with nothing in it yet.
Item<Plate> EmptyColumn(Box parent) {
    const Item<Plate> card = Card(parent).Width(900).HugHeight();
    card.AsColumn(30).Padding(50, 50, 50, 50 + Theme::Lip);
    return card;
}

/// Its picture, kept with what stands for it in the column, the picture itself or the disc under it, over the line.
Item<Plate> WithPicture(const Item<Plate>& card, const Item<Image>& picture, std::string_view term) {
    card->Icon = picture;
    card->IconPlace = picture.Root;
    card->Caption = Paragraph(card, term, Theme::Body);
    return card;
}

}  // namespace

Item<Plate> EmptyCard(Box parent, Picture picture, std::string_view term) {
    const Item<Plate> card = EmptyColumn(parent);
    return WithPicture(card, Icon(card, picture, 180), term);
}

Item<Plate> EmptyPage(Box parent, Picture picture, std::string_view term) {
    // The picture stands large on a pale disc, as a popup's does, so that the empty page reads as a page of its own
    // rather than a note.
    const Item<Plate> card = EmptyColumn(parent);
    WithPicture(card, Hero(card, picture, Theme::Blue, EmptyDiscSize), term);
    card.Padding(50, 50, 70, 60 + Theme::Lip);
    return card;
}

Item<Label> EmptyHeading(const Item<Plate>& card, std::string_view term) {
    const Item<Label> heading = Paragraph(card, term, Theme::Heading);
    heading->Self().SetSiblingIndex(card->IconPlace->SiblingIndex() + 1);
    return heading;
}

Item<> ComingTiles(const Item<Plate>& card, int count) {
    constexpr float tile = 190;
    const Item<> row = Group(card, "Coming").Height(tile).AsRow(Theme::Gap);
    row->SetSiblingIndex(card->IconPlace->SiblingIndex());
    for (int i = 0; i < count; ++i) {
        const Item<Image> face = Rounded(Group(row, "Tile").Size(tile), Theme::Line.WithAlpha(0.55f));
        Icon(face, card->Icon->Sprite, tile * 0.6f, Theme::White.WithAlpha(0.3f));
    }
    card->IconPlace->SetActive(false);
    return row;
}

Item<Plate> Pill(Box parent, Picture picture, std::string_view text, const Theme::Tone& tone) {
    const Item<Plate> pill = NewPlate(parent, "Pill", tone, Theme::FullyRound, ThinLip).Size(250, 100);
    pill->Icon = Icon(pill, picture, 80).Left(10).AtY(ThinLip / 2).Pivot(0.5f, 0.5f);
    pill->Caption =
        Text(pill, text, Theme::Strong.Sized(46).In(tone.Text)).FillWidth(PillTextLeft, PillTextRight).AtY(ThinLip / 2);
    return pill;
}

Item<Image> PillPlus(Box pill) {
    const Item<Image> plus = Circle(pill, PillPlusSize, Theme::Green).Named("Plus").Right(14).AtY(ThinLip / 2);
    Icon(plus, "glyph/plus-bold", 40);
    return plus;
}

Item<Plate> TimerPlate(Box parent, const Theme::Tone& tone, float height) {
    const float lip = tone.Lip.A > 0 ? ThinLip : 0;
    const Item<Plate> plate = NewPlate(parent, "Timer", tone, Theme::FullyRound, lip).Height(height).HugWidth();
    plate.AsRow(height * 0.24f).Padding(height * 0.3f, height * 0.45f, 0, lip);
    const Color clock = tone.Text == Theme::Ink ? Theme::Blue.Face : tone.Text;
    plate->Icon = Icon(plate, "glyph/clock-fill", height * 0.56f, clock);
    plate->Caption = Text(plate, {}, Theme::Strong.Sized(std::max(height * 0.5f, Theme::LeastTextSize)).In(tone.Text));
    return plate;
}

Item<Plate> Badge(Box parent, std::string_view term, const Theme::Tone& tone, float height, float textShare) {
    const Item<Plate> badge = NewPlate(parent, "Badge", tone, Theme::FullyRound, 0).Height(height).HugWidth();
    badge.AsRow().Padding(BadgeSidePadding(height), 0).With<ContentSizeFitter>()->MinSize.x = height;
    badge->Caption =
        Text(badge, term, Theme::Small.Sized(std::max(height * textShare, Theme::LeastTextSize)).In(tone.Text));
    return badge;
}

void KeepBadgeWithin(Plate& badge, float widest) {
    Place(badge.Caption->Self()).MaxWidth(widest - 2 * BadgeSidePadding(badge.Self().Height()));
}

Item<Label> StruckText(Box parent, Theme::TextStyle style) {
    const Item<Label> text = Text(parent, {}, style);
    Rounded(text, Theme::Red, Theme::FullyRound).Named("Strike").Height(std::max(6.f, style.Size / 7)).At(0, 0);
    return text;
}

void FitStrike(Label& text) {
    const Handle<Node> strike = text.Self().Find("Strike");
    const float words = std::min(text.PreferredWidth(), text.Self().Width());
    strike->SetSize({words + text.FontSize * 0.3f, strike->Height()});
}

Item<Image> Dot(Box parent, Color color) {
    return Circle(parent, 40, color).Named("Dot").Top().Right().Pivot(0.5f, 0.5f);
}

Item<CanvasGroup> GapMark(Box parent, Color ground) {
    const Item<CanvasGroup> mark = Add<CanvasGroup>(parent).Named("Gap").Height(GapMarkHeight).FillWidth();
    // While it shows, a touch on it reaches nothing of the rows it hides.
    Solid(mark, ground)->RaycastTarget = true;
    const Item<> dots = Group(mark, "Dots").Fill().AsRow(18);
    for (int dot = 0; dot < 3; ++dot) Circle(dots, 16, Theme::Quiet);
    return mark;
}

Item<ProgressBar> Bar(Box parent, Color color, float height) {
    const Item<ProgressBar> bar = Add<ProgressBar>(parent).Height(height).FillWidth();
    bar->Track = Rounded(bar, Theme::Line, Theme::FullyRound);
    bar->Fill = Rounded(bar, color, Theme::FullyRound);
    bar->Fill->FillMethod = FillMethod::Horizontal;
    bar->Fill->FillAmount = 0;
    bar->Caption = BarText(bar, Theme::Strong.Sized(std::max(height * BarTextShare, Theme::LeastTextSize)));
    return bar;
}

Item<Label> BarText(Box bar, Theme::TextStyle style) {
    // Ink, as the top bar's counters. A rim round the letters would draw a second stroke beside a slash that stands
    // on the fill's edge, so the count stands on paper instead, which reads over the fill and the track alike.
    const float height = style.Size / BarTextShare;
    const Item<CountPlate> plate = Add<CountPlate>(bar).Named("Count").Height(height).HugWidth();
    plate->Face = Rounded(plate, Theme::Paper.Face, Theme::FullyRound).Named("Face");
    plate.AsRow().Padding(BadgeSidePadding(height), 0).With<ContentSizeFitter>()->MinSize.x = height;
    const Item<Label> text = Text(plate, {}, style.In(Theme::Ink));
    plate->Caption = text;
    return text;
}

Item<ProgressBar> Ring(Box parent, float size, Color color) {
    const Item<ProgressBar> ring = Add<ProgressBar>(parent).Size(size);
    ring->Track = Icon(ring, "ui/ring", size, Theme::Line).Fill();
    ring->Fill = Icon(ring, "ui/ring", size, color).Fill();
    ring->Fill->FillMethod = FillMethod::Radial;
    ring->Fill->FillAmount = 0;
    return ring;
}

namespace {

constexpr float RewardPlateShare = 0.32f;
constexpr float RewardPictureInset = 0.04f;
/// Of its plate's height, how much of it the picture stands clear of.
constexpr float RewardPlateRise = 0.6f;

float RewardPlateHeight(float size) {
    return std::max(BadgeHeightFor(Theme::LeastTextSize), size * RewardPlateShare);
}

/// A reward card is a little taller than wide; its picture fills most of it.
constexpr float RewardCardAspect = 228.f / 216;
constexpr float RewardCardPicture = 156.f / 216;
/// How much of the amount's pill hangs below the card's foot, of its height.
constexpr float RewardCardPillDrop = 0.6f;

}  // namespace

float RewardItemSizeFor(float picture) {
    // The picture stands from the item's top down to the plate's rise, the plate as tall as the type scale asks or a
    // share of the item, whichever is more; the item is wide enough for it either way.
    const float least = picture + RewardPlateRise * BadgeHeightFor(Theme::LeastTextSize);
    if (least * RewardPlateShare <= BadgeHeightFor(Theme::LeastTextSize)) return least;
    return picture / (1 - RewardPlateRise * RewardPlateShare);
}

Item<RewardIcon> RewardItem(Box parent, Picture picture, std::string_view amount, float size) {
    const Item<RewardIcon> item = Add<RewardIcon>(parent).Size(size);
    // The plate hangs from the foot of the picture and only just covers it, so both the picture and its amount
    // read whole; its text keeps to the type scale however small the item.
    const float plateHeight = RewardPlateHeight(size);
    item->Icon = Icon(item, picture).Fill(size * RewardPictureInset).FillHeight(0, plateHeight * RewardPlateRise);
    // An ink plate, so the amount stands out on white cards and gradients alike.
    const Item<Plate> plate = Badge(item, amount, {Theme::Ink, Theme::Ink, Theme::White}, plateHeight)
                                  .Bottom(-plateHeight * 0.3f)
                                  .Named("AmountPlate");
    item->Amount = plate->Caption;
    item->AmountPlate = plate;
    if (amount.empty()) plate.Hidden();
    return item;
}

float RowRewardSizeFor(float picture) {
    return picture / (1 - 2 * RewardPictureInset);
}

Item<RewardIcon> RowReward(Box parent, Picture picture, std::string_view amount, float size) {
    const Item<RewardIcon> item = Add<RewardIcon>(parent).Named("RowReward").Size(size);
    item->Icon = Icon(item, picture).Fill(size * RewardPictureInset);
    // A plate of the type scale's least size, on the picture's corner rather than under it: the row keeps the
    // picture as tall as its face.
    const Item<Plate> plate =
        Badge(item, amount, {Theme::Ink, Theme::Ink, Theme::White}, BadgeHeightFor(Theme::LeastTextSize))
            .Bottom(0)
            .Right(0)
            .Named("AmountPlate");
    item->Amount = plate->Caption;
    item->AmountPlate = plate;
    if (amount.empty()) plate.Hidden();
    return item;
}

Item<RewardIcon> RewardCard(Box parent, Picture picture, std::string_view amount, float size, const Theme::Tone& tone) {
    const Vector2 extent = RewardCardExtent(size);
    const float cardHeight = size * RewardCardAspect;
    // The box reaches down to the amount's foot, so that a row or a column of cards keeps the amounts clear of what
    // follows; the card stands at its top.
    const Item<RewardIcon> item = Add<RewardIcon>(parent).Named("RewardCard").Size(extent.x, extent.y);
    const Item<Plate> card = Card(item, tone).Size(size, cardHeight).Top();
    item->Icon = Icon(card, picture, size * RewardCardPicture).AtY(Theme::Lip / 2);
    // The amount stands in the count pill every good's count wears, hung on the card's foot; it shows only while there
    // is an amount.
    const Item<Plate> plate = Badge(item, amount, {Theme::Ink, Theme::Ink, Theme::White}, RewardPlateHeight(size))
                                  .Bottom(0)
                                  .Named("AmountPlate");
    item->Amount = plate->Caption;
    item->AmountPlate = plate;
    return item;
}

Vector2 RewardCardExtent(float size) {
    return {size, size * RewardCardAspect + RewardPlateHeight(size) * RewardCardPillDrop};
}

namespace {

/// Whether a card stands whole inside the clip of the list that holds it, or there is no such clip.
bool StandsWithinClip(const Node& card) {
    const Handle<Node> parent = card.Parent();
    const Handle<RectMask> clip = parent ? parent->GetInParents<RectMask>() : nullptr;
    if (!clip) return true;
    const Rect area = clip->Self().WorldRect(), rect = card.WorldRect();
    constexpr float Slack = 0.5f;
    return rect.Min.x >= area.Min.x - Slack && rect.Min.y >= area.Min.y - Slack &&
           rect.Max().x <= area.Max().x + Slack && rect.Max().y <= area.Max().y + Slack;
}

/// Lifts a card out of its list's clip, drawn just above the canvas it stands in, or puts it back.
void LiftOutOfClip(Node& card, bool isLifted) {
    const Handle<Canvas> own = card.Get<Canvas>();
    if (!isLifted) {
        if (own) own->OverrideSorting = false;
        return;
    }
    const Handle<Node> parent = card.Parent();
    const Handle<Canvas> above = parent ? Canvas::Above(*parent) : nullptr;
    if (!above || !StandsWithinClip(card)) return;
    const Handle<Canvas> canvas = own ? own : Handle<Canvas>(card.Add<Canvas>());
    canvas->SortingOrder = above->PlacedOrder().Order;
    canvas->OverrideSorting = true;
}

/// What a card bought does waits this long, for what the tap opened to go.
constexpr float BoughtBeat = 0.5f;

}  // namespace

Tween BounceBought(Node& card, Owner owner, float punch, float duration) {
    // At its peak the card is larger than the room its list keeps for it: while it swells it is drawn clear of the
    // list's clip, so that its corners and edges show whole. A card the list shows only in part stays clipped.
    const Handle<Node> node(&card);
    const Tween bounce = Tweens::Sequence(owner)
                             .AppendInterval(BoughtBeat)
                             .AppendCallback([node] {
                                 if (node) LiftOutOfClip(*node, true);
                             })
                             .Append(Tweens::PunchScale(card.SetLocalScale(1), punch, duration, 0, 1));
    // Heard by the card rather than its use, so that a card given back to its pool mid-swell is put back too.
    bounce.WhenEnded().Then(node, [node] {
        if (node) LiftOutOfClip(*node, false);
    });
    return bounce;
}

Tween BurstBought(Node& opener, Owner owner, std::function<void()> onBurst) {
    constexpr float From = 0.5f, To = 1.15f;
    constexpr float Flash = 0.12f, Spread = 0.6f, FadeOut = 0.45f;
    const Handle<Node> parent = opener.Parent();
    if (!parent) return {};
    const Handle<Node> face = parent->Find("Face");
    const bool onFace = face && face->Parent() == parent;
    // One burst to a card, kept in it for its next purchase: drawn on the card's face, under its texts and pictures,
    // and cut to the face's shape, so that it lights the card and never its neighbours in the list, even as the card
    // swells over them.
    Handle<Node> cut = parent->Find("BoughtBurstCut");
    if (!cut) {
        const Item<Mask> shape = RoundedClip(parent).Floating().Named("BoughtBurstCut");
        cut = shape.Root;
        if (onFace) {
            cut->SetAnchors(face->AnchorMin(), face->AnchorMax())
                .SetPivot(face->Pivot())
                .SetSizeDelta(face->SizeDelta())
                .SetAnchoredPosition(face->AnchoredPosition());
            if (const Handle<Image> faceShape = face->Get<Image>())
                cut->Get<Image>()->PixelsPerUnitMultiplier = faceShape->PixelsPerUnitMultiplier;
        } else {
            cut->SetAnchors(Vector2(0), Vector2(1)).SetSizeDelta(Vector2(0)).SetAnchoredPosition(Vector2(0));
        }
        Rays(cut, 1, Theme::Gold.WithAlpha(0), 90).Named("BoughtBurst");
    }
    const Handle<Image> burst = cut->Find("BoughtBurst")->Get<Image>();
    Node& rays = burst->Self();
    // Off between bursts, so that a card bought long ago spins and cuts nothing in its frames.
    cut->SetActive(true);
    cut->SetSiblingIndex(onFace ? face->SiblingIndex() + 1 : opener.SiblingIndex());
    // Sized by the room about what it opens with; whatever of it reaches past the face is cut there.
    constexpr float PastEdge = 1.6f;
    const Rect card = parent->WorldRect();
    const Vector2 centre = opener.WorldRect().Center();
    const float unit = card.Height() > 0 ? parent->Height() / card.Height() : 1;
    const float room = std::min(centre.y - card.Min.y, card.Max().y - centre.y) * unit;
    const float wide = opener.Width() * 1.25f;
    rays.SetSize(Vector2(room > 0 ? std::min(wide, 2 * room * PastEdge) : wide));
    rays.SetPosition(centre);
    rays.SetLocalScale(From);
    burst->Color.A = 0;
    const Tween shine = Tweens::Sequence(owner)
                            .AppendInterval(BoughtBeat)
                            .AppendCallback([onBurst = std::move(onBurst)] {
                                if (onBurst) onBurst();
                            })
                            .Append(Tweens::Fade(burst, 1, Flash))
                            .Join(Tweens::Scale(rays, To, Spread).SetEase(Ease::OutCubic))
                            .Append(Tweens::Fade(burst, 0, FadeOut));
    // A card given back to its pool mid-burst comes to its next use without it.
    shine.WhenEnded().Then(burst, [burst, cut] {
        if (burst) burst->Color.A = 0;
        if (cut) cut->SetActive(false);
    });
    return shine;
}

}  // namespace Code::Kit
