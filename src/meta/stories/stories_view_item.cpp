/*
 * Draws a story's card and turns its state into a button face: finished, owned, priced, paid by
 * ads, waiting on a condition or locked with the mode. `Build` makes the nodes; `Setup` then fills
 * the card for one story and stores the flags that the later calls read. For a story neither owned
 * nor finished `Setup` writes no label, so `SetPrice`, `SetAdGet`, `SetConditionLockText` or
 * `ClearLabel` has to follow. The pictures come separately through `SetLevelSprite`.
 */
#include "meta/stories/stories_view_item.h"

#include "content/data/story.h"
#include "engine/text/localization.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/ad_button.h"

namespace Code {
namespace {

constexpr float SceneSize = 460;
constexpr float SceneTop = 24;
constexpr float TitleHeight = 72;

}  // namespace

REGISTER_TEMPLATE(StoriesViewItem);

std::string StoriesViewItem::TitleTerm(const Code::Story& story) {
    return "stories.name." + story.ID();
}

std::array<int, 3> StoryLayers::Order(const Story& story) {
    // A slot that no entry names keeps level 0.
    std::array<int, 3> slots{0, 0, 0};
    for (const auto& [level, order] : story.LevelsOrder) {
        // Orders -2, -1 and 0 become slots 0, 1 and 2, from the bottom up; an order outside that
        // range is dropped. An entry whose level is 1 and order -2 sets `slots[0]` to 1.
        const int slot = static_cast<int>(order) + 2;
        if (slot >= 0 && slot < 3) slots[slot] = static_cast<int>(level);
    }
    return slots;
}

void StoriesViewItem::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(Width, Height), "Story").Size(Width, Height);
    _bgButton = card;
    _card = card.Root;

    const auto scene = Kit::RoundedClip(card, 40).Size(SceneSize).Top(SceneTop);
    _back = Kit::Icon(scene).Fill();
    for (Handle<Image>& icon : _levelIcons) icon = Kit::Icon(scene).Fill();
    // Made after the pictures, so the spinner turns in front of them.
    _loadGo = Kit::Spinner(scene, 90, Theme::White).Hidden();

    _title = Kit::Text(card, {}, Theme::Strong)
                 .Named("Title")
                 .Width(SceneSize)
                 .Height(TitleHeight)
                 .Top(SceneTop + SceneSize + 16);

    const auto button = Kit::SmallButton(card, "Action").Width(SceneSize).Bottom(36);
    _button = AdButton::Wrap(button, Theme::Green);
    _buttonText = button->Caption;
    _buttonTextGo = _buttonText->Self();
    _buttonCheckGo = Kit::Icon(button, "glyph/check-bold", 64).Hidden();
    _lockIconGo = Kit::Icon(button, "emoji/locked", 64).Hidden();
}

void StoriesViewItem::Awake() {
    _button->Button->OnClick.Connect(this, [this] { OnClick.Raise(Handle<StoriesViewItem>(this)); });
    _bgButton->OnClick.Connect(this, [this] { OnClick.Raise(Handle<StoriesViewItem>(this)); });
    // The count is put into the text by hand, so a change of language has to write it again.
    Localization::OnLanguageChanged().Connect(this, &StoriesViewItem::WriteConditionLock);
}

// A wider window gives the cards wider cells: each grows as a whole, keeping the look it has on a phone.
void StoriesViewItem::LateUpdate() {
    // A cell 635 wide gives 635 / 508 = 1.25. The scale goes on the inner card, so it does not
    // clash with the bounce, which scales the item itself.
    const float scale = Self().Width() / Width;
    if (_card->LocalScale().x != scale) _card->SetLocalScale(scale);
}

Sprite StoriesViewItem::Level1Icon() const {
    return _levelIcons[0]->Sprite;
}

Sprite StoriesViewItem::Level2Icon() const {
    return _levelIcons[1]->Sprite;
}

Sprite StoriesViewItem::Level3Icon() const {
    return _levelIcons[2]->Sprite;
}

void StoriesViewItem::Setup(const Ref<Code::Story>& story, bool isPurchased, bool isCompleted, bool isPurchasable,
                            bool hasProgress, bool storiesUnlocked) {
    Story = story;
    // A bounce cut short when the card went back to its pool leaves it at its own size.
    _tween.Kill();
    Self().SetLocalScale(1);
    _isPurchased = isPurchased;
    _isCompleted = isCompleted;
    _isPurchasable = isPurchasable;
    _storiesUnlocked = storiesUnlocked;
    // Clears the look of a price out of reach that the card's last story may have left.
    _button->Button->SetPayable(true);
    _button->SetCustomColors(Theme::Green);

    _buttonTextGo->SetActive(!isCompleted && storiesUnlocked);
    _buttonCheckGo->SetActive(isCompleted);
    // While the mode is locked the button stays, greyed, with the lock on it.
    _lockIconGo->SetActive(!storiesUnlocked);

    _title->SetTerm(TitleTerm(*story));
    _back->Sprite = story->Background;
    const std::array<int, 3> order = StoryLayers::Order(*story);
    for (int slot = 0; slot < 3; ++slot) _levelIcons[order[slot]]->Self().SetSiblingIndex(1 + slot);

    _back->Material = isCompleted ? Material{} : Material::Grey();
    for (int level = 0; level < 3; ++level) {
        Image& icon = *_levelIcons[level];
        // The last story's picture must not show here while the new one is still to come.
        icon.Sprite = nullptr;
        icon.Material = isCompleted ? Material{} : Material::Silhouette();
        if (!isCompleted) icon.Material.SetColor("_Color", story->HiddenColors.Of(static_cast<LevelNumber>(level)));
    }

    const bool interactable = storiesUnlocked && (isCompleted || isPurchased || isPurchasable);
    // Reads `_isCompleted`, so it has to run after the flags are stored; the branches below then
    // set the final face.
    SetInteractable(interactable);

    if (isCompleted) {
        _button->SetCustomColors(Theme::Blue);
    } else if (isPurchased) {
        _buttonText->FontSize = _defaultFontSize;
        _lockedAmount.reset();
        _buttonText->SetTerm(hasProgress ? _continueTerm : _playTerm);
    }
}

