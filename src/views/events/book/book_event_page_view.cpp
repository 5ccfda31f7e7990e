#include "views/events/book/book_event_page_view.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

/// The band of tokens at the top of the left page, its count above them, as wide as the picture's frame under it, so
/// that the count reads at full size in every language.
constexpr float HuntWidth = BookEventPageView::PictureSide + 24;
constexpr float HuntHeight = 200;
constexpr float HuntY = BookEventPageView::Height / 2 - 30 - HuntHeight / 2;
constexpr float TokenSide = 110;
constexpr float TokenGap = 30;
/// What the foot counts under a picture still covered, or on a page still closed: levels to win, which the game
/// shows as pictures.
constexpr const char* LevelsIcon = "emoji/framed-picture";
/// The circles stand under the page number, their caption between the two.
constexpr Vector2 CirclesCentre{250, 145};
constexpr float CirclesHeight = 290;
constexpr float CaptionHeight = 46;
constexpr float CaptionGap = 10;
constexpr float CircleGap = 22;
constexpr float GiftRaysSize = 260;
/// The page's text, on a finished page: under the ornament, or where a waiting gift leaves room, between the lowest
/// row of circles and the top of the gift. Both follow the circles down as their rows grow.
constexpr float DescriptionHeight = 140;
/// The ornamented line that parts an unfinished page's circles from what opens it, which follows them down too.
constexpr float LineHeight = 80;
constexpr float OrnamentSide = 110;
constexpr float TextGap = 8;
constexpr Color ClosedColor = Color::Hex(0xD9DFF2);
/// What a page not finished yet shows of its picture where it is uncovered: its own colours, faded towards grey.
constexpr float UncoveredGrey = 0.55f;
constexpr std::array FadingEdge{"<alpha=#88>", "<alpha=#66>", "<alpha=#44>", "<alpha=#22>", "<alpha=#00>"};

/// How many pieces share a row: up to three, in at most two rows.
int PartColumns(int count) {
    return count <= 2 ? count : (count <= 4 ? 2 : 3);
}

/// Up to three in a row, four as a square, and four in a row once three rows would not hold them.
int CircleColumns(int count) {
    if (count == 4) return 2;
    return count <= 3 ? count : (count <= 6 ? 3 : 4);
}

Material UncoveredLook() {
    return Material::Grey().SetFloat("_TintAmount", UncoveredGrey);
}

}  // namespace

void BookPagePartView::Build() {
    _canvasGroup = Kit::Fader(this, "Part").Fill();
    // Neighbouring pieces meet on a darker seam, so that no sliver of the picture shows between them.
    _seam = Kit::Solid(_canvasGroup->Self(), Theme::White).Fill();
    _image = Kit::Rounded(_canvasGroup->Self(), Theme::White, 24).Fill(4);
    // The count of levels that uncovers it, on a white disc in the piece's middle.
    const auto disc = Kit::Circle(_canvasGroup->Self(), 96, Theme::White.WithAlpha(0.9f));
    _disc = disc;
    _text = Kit::Text(disc, {}, Theme::Heading).Fill();
}

void BookPagePartView::SetColorState(bool isDefault, Color defaultColor) {
    _showSequence.Kill();
    Paint(isDefault ? defaultColor : ClosedColor);
    _text->Color = _text->Color.WithAlpha(isDefault ? 1.f : 0.f);
    _disc->SetActive(isDefault);
}

void BookPagePartView::Paint(Color color) {
    // Solid, so that a piece still to uncover reads plainly as covered beside the picture that the pieces gone show.
    _image->Color = color;
    _seam->Color = Lerp(color, Theme::Ink, 0.25f).WithAlpha(color.A);
    _text->Color = Lerp(color, Theme::Ink, 0.6f).WithAlpha(_text->Color.A);
}

void BookPagePartView::SetIsHidden(bool isHidden) {
    _canvasGroup->Alpha = isHidden ? 0.f : 1.f;
}

void BookPagePartView::SetText(int level) {
    _text->SetText(std::to_string(level));
}

