#include "ui/widgets/top_card_view.h"

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float TitleWidth = 490;
constexpr float Inset = 50;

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

    const auto picture = Kit::Hero(card, hero, Theme::White, 340).Right(32).AtY(0).Pivot(0.5f, 0.5f);
    _heroDisc = picture;
    _hero = picture;
    _title = Kit::Text(card, titleTerm, TitleStyle).Left(Inset).Top(36).MaxWidth(TitleWidth);
    SetColors(colors);
    _timer = Kit::TimerPlate(card, Theme::Shade, 72).Left(Inset).Top(TimerTop);
    _button = Kit::SmallButton(card, "Play", buttonTerm).Left(Inset).Bottom(36);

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
    float room = TitleWidth - std::max(0.f, CardWidth - Self().Width());
    if (_titleNeighbour) {
        Layout::Refresh(Self());
        const Rect card = Self().WorldRect();
        const float left = (_titleNeighbour->WorldRect().Min.x - card.Min.x) * Self().Width() / card.Width();
        room = std::min(room, left - Theme::Gap - Inset);
    }
    Kit::Place(_title->Self()).MaxWidth(room);
}

void TopCardView::SetColors(Theme::Gradient colors) {
    _bgButton->SetTone({Theme::White, Lerp(colors.Bottom, Theme::Ink, 0.3f)});
    _bgButton->Face->Gradient = CornerColors::Vertical(colors.Top, colors.Bottom);
    Kit::ShadeOn(*_title, colors);
}

}  // namespace Code
