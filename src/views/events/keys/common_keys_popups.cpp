/*
 * Builds the keys event's popups: three steps of help, a won level with its keys, and a notice of
 * missing keys. The last two are coroutines that make a pending promise, open, wait for a button
 * or the back key to resolve it, then hide and disable themselves. Their Setup only fills in the
 * contents, and leaves opening to Ask or ShowView.
 */
#include "views/events/keys/common_keys_popups.h"

#include "content/configs/game_difficulty_config.h"
#include "ui/kit/kit.h"
#include "views/events/event_info_view.h"
#include "views/events/keys/key_slots_view.h"

namespace Code {

REGISTER_TEMPLATE_AS(EventInfoView, "CommonKeysInfoView", [](EventInfoView& view) {
    view.Build({}, {{"emoji/key", "keys_event.step1"},
                    {"emoji/unlocked", "keys_event.step2"},
                    {"emoji/treasure-chest", "keys_event.step3"}});
});

REGISTER_TEMPLATE(CommonKeysLevelInfoView);

void CommonKeysLevelInfoView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "keys_event.level_title");
    const auto hero = Kit::Hero(popup, {}, Theme::Blue, 460);
    _picture = hero;
    _difficultyPlate = Kit::Badge(hero).Top().Left();
    _checkGo = Kit::Circle(hero, 100, Theme::Green).Top(10).Right(10);
    Kit::Icon(_checkGo, "glyph/check-bold", 62);
    _keys = Kit::View<KeySlotsView>(popup, 130);
    _descriptionText = Kit::Paragraph(popup);
    _playButton = Kit::TextButton(popup, "Replay");

    const auto close = [this] { _answer.Resolve(false); };
    // On a completed level this same button reads as the way back, so it answers false, as closing
    // does; only a level still short of keys answers true.
    _playButton->OnClick.Connect(this, [this] { _answer.Resolve(!_isCompleted); });
    Kit::CloseButton(popup)->OnClick.Connect(this, close);
    popup.BackgroundButton()->OnClick.Connect(this, close);
}

void CommonKeysLevelInfoView::Setup(const Sprite& picture, const LevelDifficultyData& difficulty, int totalKeys,
                                    int collected) {
    // Kept for the play button's handler, which reads it at the tap.
    _isCompleted = collected >= totalKeys;
    _picture->Sprite = picture;
    _checkGo->SetActive(_isCompleted);
    _difficultyPlate->SetActive(difficulty.Visible);
    _difficultyPlate->Face->Color = difficulty.Color;
    _difficultyPlate->Caption->SetTerm(difficulty.Term);
    // With 2 of 3 keys collected, two show as full and the third as missed; with none collected,
    // all show as empty.
    _keys->SetKeys(totalKeys, collected);
    _descriptionText->SetTerm(_isCompleted ? "keys_event.level_all_keys" : "keys_event.level_more_keys");
    _playButton->Caption->SetTerm(_isCompleted ? "keys_event.back" : "common.play");
}

void CommonKeysLevelInfoView::OnBackKey() {
    // The key may come before Ask has made a promise or after a tap has answered it, so only a
    // pending one is resolved.
    if (_answer && _answer.IsPending()) _answer.Resolve(false);
}

Promise<bool> CommonKeysLevelInfoView::Ask() {
    const Owner use = CurrentUse();
    // The promise is there before the popup opens, so an answer given during the opening is kept
    // and read once Show has finished.
    _answer = Promise<bool>::Pending();
    Enable();
    co_await Show();
    const bool replays = co_await _answer;
    // The hiding is tied to the use taken at the start, before any wait, and not to whichever use
    // is current by now.
    co_await Hide().While(use);
    Disable();
    co_return replays;
}

REGISTER_TEMPLATE(CommonKeysInfoNoKeysView);

void CommonKeysInfoNoKeysView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "keys_event.no_keys_title");
    Kit::Hero(popup, "emoji/key", Theme::Gold);
    _amountText = Kit::Text(popup, {}, Theme::Title);
    Kit::Paragraph(popup, "keys_event.no_keys");
    Kit::TextButton(popup, "Ok", "keys_event.show_me", Theme::Blue)->OnClick.Connect(this, [this] {
        _tapped.Resolve();
    });
}

void CommonKeysInfoNoKeysView::Setup(int current, int max) {
    _amountText->SetText(Format("{0}/{1}", current, max));
}

void CommonKeysInfoNoKeysView::OnBackKey() {
    if (_tapped && _tapped.IsPending()) _tapped.Resolve();
}

Promise<> CommonKeysInfoNoKeysView::ShowView() {
    const Owner use = CurrentUse();
    // Each showing needs a promise of its own, as the one from the last showing is already
    // resolved.
    _tapped = Promise<>::Pending();
    Enable();
    co_await Show();
    co_await _tapped;
    co_await Hide().While(use);
    Disable();
}

}  // namespace Code