void BookPagePartView::ShowCompletion(Color partColor, bool afterWin) {
    _showSequence.Kill();
    Paint(partColor);
    _text->Color = _text->Color.WithAlpha(1);
    _disc->SetActive(true);
    _canvasGroup->Alpha = 1;
    _showSequence = Tweens::Sequence(CurrentUse());
    if (afterWin) _showSequence.AppendInterval(0.25f);
    _showSequence.Append(Tweens::Fade(_canvasGroup, 0, 1).SetEase(Ease::Linear));
}

void BookPageLevelView::Build() {
    const auto place = Kit::Place(this).Size(Side);
    Kit::Circle(place, Side, Theme::Line);
    _disc = Kit::Circle(place, Side - 12, Theme::White);
    _text = Kit::Text(place, {}, Theme::Strong).Fill();
    const auto check = Kit::Circle(place, Side, Theme::Green.Face);
    Kit::Icon(check, "glyph/check-bold", 56);
    _check = check;
}

void BookPageLevelView::SetCompleted(bool isCompleted) {
    _sequence.Kill();
    _text->Self().SetLocalScale(1);
    _check->SetLocalScale(1);
    _text->Self().SetActive(!isCompleted);
    _check->SetActive(isCompleted);
}

void BookPageLevelView::SetText(int level) {
    _text->SetText(level == 0 ? "?" : std::to_string(level));
}

void BookPageLevelView::ShowCompletion() {
    _sequence.Kill();
    _text->Self().SetActive(true).SetLocalScale(1);
    _check->SetActive(true).SetLocalScale(0);
    _sequence = Tweens::Sequence(CurrentUse())
                    .Append(Tweens::Scale(_text->Self(), 0, 0.2f).SetEase(Ease::Linear))
                    .Append(Tweens::Scale(_check, 1, 0.3f).SetEase(Ease::Linear))
                    .Append(Tweens::PunchScale(_check, 0.15f, 0.25f, 0, 1));
}

