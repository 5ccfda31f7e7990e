#include "ui/widgets/top_card_view.h"

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"

namespace Code {
namespace {

constexpr float TitleWidth = 490;
constexpr float Inset = 50;
/// Shrunk no further than this, a card's picture still reads.
constexpr float LeastPictureScale = 0.6f;

}  // namespace

void ITopPanelGalleryView::KeepWithin(float room) {
    if (_ownWidth == 0) _ownWidth = Self().Width();
    SetCardWidth(std::min(_ownWidth, room));
}

void ITopPanelGalleryView::FillRoom(float room) {
    if (_ownWidth == 0) _ownWidth = Self().Width();
    SetCardWidth(room);
}

void ITopPanelGalleryView::SetCardWidth(float width) {
    Self().SetWidth(width);
}

Kit::Box TopCardView::BuildCard(Theme::Gradient colors, const Sprite& hero, std::string_view titleTerm,
                                std::string_view buttonTerm) {
    const auto card = Kit::CardButton(Kit::Place(this).Size(CardWidth, CardHeight), "Card").Fill();
    _bgButton = card;

    // Where it must, the disc shrinks towards the card's lower right, out of the way of the words at the top.
    const auto picture = Kit::Hero(card, hero, Theme::White, 340).Right(32).AtY(0).Pivot(1, 0.25f);
    _heroDisc = picture;
    _hero = picture;
    Kit::MarkCardPicture(*_heroDisc);
    _title = Kit::Text(card, titleTerm, TitleStyle).Left(Inset).Top(36).MaxWidth(TitleWidth);
    // The card's name and how long it has left are what the player reads of it, as a window's title and timer.
    Kit::MarkLandmark(_title->Self());
    SetColors(colors);
    _timer = Kit::TimerPlate(card, Theme::Shade, 72).Left(Inset).Top(TimerTop);
    Kit::MarkLandmark(_timer->Self());
    _button = Kit::SmallButton(card, "Play", buttonTerm, ButtonTone()).Left(Inset).Bottom(36);
    // What stands over the carousel for a while, such as the medal plates, may take the card's picture, not its button,
    // nor its foot, where it would hang over the card's edge.
    Kit::MarkNeverCovered(*Kit::Group(Handle<Node>(_button->Self()), "Kept").Fill());
    Kit::MarkNeverCovered(*Kit::Group(card, "Foot").FillWidth().Height(36 + Theme::Lip).Bottom(-Theme::Lip));

    _bgButton->OnClick.Connect(this, OnClick);
    _button->OnClick.Connect(this, OnClick);
    return card;
}

void TopCardView::SetCardWidth(float width) {
    ITopPanelGalleryView::SetCardWidth(width);
    FitTitle();
}

void TopCardView::KeepTitleLeftOf(Handle<Node> piece) {
    _titleNeighbour = piece;
    FitTitle();
}

void TopCardView::FitTitle() {
    FitTitleWithin(1);
}

float TopCardView::GivenRoom() const {
    return TitleWidth - std::max(0.f, CardWidth - Self().Width());
}

void TopCardView::FitTitleWithin(float largestPictureScale) {
    if (!_title || !_heroDisc) return;
    _heroDisc->SetLocalScale(largestPictureScale);
    Layout::Refresh(Self());
    const Rect card = Self().WorldRect();
    if (card.Width() <= 0) return;
    const float unit = Self().Width() / card.Width();
    if (_titleNeighbour) {
        const float left = (_titleNeighbour->WorldRect().Min.x - card.Min.x) * unit;
        Kit::Place(_title->Self()).MaxWidth(std::min(GivenRoom(), left - Theme::Gap - Inset));
        return;
    }
    // The words may run on along the top of the picture's disc, up to its round edge at their foot; where they need
    // more, the disc shrinks towards the card's lower right, no further than it still reads.
    const Rect disc = _heroDisc->WorldRect();
    const Rect words = _title->Self().WorldRect();
    const Vector2 pivot = _heroDisc->Pivot();
    const float scale = std::max(_heroDisc->LocalScale().x, 0.001f);
    // The disc's pivot and unscaled size in the card's units, upwards from the card's foot.
    const float size = disc.Width() * unit / scale;
    const float pivotX = (disc.Min.x - card.Min.x) * unit + pivot.x * size * scale;
    const float pivotY =
        (std::min(disc.Min.y, disc.Max().y) - std::min(card.Min.y, card.Max().y)) * unit + pivot.y * size * scale;
    const float foot = (std::min(words.Min.y, words.Max().y) - std::min(card.Min.y, card.Max().y)) * unit;
    const float widest = Self().Width() - 2 * Inset;
    const auto roomAt = [&](float s) {
        const float radius = size * s / 2;
        const float centreX = pivotX + (0.5f - pivot.x) * size * s;
        const float centreY = pivotY + (0.5f - pivot.y) * size * s;
        const float rise = std::abs(foot - centreY);
        if (rise >= radius) return widest;
        // Never less than the room that a title of a card this wide always had.
        return std::max(GivenRoom(),
                        std::min(widest, centreX - std::sqrt(radius * radius - rise * rise) - Theme::Gap / 2 - Inset));
    };
    // Words on the disc keep to the look's smallest size as it shrinks.
    float least = LeastPictureScale;
    for (const Handle<Label>& words : _heroDisc->GetAllInChildren<Label>()) {
        if (words->FontSize > 0) least = std::max(least, Theme::LeastTextSize / words->FontSize);
    }
    least = std::min(least, largestPictureScale);
    const float needed = _title->PreferredWidth();
    float shown = largestPictureScale;
    while (roomAt(shown) < needed && shown > least) shown = std::max(least, shown - 0.02f);
    _heroDisc->SetLocalScale(shown);
    Kit::Place(_title->Self()).MaxWidth(roomAt(shown));
}

void TopCardView::SetColors(Theme::Gradient colors) {
    _colors = colors;
    if (_button) _button->SetTone(ButtonTone());
    _bgButton->SetTone({Theme::White, Lerp(colors.Bottom, Theme::Ink, 0.3f)});
    _bgButton->Face->Gradient = CornerColors::Vertical(colors.Top, colors.Bottom);
    Kit::ShadeOn(*_title, colors);
}

Theme::Tone TopCardView::ButtonTone() const {
    return Kit::CardButtonTone(_colors);
}

}  // namespace Code
