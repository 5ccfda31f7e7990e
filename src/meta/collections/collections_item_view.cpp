/*
 * Builds a card's tree of nodes once, then shows whichever collection it is handed by changing
 * texts, materials and which parts are active. Setup stores the data, and taps raise the events
 * with what is stored at that moment, so one card can serve many collections in turn. SetState
 * picks the look for the state and measures the count text on the way, so the count has to be set
 * before it. The video runs beside this: InitRt takes a texture from the pool, PlayVideo swaps the
 * still picture for the clip, and ClearVideo gives the texture back.
 */
#include "meta/collections/collections_item_view.h"

#include "content/data/level_collection.h"
#include "engine/render/screen.h"
#include "engine/world/video_player.h"
#include "foundation/utils/video_render_texture_pool.h"
#include "playerdata/goods/currency.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ad_button.h"

namespace Code {
namespace {

constexpr float CoverSize = 356;
// The cover starts 32 from the left and ends at 32 + 356 = 388, so text at 420 keeps the same 32
// clear of it.
constexpr float TextLeft = CoverSize + 64;
/// Where the count starts on its pill, after the picture's icon, and the room the pill keeps after it.
constexpr float CountTextLeft = 88;
constexpr float CountTextRight = 28;
/// A locked set shows only its number of pictures, on a narrower pill, and leaves the rest of the line to its lock.
constexpr float LockedCountWidth = 160;
// 420 + 160 + 16 = 596. This fits only while the pill has its locked width, which SetState
// restores for a condition-locked card.
constexpr float LockLeft = TextLeft + LockedCountWidth + 16;
constexpr float TextTop = 32;
constexpr float TextGap = 6;
/// Two lines, as the text sets them.
constexpr float DescriptionHeight = Label::HeightOfLines(2, Theme::Caption.Size);
/// The buy and play buttons, a little nearer the card's lip than the count beside them, which is not as tall.
constexpr float ButtonBottom = 30;

}  // namespace

REGISTER_TEMPLATE(CollectionsItemView);

// The handles filled here are used by Awake and the setters without a null check, so a part taken
// out here has to go from them as well.
void CollectionsItemView::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(Width, Height), "Collection").Fill();
    _bgButton = card;

    const auto cover = Kit::RoundedClip(card, 40).Size(CoverSize).Left(32);
    Kit::Solid(cover, Theme::Ground);
    // Setup moves this group up or down by the collection's offset. The cover around it stays put,
    // so the picture slides inside the rounded frame.
    const auto picture = Kit::Group(cover, "Cover").Size(CoverSize - 40);
    _bgRectTransform = picture;
    _bgImage = Kit::Icon(picture).Fill();
    // A sibling of the picture and not its child, so that PlayVideo can hide the one while the
    // other shows.
    _videoGo = Kit::Group(cover, "Clip").Fill().Hidden();
    _player = _videoGo->Add<VideoPlayer>();
    _playerImage = Kit::Icon(_videoGo).Fill();
    _loadingStateGo = Kit::Spinner(cover, 90, Theme::Line).Hidden();

    // The title and its two lines of description stand level with the cover's top, so that a gap clear of the button
    // under them is left.
    const auto text = Kit::Column(card, TextGap).FillWidth(TextLeft, 40).Top(TextTop).Aligned(Kit::Align::TopLeft);
    _levelTitleText = Kit::Text(text, {}, Theme::Heading).Named("Title");
    _descriptionGo = Kit::Group(text, "Description").FillWidth().Height(DescriptionHeight);
    _levelDescriptionText = Kit::Paragraph(_descriptionGo, {}, Theme::Caption).Fill();
    _levelDescriptionText->Alignment = TextAlign::Left;

    const auto count =
        Kit::Rounded(card, Theme::Ground, Theme::FullyRound).Size(LockedCountWidth, 84).Left(TextLeft).Bottom(48);
    _countRt = count;
    Kit::Icon(count, "emoji/framed-picture", 56).Left(18);
    _levelCountText = Kit::Text(count, {}, Theme::Strong).Left(CountTextLeft);
    // Takes the place where the count pill starts; SetCountPosition moves the pill aside when the
    // mark is shown.
    _checkMarkGo = Kit::Circle(card, 84, Theme::Green).Left(TextLeft).Bottom(48).Hidden();
    Kit::Icon(_checkMarkGo, "glyph/check-bold", 52);

    const auto holder = Kit::Group(card, "Price").Size(310, Kit::SmallButtonHeight).Right(36).Bottom(ButtonBottom);
    _buttonGo = holder;
    _buyButton = AdButton::Wrap(Kit::SmallButton(holder, "Buy").Fill(), Theme::Green);
    // Shares its corner with the price holder. SetState shows at most one of the two: this one for
    // an unlocked set, the holder for a price or an ad.
    _playButton = Kit::SmallButton(card, "Play", "common.play").Right(36).Bottom(ButtonBottom).Hidden();

    const auto locked =
        Kit::Rounded(card, Theme::Ground, Theme::FullyRound).FillWidth(LockLeft, 36).Height(96).Bottom(48);
    _unlockTextGo = locked;
    locked.AsRow(12).Padding(20, 0);
    Kit::Icon(locked, "emoji/locked", 56);
    // Two lines, where a language needs them, rather than one line shrunk to nothing.
    _levelLockedText = Kit::Paragraph(locked, {}, Theme::Small.In(Theme::Quiet)).Height(90);

    _informerGo = Kit::Dot(card);
}