void BookEventPageView::Build() {
    const auto page = Kit::Place(this).Size(Width, Height);
    Kit::Rounded(Kit::Group(page, "LeftPage").Size(Width / 2, Height).At(-Width / 4, 0), Color::Hex(0xFFFBF1), 28)
        .Fill();
    Kit::Rounded(Kit::Group(page, "RightPage").Size(Width / 2, Height).At(Width / 4, 0), Theme::White, 28).Fill();
    Kit::Solid(Kit::Group(page, "Spine").Size(6, Height).At(0, 0), Theme::Line).Fill();

    const auto holder = Kit::Group(page, "Picture").Size(PictureSide).At(PictureCentre.x, PictureCentre.y);
    _pageArtParent = holder;
    _frameGold =
        Kit::Rounded(Kit::Group(holder, "Gold").Size(PictureSide + 44), Theme::Gold.Face, 44).Fill()->Self().Parent();
    _frame = Kit::Rounded(Kit::Group(holder, "Frame").Size(PictureSide + 24), Theme::Line, 36).Fill();
    Kit::Rounded(Kit::Group(holder, "Mat").Size(PictureSide + 4), Theme::White, 30).Fill();
    _pageArt = Kit::Icon(holder, {}, PictureSide - 40);
    _pageArt->PreserveAspect = true;

    const auto mask =
        Kit::Clip(holder).Size(PictureSide, MaskMaxSize).Bottom(-(MaskMaxSize - PictureSide) / 2).Named("Reveal");
    _grayMask = mask;
    _grayMaskImage = Kit::Icon(mask, {}, PictureSide - 40).Bottom((MaskMaxSize - PictureSide) / 2 + 20);
    _grayMaskImage->PreserveAspect = true;
    _grayMaskImage->Material = UncoveredLook();
    _grayMaskGlow = Kit::Glow(mask, PictureSide, Theme::Gold.Face).Top(-PictureSide / 2).Named("RevealGlow");
    _grayMask->SetActive(false);

    for (int i = 0; i < MaxParts; ++i) _parts.Add(Kit::View<BookPagePartView>(holder));
    _mystery = Kit::Icon(holder, "glyph/question-bold", 180, Theme::Quiet.WithAlpha(0.6f)).Named("Mystery");

    // What the book hunts for, across its pages: a token for each page, standing free on the band so that it reads
    // as the thing found rather than as one more of the right page's level circles; in colour once its page is
    // finished, in grey until then (keeping its drawing, so that thin or busy art still reads), the open page's on a
    // gold mark. The count above them counts finished pages.
    const auto hunt = Kit::Group(page, "Hunt").Size(HuntWidth, HuntHeight).At(PictureCentre.x, HuntY);
    Kit::Rounded(hunt, Theme::White, 40).Fill();
    _foundText = Kit::Text(Kit::Group(hunt, "Found").FillWidth(14).Height(50).Top(12), {},
                           Theme::Small.Sized(40).In(Theme::Quiet))
                     .Fill();
    const auto tokens = Kit::Group(hunt, "Tokens").FillWidth(20).Height(TokenSide + 12).Bottom(14);
    for (int i = 0; i < MaxTokens; ++i) {
        const auto token = Kit::Group(tokens, "Token").Size(TokenSide);
        Kit::Rounded(Kit::Group(token, "Ring").Size(TokenSide - 30, 12).Bottom(-10), Theme::Gold.Face, 6).Fill();
        Kit::Icon(token, {}, TokenSide).Named("Picture")->PreserveAspect = true;
        const auto check = Kit::Circle(token, 42, Theme::Green.Face).At(TokenSide / 2 - 10, -TokenSide / 2 + 16);
        Kit::Icon(check.Named("Check"), "glyph/check-bold", 26);
        _tokens.Add(token);
    }

    // Under a picture still covered, the wins that open it, or on a page still closed the wins it will take; once it
    // opens, the small button for another picture stands there, and once the page is finished, its token, found.
    _foot =
        Kit::Pill(page, LevelsIcon, {}, Theme::Mist).Named("Foot").Size(HuntWidth, 110).At(FootCentre.x, FootCentre.y);
    Kit::Place(_foot->Icon->Self()).Size(68).Left(16);
    // On two lines where a language's words need them.
    _foot->Caption->Wraps = true;
    _foot->Caption->FontSize = 38;
    Kit::Place(_foot->Caption->Self()).FillWidth(88, 16);
    _foot->Caption->Self().SetHeight(100);

    // A page still closed shows its picture's pieces blank, and says what opens it where the gift of an open page
    // stands, on the lower half of the right page.
    _closed = Kit::Group(page, "Closed").Size(Width / 2 - 80, 320).At(Width / 4, -Height / 2 + 230);
    const auto closedColumn = Kit::Column(_closed, 16).Fill();
    Kit::Icon(closedColumn, "emoji/locked", 110);
    _closedText = Kit::Paragraph(closedColumn).Width(Width / 2 - 100);

    const auto number = Kit::TimerPlate(page, Theme::Mist, 80).At(Width / 4, Height / 2 - 70);
    number->Icon->Self().SetActive(false);
    _pageNumberText = number->Caption;

    // What the circles are: a page's levels, each ticked once won, or on a page still closed, how many it will have.
    _levelsCaption = Kit::Group(page, "LevelsCaption").Size(Width / 2 - 60, CaptionHeight).At(Width / 4, 0);
    _levelsCaptionText = Kit::Text(_levelsCaption, "book.page_levels_caption", Theme::Caption).Fill();
    _levelsParent = Kit::Group(page, "Levels").Size(Width / 2 - 60, CirclesHeight).At(CirclesCentre.x, CirclesCentre.y);
    for (int i = 0; i < MaxCircles; ++i) _circles.Add(Kit::View<BookPageLevelView>(_levelsParent));

    _giftRays = Kit::Rays(page, GiftRaysSize, Theme::Gold.Face.WithAlpha(0.5f))
                    .At(GiftCentre.x, GiftCentre.y)
                    .Named("GiftRays")
                    .Hidden()
                    ->Self();

    // The page's text stands between its circles and the gift's rays.
    const auto line = Kit::Group(page, "Line").Size(Width / 2 - 140, LineHeight).At(Width / 4, 0);
    _line = line;
    const float half = (Width / 2 - 140) / 2 - 60;
    Kit::Rounded(Kit::Group(line, "Left").Size(half, 8).Left(0), Theme::Line, 4).Fill();
    Kit::Rounded(Kit::Group(line, "Right").Size(half, 8).Right(0), Theme::Line, 4).Fill();
    _lineOrnament = Kit::Icon(line, {}, 64);
    _ornament = Kit::Group(page, "Ornament").Size(OrnamentSide).At(Width / 4, 0);
    _ornamentImage = Kit::Icon(_ornament, {}, 100);
    _description = Kit::Group(page, "Description").Size(Width / 2 - 40, DescriptionHeight).At(Width / 4, 0);
    _descriptionText = Kit::Paragraph(_description).Fill();
    _descriptionText->Wraps = true;
}

