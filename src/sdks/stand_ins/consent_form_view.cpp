#include "sdks/stand_ins/consent_form_view.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/kit/kit.h"
#include "ui/windows/loading_cover.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {

REGISTER_TEMPLATE(ConsentFormView);

namespace {

constexpr size_t StoragePurpose = 0;
constexpr size_t PersonalAdsPurpose = 3;

bool IsAllowed(const std::string& purposes, size_t purpose) {
    return purpose < purposes.size() && purposes[purpose] == '1';
}

}  // namespace

Promise<std::string> ConsentFormView::Ask(const std::string& purposes, Action<> onGrownIn, bool overAWholeWindow) {
    ConsentFormView& form = Template<ConsentFormView>::Default().Instantiate();
    form.Self().Persistent = true;
    form._earlier = purposes;
    form._storage.Set(IsAllowed(purposes, StoragePurpose));
    form._personalAds.Set(IsAllowed(purposes, PersonalAdsPurpose));
    // It grows in as a popup does, over the splash as over the settings: its dim darkens from the one already there.
    // Over an answered welcome that stands whole beneath it, its dim comes in from clear, darkening the welcome as it
    // grows. Asked before the game's window shows a frame, it waits for the window to grow in on it.
    form._defaultAlpha = form._back->Color.A;
    form._back->Color.A = 0;
    form._panel->SetLocalScale(0);
    // A form that grows in under the finger that answered the welcome takes no press until it stands whole: a second
    // tap meant for the welcome would otherwise answer a form that the player has not yet seen.
    form._fader->Interactable = false;
    const Handle<ConsentFormView> shown(&form);
    WaitUntil(shown, Engine::Screen::IsShown)
        .Then(shown,
              [shown, overAWholeWindow] {
                  if (shown->_closing) return Promise<>::Pending();
                  return UiWindowsUtils::Show(shown->_back, shown->_panel, UiWindow::ShowDuration, shown->_defaultAlpha,
                                              overAWholeWindow);
              })
        .Then(shown, [shown, onGrownIn = std::move(onGrownIn)] {
            // Answered as it grew, its growth was cut short: it never stood whole.
            if (shown->_closing) return;
            shown->_fader->Interactable = true;
            if (onGrownIn) onGrownIn();
        });
    return form._answer;
}

bool ConsentFormView::DismissShown() {
    // A form still shrinking away after its answer is no longer in front: the key is for the one that is.
    for (const Handle<ConsentFormView>& form : Node::World().GetAllInChildren<ConsentFormView>()) {
        if (form->_closing) continue;
        form->Close(form->_earlier);
        return true;
    }
    return false;
}

void ConsentFormView::Build() {
    Kit::RootCanvas(this, Layers::SplashPopups);
    const auto fader = Kit::Fader(this);
    _fader = fader;
    const Kit::PopupFrame popup = Kit::Popup(fader, 990);
    _back = popup.Back;
    _panel = popup.Panel;
    Kit::Title(popup, "consent_form.title");
    Kit::Hero(popup, "emoji/shield", Theme::Blue);
    Kit::Paragraph(popup, "consent_form.text", Theme::Body.Sized(46));
    AddPurpose(popup, &ConsentFormView::_storage, "Storage", "consent_form.storage");
    AddPurpose(popup, &ConsentFormView::_personalAds, "PersonalAds", "consent_form.personal_ads");
    Kit::TextButton(popup, "Accept", "consent_form.accept_all")->OnClick.Connect(this, [this] { Answer(true, true); });
    Kit::TextButton(popup, "Save", "consent_form.save", Theme::Blue)->OnClick.Connect(this, [this] {
        Answer(_storage.Allowed, _personalAds.Allowed);
    });
}

void ConsentFormView::AddPurpose(Kit::Box parent, Purpose ConsentFormView::* purpose, std::string_view name,
                                 std::string_view term) {
    const auto row = Kit::ListRow(parent, Theme::Mist);
    // A choice reads as one line beside its switch: a long name, as German's, takes slightly tighter type instead.
    Kit::RowName(row, term)->OneLineScale = 0.75f;
    (this->*purpose).Switch = Kit::Toggle(row, name);
    (this->*purpose).Switch->OnClick.Connect(this, [this, purpose] {
        (this->*purpose).Set(!(this->*purpose).Allowed);
    });
}

void ConsentFormView::Purpose::Set(bool allowed) {
    Allowed = allowed;
    Switch->SetOn(allowed);
}

void ConsentFormView::Answer(bool storage, bool personalAds) {
    std::string purposes(PersonalAdsPurpose + 1, '0');
    if (storage) purposes[StoragePurpose] = '1';
    if (personalAds) purposes[PersonalAdsPurpose] = '1';
    Close(std::move(purposes));
}

// The answer goes on at once; the form, taking no more presses, goes as a popup does over whatever follows. Answered
// over the loading, it stands until the first screen takes over from the splash, and goes with the splash's picture.
void ConsentFormView::Close(std::string purposes) {
    if (std::exchange(_closing, true)) return;
    const bool grownIn = _fader->Interactable;
    _fader->Interactable = false;
    _cover.Lift();
    // Answered as it still grows in, it stops growing and goes from the size that it has reached.
    Tweens::Kill(_panel);
    Tweens::Kill(_back);
    const Promise<bool> mayGo = grownIn ? LoadingCover::LastWindowMayGo() : Promise<bool>::Resolved(false);
    mayGo.Then(this, [this](bool inPicture) {
        if (inPicture) return Self().Destroy();
        UiWindowsUtils::FadeAway(_fader, _panel, UiWindow::HideDuration).Then(this, [this] { Self().Destroy(); });
    });
    _answer.Resolve(std::move(purposes));
}

}  // namespace Code