// The handlers read CurrentCollectionData when the tap comes, not when they are connected, so
// connecting once is enough however often Setup runs.
void CollectionsItemView::Awake() {
    _bgButton->OnClick.Connect(this, [this] { OnItemClick.Raise(CurrentCollectionData); });
    _buyButton->Button->OnClick.Connect(this, [this] { OnBuyClick.Raise(CurrentCollectionData); });
    _playButton->OnClick.Connect(this, [this] { OnItemClick.Raise(CurrentCollectionData); });
    Localization::OnLanguageChanged().Connect(this, &CollectionsItemView::Translate);
}

void CollectionsItemView::OnDestroy() {
    ClearVideo();
}

Vector2 CollectionsItemView::BuyButtonViewport() const {
    return _buyButton->Self().Position() / Screen::Size();
}

// The collection must not be null. State, count, price and loading sign are not touched here and
// keep the last collection's values until their own setters are called.
void CollectionsItemView::Setup(const ActiveCollectionData& data) {
    CurrentCollectionData = data;
    const LevelCollection& collection = *data.Collection;
    _bgImage->Sprite = collection.MainImage;
    _titleTerm = collection.Term;
    _bgRectTransform->SetAnchoredY(collection.PositionY);
    Self().SetLocalScale(1);
    _informerGo->SetActive(false);
    // A reused card must not keep the last collection's description.
    _descriptionTerm = collection.DescriptionTerm;
    // Translate skips an empty term, so without the hiding and blanking here the old description
    // would stay.
    _descriptionGo->SetActive(!_descriptionTerm.empty());
    if (_descriptionTerm.empty()) _levelDescriptionText->SetText({});
    Translate();
}

// Works from the stored terms and level count alone, so a change of language can redraw the card
// without a new Setup.
void CollectionsItemView::Translate() {
    if (!_titleTerm.empty()) _levelTitleText->SetText(Localization::Translate(_titleTerm));
    if (!_descriptionTerm.empty()) _levelDescriptionText->SetText(Localization::Translate(_descriptionTerm));
    SetLockedText();
}

void CollectionsItemView::SetCountSingle(int count) {
    _levelCountText->SetText(std::to_string(count));
}

void CollectionsItemView::SetCountProgress(int completed, int total) {
    _levelCountText->SetText(Format("{0}/{1}", completed, total));
}

void CollectionsItemView::ToggleInformer(bool active) {
    _informerGo->SetActive(active);
}

// Loading hides the informer dot, but the end of loading does not bring it back; ToggleInformer
// has to be called again for that.
void CollectionsItemView::SetLoading(bool isLoading) {
    _loadingStateGo->SetActive(isLoading);
    if (isLoading) _informerGo->SetActive(false);
}

// Sets every state-dependent part on each call, whatever the state before, because a reused card
// may come from any of them. A value outside the five listed throws.
void CollectionsItemView::SetState(CollectionsItemState state) {
    _state = state;
    const bool isOpen = state == CollectionsItemState::Unlocked || state == CollectionsItemState::Completed;
    switch (state) {
        case CollectionsItemState::ConditionLocked: _bgImage->Material = Material::Silhouette(); break;
        case CollectionsItemState::PriceLocked:
        case CollectionsItemState::AdLocked: _bgImage->Material = Material::Grey(); break;
        case CollectionsItemState::Unlocked:
        case CollectionsItemState::Completed: _bgImage->Material = {}; break;
        default: throw std::out_of_range("state");
    }
    // The clip gets the picture's material too, so a locked card stays grey or a silhouette when
    // its video plays.
    _playerImage->Material = _bgImage->Material;
    _levelTitleText->Color = state == CollectionsItemState::ConditionLocked ? Theme::Quiet : Theme::Ink;
    _unlockTextGo->SetActive(state == CollectionsItemState::ConditionLocked);
    _buttonGo->SetActive(state == CollectionsItemState::PriceLocked || state == CollectionsItemState::AdLocked);
    _playButton->Self().SetActive(state == CollectionsItemState::Unlocked);
    // A completed set has no play button, yet its card still takes taps and raises OnItemClick.
    _bgButton->Interactable = isOpen;
    _checkMarkGo->SetActive(state == CollectionsItemState::Completed);
    // An open set's pill is as wide as its count, "12" or "3/12", rather than half empty around the shorter one.
    const float hugged = CountTextLeft + _levelCountText->PreferredWidth() + CountTextRight;
    // A text 60 wide needs 88 + 60 + 28 = 176 and the pill grows to that; one 30 wide needs only
    // 146 and gets the minimum of 160.
    _countRt->SetWidth(state == CollectionsItemState::ConditionLocked ? LockedCountWidth
                                                                      : std::max(LockedCountWidth, hugged));
    SetCountPosition(state == CollectionsItemState::Completed);

    if (state == CollectionsItemState::AdLocked) {
        // Lifts the grey that an unaffordable price may have left on the same button. The tone
        // then follows Interactable, which SetAdButtonReady sets.
        _buyButton->Button->SetPayable(true);
        _buyButton->Button->SetTone(_buyButton->Button->Interactable ? Theme::Violet : Theme::Muted);
    } else {
        // Undoes an ad button that was not ready, then applies the remembered affordability, which
        // has an effect only in the price-locked state.
        _buyButton->SetInteractable(true);
        SetAffordable(_isAffordable);
    }
}