void BookEventPageView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &BookEventPageView::WriteTexts);
}

void BookEventPageView::WriteTexts() {
    if (!_pageNumberText || _pageNumber.empty()) return;
    _pageNumberText->SetText(Format(Localization::Translate("book.page"), _pageNumber));
    _foundText->SetText(Localization::TranslateCount("book.pages_done", _found));
    _foot->Caption->SetText(_footCount < 0 ? Localization::Translate(_footTerm)
                                           : Localization::TranslateCount(_footTerm, _footCount));
    if (_closedLevels < 0) {
        _levelsCaptionText->SetTerm("book.page_levels_caption");
    } else {
        _levelsCaptionText->SetText(Localization::TranslateCount("book.closed_page_levels", _closedLevels));
    }
}

void BookEventPageView::SetHuntTokens(const List<Sprite>& tokens) {
    _huntTokens = tokens;
}

void BookEventPageView::ShowHunt(int pageCount, int pagesCompleted, int pageIndex) {
    const int count = std::clamp(pageCount, 0, MaxTokens);
    _found = std::clamp(pagesCompleted, 0, count);
    // A long book's tokens shrink to keep to the band.
    const float room = HuntWidth - 40;
    const float step = std::min(TokenSide + TokenGap, room / static_cast<float>(std::max(count, 1)));
    const float scale = std::min(1.f, step / (TokenSide + TokenGap));
    for (int k = 0; k < _tokens.Count(); ++k) {
        Node& token = *_tokens[k];
        token.SetActive(k < count);
        if (k >= count) continue;
        const bool found = k < _found;
        token.SetAnchoredPosition({(static_cast<float>(k) - static_cast<float>(count - 1) / 2) * step, 0});
        token.SetLocalScale(scale);
        token.Find("Ring")->SetActive(k == pageIndex);
        token.Find("Check")->SetActive(found);
        Image& picture = *token.Find("Picture")->Get<Image>();
        picture.Sprite = _huntTokens.IsEmpty() ? Sprite() : _huntTokens[k % _huntTokens.Count()];
        picture.Material = found ? Material() : Material::GreyOnWhite();
    }
}

void BookEventPageView::SetVisual(Color partColor, const Sprite& ornament) {
    _partColor = partColor;
    _ornamentImage->Sprite = ornament;
    _lineOrnament->Sprite = ornament;
}

void BookEventPageView::SetupPageArt(const Sprite& picture) {
    if (!picture) return;
    _pageArt->Sprite = picture;
    _grayMaskImage->Sprite = picture;
}

