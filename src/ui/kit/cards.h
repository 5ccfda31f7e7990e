#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "ui/kit/basics.h"

/// Cards and the small plates that sit on them.
namespace Code::Kit {

/// A rounded face above a lip, perhaps with a picture and a caption.
class Plate : public UiBehaviour {
public:
    Handle<Image> Face;
    Handle<Image> Lip;
    Handle<Image> Icon;
    /// On an empty card, what stands for the icon in its column: the icon itself, or the disc under it.
    Handle<Node> IconPlace;
    Handle<Label> Caption;

    void SetTone(const Theme::Tone& tone);
    /// Paints the face, and the lip to match.
    void SetGradient(Theme::Gradient colors);
};

/// The pill under a bar's count, shown only while the count has a text.
class CountPlate : public Plate {
public:
    CountPlate() { PauseWhileHidden(); }

private:
    void LateUpdate() override;
};

class ProgressBar : public UiBehaviour {
public:
    Handle<Image> Track;
    /// Its `FillAmount` is the progress.
    Handle<Image> Fill;
    /// Empty until it is given a text. A ring has none.
    Handle<Label> Caption;
};

/// A good's picture with its amount on a plate under it, at a size that reads at a glance. The plate shows only
/// while the amount is shown and has a text.
/// A good stands as what it gives, wherever it is sold, won or claimed: a booster that the player cannot use yet wears
/// no lock here, since taking it is what gives it. It waits in stock, and its button on a level's bar keeps the lock
/// and says, at a tap, when it opens.
class RewardIcon : public UiBehaviour {
public:
    RewardIcon() { PauseWhileHidden(); }

    Handle<Image> Icon;
    Handle<Label> Amount;
    Handle<Node> AmountPlate;

    void Show(const Sprite& picture, std::string_view amount);

private:
    void LateUpdate() override;
};

/// The card that heads a list of things to win: their picture on a disc, a title, and how many are won, on a bar
/// towards all there are, or alone where there is no whole to count towards.
class Tally : public Plate {
public:
    Handle<ProgressBar> Bar;
    Handle<Label> Count;