void StoriesViewItem::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
    // A finished card keeps its own colour, whether or not it can be pressed.
    if (!_isCompleted) _button->SetCustomColors(interactable ? Theme::Green : Theme::Muted);
    _bgButton->Interactable = interactable;
}

void StoriesViewItem::SetLoad(bool isLoad) {
    _loadGo->SetActive(isLoad);
}

void StoriesViewItem::SetLevelSprite(int index, const Sprite& sprite) {
    if (index < 0 || index >= 3) return;
    _levelIcons[index]->Sprite = sprite;
}

void StoriesViewItem::SetPrice(std::string_view amountText) {
    _buttonTextGo->SetActive(_storiesUnlocked);
    _buttonText->FontSize = _defaultFontSize;
    // Without this a change of language would write the old count over the price.
    _lockedAmount.reset();
    _buttonText->SetText(amountText);
}

// Comes after the label is set: an amount still held in `_lockedAmount` makes the call do nothing.
void StoriesViewItem::SetAffordable(bool isAffordable) {
    // A story that waits for others to be finished shows what is left to do, never a price out of reach.
    if (_storiesUnlocked && !_isPurchased && !_isCompleted && !_lockedAmount)
        _button->Button->SetPayable(isAffordable, true);
}

void StoriesViewItem::SetAdGet(int watched, int goal, bool hasTickets) {
    // Kept so that `SetAdIcon` can swap the ad and ticket signs alone; 1 watched of 3 reads 1/3
    // beside either.
    _watched = watched;
    _goal = goal;
    _buttonTextGo->SetActive(_storiesUnlocked);
    SetAdIcon(hasTickets);
}

void StoriesViewItem::SetAdReady(bool ready) {
    _button->Button->Interactable = ready && _storiesUnlocked;
    Paint(ready ? Theme::Violet : Theme::Muted);
}

void StoriesViewItem::SetAdIcon(bool hasTickets) {
    const TextSpriteID sprite = hasTickets ? TextSpriteID::Ticket : TextSpriteID::Ad;
    _buttonText->FontSize = _defaultFontSize;
    _lockedAmount.reset();
    _buttonText->SetText(TextSpriteIds::Labelled(sprite, Format("{0}/{1}", _watched, _goal)));
}

void StoriesViewItem::SetConditionLockText(int amount) {
    _buttonTextGo->SetActive(_storiesUnlocked);
    _buttonText->FontSize = _conditionFontSize;
    _lockedAmount = amount;
    WriteConditionLock();
    // What is left to do reads dark on a pale face: a condition, not a price that is out of reach.
    Paint(Theme::Mist);
}

// While the mode is locked every card's button has the one locked face, whatever would stand on it once open.
void StoriesViewItem::Paint(const Theme::Tone& tone) {
    // `SetAdReady(true)` asks for violet, for example, yet gets the muted tone while the mode is
    // locked.
    _button->SetCustomColors(_storiesUnlocked ? tone : Theme::Muted);
}

void StoriesViewItem::WriteConditionLock() {
    if (_lockedAmount) _buttonText->SetText(Localization::TranslateCount(_conditionTerm, *_lockedAmount));
}

void StoriesViewItem::ClearLabel() {
    _lockedAmount.reset();
    _buttonText->SetText({});
    _lockIconGo->SetActive(true);
    _button->SetCustomColors(Theme::Muted);
}

// Turns the card to owned in place, without another `Setup`, so it has to undo what the price or
// condition left: the small font, the amount and the unpayable look.
void StoriesViewItem::SetPurchased() {
    _isPurchased = true;
    _isPurchasable = false;
    _buttonTextGo->SetActive(true);
    _buttonText->FontSize = _defaultFontSize;
    _lockedAmount.reset();
    _buttonText->SetTerm(_playTerm);
    _button->SetInteractable(true);
    _button->Button->SetPayable(true);
    _button->SetCustomColors(Theme::Green);
    _bgButton->Interactable = true;
}

void StoriesViewItem::PlayPunchScale() {
    // An earlier bounce is stopped first, so that two never drive the same scale.
    _tween.Kill();
    _tween = Kit::BounceBought(Self(), CurrentUse());
    _burst.Kill();
    _burst = Kit::BurstBought(_button->Self(), CurrentUse(), AudioController::PlayPurchaseFromInstance);
}

}  // namespace Code