void BookEventPageView::SetupPage(const BookPageState& page, int& lastPartViewed, bool showCheckProgress,
                                  const std::string& closedTerm) {
    _showSequence.Kill();
    _textTween.Kill();
    _grayMask->SetActive(false);
    _pageArtParent->SetLocalScale(1);
    _descriptionTerm = page.Description;
    for (const auto& circle : _circles) circle->Cleanup();

    const int i = page.Index;
    const int c = page.PagesCompleted;
    const int levels = page.LevelsDone;
    const int quota = page.Thresholds.IsEmpty() ? 0 : page.Thresholds.Last();
    const bool isLocked = i > c;
    const bool isCompleted = i < c;
    const bool isReady = i == c && c < page.PageCount && levels >= quota;

    _closed->SetActive(isLocked);
    _mystery->SetActive(isLocked);
    _ornament->SetActive(isCompleted);
    _description->SetActive(isCompleted);
    _line->SetActive(!isCompleted);
    _frameGold->SetActive(isReady);
    _frame->Color = isReady ? Theme::Gold.Lip : Theme::Line;
    _pageArt->Material = isCompleted ? Material() : UncoveredLook();
    _pageArt->Self().SetActive(!isLocked);

    // The circles. A page still closed shows only its first level and a "?" for the rest, so their caption gives
    // the count that its pieces wait for, lest the two circles read as all its levels.
    _closedLevels = isLocked ? std::max(1, quota) : -1;
    int count = isLocked ? 2 : std::min(quota, MaxCircles);
    PlaceCircles(count);
    for (int k = 0; k < count; ++k) {
        BookPageLevelView& circle = *_circles[k];
        if (isLocked) {
            circle.SetCompleted(false);
            circle.SetText(k == 0 ? 1 : 0);
        } else {
            circle.SetCompleted(isCompleted || k < levels);
            circle.SetText(k + 1);
        }
    }
    if (showCheckProgress && !isCompleted && !isLocked && levels <= quota && count > 0 && levels > 0) {
        _circles[std::clamp(levels - 1, 0, count - 1)]->ShowCompletion();
    }

    // The pieces over the picture.
    const int parts = std::min(page.Thresholds.Count(), MaxParts);
    PlaceParts(parts);
    for (int k = 0; k < parts; ++k) {
        BookPagePartView& part = *_parts[k];
        part.SetColorState(i <= c, _partColor);
        const bool reached = i == c && levels >= page.Thresholds[k];
        part.SetIsHidden(isCompleted || reached);
        part.SetText(page.Thresholds[k]);
        if (!isCompleted && reached && lastPartViewed < k) {
            part.ShowCompletion(_partColor, showCheckProgress);
            lastPartViewed = k;
        }
    }

    PlaceText();
    ShowHunt(page.PageCount, c, i);
    _foot->SetActive(!isReady);
    if (isCompleted) {
        _footTerm = "book.page_found";
        _footCount = -1;
        _foot->Icon->Sprite = _huntTokens.IsEmpty() ? Sprite() : _huntTokens[i % _huntTokens.Count()];
    } else {
        _footTerm = isLocked ? "book.page_levels" : "book.levels_to_unlock";
        _footCount = std::max(1, isLocked ? quota : quota - levels);
        _foot->Icon->Sprite = Sprite(LevelsIcon);
    }

    _closedText->SetTerm(closedTerm);
    _descriptionText->SetTerm(_descriptionTerm);
    _pageNumber = Format("{0}/{1}", i + 1, std::max(page.PageCount, 1));
    WriteTexts();

    if (isCompleted && showCheckProgress) PlayCompletionReveal();
}

void BookEventPageView::MakeRoomForGift(bool isGiftWaiting) {
    _isGiftWaiting = isGiftWaiting;
    PlaceText();
}

void BookEventPageView::PlaceText() {
    const bool isCompleted = _description->ActiveSelf();
    _ornament->SetActive(isCompleted && !_isGiftWaiting);
    const float top = _circlesBottom - TextGap;
    _line->SetAnchoredPosition({Width / 4, std::min(0.f, top - LineHeight / 2)});
    if (_isGiftWaiting) {
        const float bottom = GiftCentre.y + GiftSide / 2 + TextGap;
        const float height = std::min(DescriptionHeight, top - bottom);
        Kit::Place(_description).Height(height).AtY((top + bottom) / 2);
        return;
    }
    const float ornamentY = std::min(0.f, top - OrnamentSide / 2);
    _ornament->SetAnchoredPosition({Width / 4, ornamentY});
    Kit::Place(_description).Height(DescriptionHeight).AtY(ornamentY - OrnamentSide / 2 - DescriptionHeight / 2);
}