// The value is kept in every state but applied only to a price, so it may be set before or after
// SetState.
void CollectionsItemView::SetAffordable(bool isAffordable) {
    _isAffordable = isAffordable;
    if (_state == CollectionsItemState::PriceLocked) _buyButton->Button->SetPayable(isAffordable, true);
}

void CollectionsItemView::SetCountPosition(bool completed) {
    // The check mark is 84 wide, so a shift of 104 leaves 20 between it and the pill.
    _countRt->SetAnchoredX(completed ? TextLeft + 104 : TextLeft);
}

void CollectionsItemView::SetAdButtonReady(bool ready) {
    _buyButton->Button->Interactable = ready;
    _buyButton->SetCustomColors(ready ? Theme::Violet : Theme::Muted);
}

void CollectionsItemView::SetPrice(const Ref<ICurrency>& price) {
    // Without a price the caption stays as it was, which leaves an ad caption from SetAdPrice
    // alone.
    if (!price) return;
    _buyButton->Button->Caption->SetText(TextSpriteIds::Amount(price->SpriteId(), price->Amount()));
}

// The two numbers are stored so that SetAdIcon can later swap ticket for ad by itself: 1 of 3
// reads "1/3" after either icon.
void CollectionsItemView::SetAdPrice(int current, int amount, bool hasTickets) {
    _currentAmount = current;
    _amountText = amount;
    SetAdIcon(hasTickets);
}

void CollectionsItemView::SetAdIcon(bool hasTickets) {
    const TextSpriteID sprite = hasTickets ? TextSpriteID::Ticket : TextSpriteID::Ad;
    _buyButton->Button->Caption->SetText(
        TextSpriteIds::Labelled(sprite, Format("{0}/{1}", _currentAmount, _amountText)));
}

void CollectionsItemView::SetLockedLevels(int levels) {
    _levelsToUnlock = levels;
    SetLockedText();
}

/// The panel keeps its size; the text wraps onto a second line, and shrinks only past that.
void CollectionsItemView::SetLockedText() {
    _levelLockedText->SetText(Localization::TranslateCount(_levelLockedTerm, _levelsToUnlock));
}

void CollectionsItemView::PlayPunchScale() {
    // Two bounces at once would both drive the card's scale, so the running one ends first.
    _tween.Kill();
    _tween = Kit::BounceBought(Self(), CurrentUse(), _punchMultiplier, _punchDuration);
}

void CollectionsItemView::PlayBought() {
    PlayPunchScale();
    // The burst has its own tween, so that restarting the bounce does not cut it off.
    _burst.Kill();
    _burst = Kit::BurstBought(_playButton->Self(), CurrentUse(), AudioController::PlayPurchaseFromInstance);
}

void CollectionsItemView::InitRt() {
    // A card that already holds a texture keeps it; a second one from the pool would replace the
    // first without releasing it.
    if (_player->TargetTexture) return;
    _player->TargetTexture = VideoRenderTexturePool::Get();
    _playerImage->SetTexture(_player->TargetTexture);
}

/// The clip stands in for the still picture, which would show through its clear ground.
void CollectionsItemView::PlayVideo(const VideoClip& clip) {
    // InitRt has to come first, as the player has no texture to draw into until then.
    _videoGo->SetActive(true);
    _bgRectTransform->SetActive(false);
    _player->SetClip(clip);
    _player->SetTime(0);
    _player->Play();
}

void CollectionsItemView::ClearVideo() {
    // Runs from OnDestroy as well as from Clear, when parts of the card may already be gone, hence
    // the checks on the handles.
    if (!_player) return;
    _player->SetClip({});
    _player->Stop();
    if (_videoGo) _videoGo->SetActive(false);
    if (_bgRectTransform) _bgRectTransform->SetActive(true);
    // Emptying the player's target in the same step means that a repeated call releases nothing
    // twice. The image lets go before the release, since the pool may hand the texture to another
    // card.
    if (const TexturePtr texture = std::exchange(_player->TargetTexture, nullptr)) {
        _playerImage->SetTexture(nullptr);
        VideoRenderTexturePool::Release(texture);
    }
}

void CollectionsItemView::Clear() {
    Active = false;
    Loaded = false;
    ClearVideo();
}

}  // namespace Code