    /// Without a `total`, the count stands alone.
    void Show(int won, int total);
};

/// As wide as its parent and 300 tall. `.AsColumn().Padding(...).HugHeight()` makes it as tall as its contents.
Item<Plate> Card(Box parent, const Theme::Tone& tone = Theme::Paper, float radius = Theme::CardRadius);
/// A card that fades as one, by the `CanvasGroup` on it: its lip shows only below its face, never through it.
Item<Plate> FadingCard(Box parent, const Theme::Tone& tone = Theme::Paper, float radius = Theme::CardRadius);
Item<Plate> GradientCard(Box parent, Theme::Gradient colors);
/// A card of 176 that lays its children out from the left.
Item<Plate> ListRow(Box parent, const Theme::Tone& tone = Theme::Paper);
/// A `Tally` of 240 as wide as its parent, the picture at its left in `tone`'s colour.
Item<Tally> TallyCard(Box parent, Picture picture, std::string_view term, const Theme::Tone& tone = Theme::Gold);
/// A speech bubble of 600: a padded column, as tall as its children. Its `Icon` is the tail.
Item<Plate> Bubble(Box parent, const Theme::Tone& tone = Theme::Paper, bool pointsUp = false);

/// A strip of `height`, as wide as its parent, with a picture of 64 (named "Picture") before a line, in two lines
/// where a language needs them: what has just happened, say. Returns the line; its parent is the strip.
Item<Label> Notice(Box parent, Picture picture, std::string_view term, Color ground, float height = 110);
/// What stands in the place of something still locked: a white strip of `height` with a lock before a line that says
/// what opens it, in two lines where a language needs them. Returns the line; its parent is the strip.
Item<Label> LockNotice(Box parent, std::string_view term = {}, float height = 110);

/// What a list shows while it holds nothing yet: a card of 900 with a large picture over a line that says how to fill
/// it, as tall as what it holds. Add a button to it for a way there.
Item<Plate> EmptyCard(Box parent, Picture picture, std::string_view term = {});
/// The same for a page that holds nothing else, as a tab with nothing in it yet: its picture large, on a pale disc.
Item<Plate> EmptyPage(Box parent, Picture picture, std::string_view term = {});
/// The heading of an empty card, under its picture: what is missing.
Item<Label> EmptyHeading(const Item<Plate>& card, std::string_view term = {});
/// In the place of an empty card's picture, a row of `count` faded tiles in its shape: what the list will hold.
Item<> ComingTiles(const Item<Plate>& card, int count);

/// What a pill leaves its text: from its left end past the picture and a gap after it, and from its right end.
inline constexpr float PillTextLeft = 108;
inline constexpr float PillTextRight = 24;
/// A counter of 250 x 100 with its picture at the left end, and its text a clear gap after the picture.
Item<Plate> Pill(Box parent, Picture picture, std::string_view text = {}, const Theme::Tone& tone = Theme::Paper);
/// What a pill with a plus leaves its text at its right end, the plus and a gap before it.
inline constexpr float PillPlusRoom = 88;
inline constexpr float PillPlusSize = 64;
/// The green plus at a pill's right end, on the middle of its face, that says a tap leads to more of what it counts.
Item<Image> PillPlus(Box pill);
/// A clock and a time, as wide as they need. `Theme::Shade` suits a gradient.
Item<Plate> TimerPlate(Box parent, const Theme::Tone& tone = Theme::Paper, float height = 92);
/// The share of a badge's height that its words take.
inline constexpr float BadgeTextShare = 0.6f;
/// The room a badge so tall keeps on either side of its words.
constexpr float BadgeSidePadding(float height) {
    return height * 0.3f;
}
/// The height of a badge whose words are drawn at `textSize`.
constexpr float BadgeHeightFor(float textSize) {
    return textSize / BadgeTextShare;
}
/// A flat tag such as "New", or a count; round while its text is short. A tag of capitals may give its words a larger
/// share of its height.
Item<Plate> Badge(Box parent, std::string_view term = {}, const Theme::Tone& tone = Theme::Red, float height = 64,
                  float textShare = BadgeTextShare);
/// Keeps a badge no wider than `widest`: words too long for it shrink rather than carry it past what it belongs to.
void KeepBadgeWithin(Plate& badge, float widest);
/// A price before a sale, in that style, struck through by a red line as thick as its size calls for. `FitStrike` makes
/// the line span the words once they are set.
Item<Label> StruckText(Box parent, Theme::TextStyle style);
void FitStrike(Label& text);
/// The mark for news, on its parent's top right corner.
Item<Image> Dot(Box parent, Color color = Theme::Red);
/// Three dots on a band of the ground, as wide as its parent and `GapMarkHeight` tall: rows of a list are left out
/// there. It fades as one.
inline constexpr float GapMarkHeight = 56;
Item<CanvasGroup> GapMark(Box parent, Color ground = Theme::Ground);

/// As wide as its parent; in a row, it takes the room that is left.
Item<ProgressBar> Bar(Box parent, Color color = Theme::Green, float height = 44);
/// A count that stands on a bar, over its fill and its track alike: ink on a paper pill as tall as a bar whose count
/// is drawn so large, so that the fill's edge passes behind the count rather than through it. The pill shows only
/// while the count has a text.
Item<Label> BarText(Box bar, Theme::TextStyle style = Theme::Small);
Item<ProgressBar> Ring(Box parent, float size, Color color = Theme::Green);

Item<RewardIcon> RewardItem(Box parent, Picture picture = {}, std::string_view amount = {}, float size = 180);
/// How a window that pays goods shows each one: its picture on a white card of `size` across, its amount in the ink
/// count pill hung on the card's foot, which reads on a popup's paper and on the dim of a prize alike.
/// `Theme::Mist` sets the card off a white popup.
Item<RewardIcon> RewardCard(Box parent, Picture picture = {}, std::string_view amount = {}, float size = 216,
                            const Theme::Tone& tone = Theme::Paper);
/// How far a `RewardCard` of `size` reaches, its amount included.
Vector2 RewardCardExtent(float size);
/// The size of a `RewardItem` whose picture, over its amount's plate, is `picture` high.
float RewardItemSizeFor(float picture);
/// A good in a list's row, which has no room under it for a hanging plate: its picture fills the box, and its amount's
/// plate sits on the picture's lower right corner, inside the box, so that both stay on the row's face.
Item<RewardIcon> RowReward(Box parent, Picture picture = {}, std::string_view amount = {}, float size = 120);
/// The size of a `RowReward` whose picture is `picture` high.
float RowRewardSizeFor(float picture);

/// The lip and the face of a raised shape, filling a box. Cards and buttons are made of it.
struct RaisedShape {
    Handle<Image> Lip;
    Handle<Image> Face;
};
RaisedShape Raise(Box box, const Theme::Tone& tone, float radius, float lip);

/// A card that has just been bought, for coins or for an ad, swells once and settles as it takes its new face, so
/// that the change is seen where the player looks: half a second on, when what the tap opened has gone, by `punch` of
/// its size over `duration`. Kill the one before, if it may still run.
Tween BounceBought(Node& card, Owner owner, float punch = 0.15f, float duration = 0.5f);
/// With `BounceBought`, on its beat: gold rays burst from behind `opener`, what the card now opens with, and fade as
/// the card settles, so that a card bought for an ad or a ticket, which has no coins to fly, is seen taking its new
/// face as one bought for coins is. `onBurst` runs as they burst: the card's owner plays the sound of a purchase there.
Tween BurstBought(Node& opener, Owner owner, std::function<void()> onBurst = {});

}  // namespace Code::Kit