void BookEventPageView::PlaceCircles(int count) {
    const int columns = std::max(1, CircleColumns(count));
    const int rows = (count + columns - 1) / std::max(columns, 1);
    // Many circles shrink a little, so that every one stays on the page.
    const Vector2 room = _levelsParent->Size();
    const float step = std::min(
        {BookPageLevelView::Side + CircleGap, room.x / static_cast<float>(columns), room.y / static_cast<float>(rows)});
    const float scale = std::min(1.f, step / (BookPageLevelView::Side + CircleGap));
    for (int k = 0; k < _circles.Count(); ++k) {
        Node& node = _circles[k]->Self();
        node.SetActive(k < count);
        if (k >= count) continue;
        const int row = k / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const float x = (static_cast<float>(k % columns) - static_cast<float>(inRow - 1) / 2) * step;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step;
        node.SetAnchoredPosition({x, y}).SetLocalScale(scale);
    }
    // The caption sits just over the top row, however many rows there are.
    const float top = static_cast<float>(rows - 1) / 2 * step + BookPageLevelView::Side * scale / 2;
    _circlesBottom = CirclesCentre.y - top;
    _levelsCaption->SetAnchoredPosition({Width / 4, CirclesCentre.y + top + CaptionGap + CaptionHeight / 2});
}

void BookEventPageView::PlaceParts(int count) {
    const int columns = std::max(1, PartColumns(count));
    const int rows = (count + columns - 1) / columns;
    for (int k = 0; k < _parts.Count(); ++k) {
        Node& node = _parts[k]->Self();
        _parts[k]->Cleanup();
        node.SetActive(k < count);
        if (k >= count) continue;
        const int row = k / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const float width = PictureSide / static_cast<float>(inRow);
        const float height = PictureSide / static_cast<float>(rows);
        const float x = -PictureSide / 2 + width * (static_cast<float>(k % columns) + 0.5f);
        const float y = PictureSide / 2 - height * (static_cast<float>(row) + 0.5f);
        node.SetSize({width, height}).SetAnchoredPosition({x, y});
    }
}

void BookEventPageView::PlayCompletionReveal() {
    _grayMask->SetActive(true);
    _grayMask->SetHeight(MaskMaxSize);
    _grayMaskGlow->Color = _grayMaskGlow->Color.WithAlpha(0);
    const int length = CharacterCount(Localization::Translate(_descriptionTerm));
    _descriptionText->SetText("");

    const Handle<Node> mask = _grayMask;
    _showSequence = Tweens::Sequence(CurrentUse())
                        .AppendInterval(0.1f)
                        .Append(Tweens::Resize(mask, {mask->SizeDelta().x, 0}, 2).SetEase(Ease::Linear))
                        .Join(Tweens::Fade(_grayMaskGlow, 1, 0.3f))
                        // The glow is gone a little before the grey is, so the picture ends its reveal unlit.
                        .Insert(1.8f, Tweens::Fade(_grayMaskGlow, 0, 0.2f))
                        .Append(Tweens::PunchScale(_pageArtParent, 0.05f, 0.4f, 0, 1))
                        .AppendCallback([this, length] { TypeDescription(length); });
}

// The fading edge moves a character at a time, so that no tag lands inside the bytes of an accented letter.
void BookEventPageView::TypeDescription(int characters) {
    _grayMask->SetActive(false);
    const std::u32string text = ToCharacters(Localization::Translate(_descriptionTerm));
    _textTween =
        Tweens::Count(CurrentUse(), 0, characters + 4, static_cast<float>(characters + 4) / 80.f, [this, text](int v) {
            std::string shown;
            for (int index = 0; index < static_cast<int>(text.size()); ++index) {
                const int edge = index - v + 4;
                if (edge >= 0 && edge < static_cast<int>(FadingEdge.size())) {
                    shown += FadingEdge[edge];
                }
                shown += FromCharacters(std::u32string_view(text).substr(index, 1));
            }
            _descriptionText->SetText(shown);
        }).SetEase(Ease::Linear);
}

Promise<> BookEventPageView::Played() const {
    List<Promise<>> playing{_showSequence.WhenEnded()};
    for (const auto& part : _parts) playing.Add(part->Played());
    for (const auto& circle : _circles) playing.Add(circle->Played());
    co_await Promises::All(playing);
    // The text starts typing only once the picture is out.
    if (_textTween.IsActive()) co_await _textTween.WhenEnded();
}

void BookEventPageView::Cleanup() {
    _showSequence.Kill();
    _textTween.Kill();
    for (const auto& part : _parts) part->Cleanup();
    for (const auto& circle : _circles) circle->Cleanup();
}

}  // namespace Code
