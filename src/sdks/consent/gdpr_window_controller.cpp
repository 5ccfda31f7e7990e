#include "sdks/consent/gdpr_window_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "platform/desktop.h"
#include "sdks/consent/unicode_to_kruti.h"
#include "ui/kit/buttons.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

constexpr int FramesToSettle = 4;
constexpr int LongCompanyName = 12;
constexpr Color LinkOutline{27 / 255.f, 81 / 255.f, 232 / 255.f, 128 / 255.f};
constexpr Color AcceptOutline{56 / 255.f, 165 / 255.f, 36 / 255.f, 1};

std::string ToOneLine(std::string_view text) {
    return Join(Split(text, "\n").Select([](const std::string& line) { return Trim(line); }), " ");
}

void CapSize(Label& label, float size) {
    label.FontSize = std::min(label.FontSize, size);
}

}  // namespace

void HeaderBlockController::Setup(const Sprite& logo, const Sprite& topImage) {
    SetActive(static_cast<bool>(logo));
    _bigLogoBlock->SetActive(!topImage);
    _bigLogo->Sprite = logo;
    _smallLogo->SetActive(static_cast<bool>(topImage));
    _smallLogo->Sprite = logo;
    _topImage->SetActive(static_cast<bool>(topImage));
    _topImage->Sprite = topImage;
}

void HindiBlockController::SetDescription(std::string_view text) {
    _description->SetText(UnicodeToKruti::Convert(text));
}

void HindiBlockController::SetCompanyName(std::string_view name) {
    const bool isLong = CharacterCount(name) >= LongCompanyName;
    _shortName->SetActive(!isLong);
    _longName->SetActive(isLong);
    (isLong ? _longName : _shortName)->SetText(name);
}

void GDPRWindowController::Initialize(const GdprWindowContent& content, Action<bool> onClose) {
    _onClose = std::move(onClose);
    _accepted = false;
    _headerBlock->Setup(content.CompanyLogo, content.TopImage);
    SuitScript(content);
    SetTexts(content);

    _acceptButton->OnClick.Connect(this, &GDPRWindowController::Accept);
    _closable = content.Closable;
    _closeButton->SetActive(content.Closable);
    _closeButton->OnClick.Connect(this, &GDPRWindowController::Close);
    for (const auto& [button, link] :
         {std::pair{_termsButton, content.LinkTerms}, {_privacyButton, content.LinkPrivacy}}) {
        button->OnClick.Connect(this, "click", [button, link] {
            Platform::Desktop::OpenUrl(link);
            Kit::ShowOpenedLink(*button);
        });
    }

    // Hidden until its layout has settled and the game's window shows its frames, and then it pops in as the other
    // windows do: a first launch quicker than its window does not show the welcome already grown.
    _canvasGroup->Alpha = 0;
    _canvasGroup->Interactable = true;
    _setUp.Renew();
    DelayFrames(FramesToSettle)
        .Then(_setUp,
              [this] {
                  return Engine::Screen::IsShown() ? Promise<>::Resolved() : WaitUntil(_setUp, Engine::Screen::IsShown);
              })
        .Then(_setUp, [this] {
            _canvasGroup->Alpha = 1;
            // The first thing a new player sees: the splash is already dim in the frame where the card starts to
            // grow, rather than stand bright around it for a frame or two.
            if (_defaultAlpha == 0) _defaultAlpha = _back->Color.A;
            _back->Color.A = _defaultAlpha;
            UiWindowsUtils::ShowPromise(_panel, UiWindow::ShowDuration);
        });
}

// Asked at the first start, the window must be answered before anything else: the back key leaves it standing, and
// it shakes, as a refused tap does, to say that it waits. Opened from the settings, the settings close it on the key.
void GDPRWindowController::Update() {
    if (_closable || _canvasGroup->Alpha == 0 || !_canvasGroup->Interactable || !Input::BackPressed()) return;
    // A shake cut short by the next is completed first, so that the window ends where it stood. A whole window swings
    // wider than a refused button does, to read as a shake at its size rather than a tremble.
    _refusal.Kill(true);
    _refusal = Tweens::ShakePosition(_panel, 0.5f, {40, 0}, 14, 0);
}

void GDPRWindowController::SetTexts(const GdprWindowContent& content) {
    const auto encoded = [&](const std::string& text) {
        return content.IsHindi ? UnicodeToKruti::Convert(text) : text;
    };
    _header->SetText(encoded(content.HeaderText));
    _description->SetText(content.MainText);
    _termsButton->Caption->SetText(encoded(ToOneLine(content.TermsButton)));
    _privacyButton->Caption->SetText(encoded(ToOneLine(content.PrivacyButton)));
    _acceptButton->Caption->SetText(encoded(content.Accept));
}

void GDPRWindowController::SuitScript(const GdprWindowContent& content) {
    _description->Wraps = !content.GoesOverflow;
    _description->SetActive(!content.IsHindi);
    _hindiBlock->SetActive(content.IsHindi);
    if (content.IsHindi) {
        _hindiBlock->SetCompanyName(content.CompanyName);
        _hindiBlock->SetDescription(Trim(Replace(content.MainText, content.CompanyName, "")));
    }
    if (content.IsThai) {
        CapSize(*_header, 80);
        CapSize(*_description, 60);
        for (const auto& button : {_acceptButton, _termsButton, _privacyButton}) CapSize(*button->Caption, 80);
    }
    // These scripts' strokes are thin, so an outline in the letters' own colour lends them weight.
    if (content.IsHindi || content.IsThai || content.IsArabic) {
        for (const auto& link : {_termsButton, _privacyButton}) link->Caption->SetOutline(LinkOutline, 0.006f);
        _acceptButton->Caption->SetOutline(AcceptOutline, 0.015f);
    }
}

void GDPRWindowController::Accept() {
    _accepted = true;
    Close();
}

void GDPRWindowController::Close() {
    if (const Action<bool> onClose = std::exchange(_onClose, nullptr)) onClose(_accepted);
}

void GDPRWindowController::Hold() {
    _canvasGroup->Interactable = false;
    // The loading goes on under it, and the first scene may replace the splash's while it stands.
    Self().Persistent = true;
}

void GDPRWindowController::Dismiss(bool inPicture) {
    const bool shown = _canvasGroup->Alpha > 0;
    _setUp.End();
    if (!shown || inPicture) return Self().Destroy();
    Hold();
    _cover.Lift();
    UiWindowsUtils::FadeAway(_canvasGroup, _panel, UiWindow::HideDuration).Then(this, [this] { Self().Destroy(); });
}

void GDPRWindowController::GiveWay() {
    _setUp.End();
    Hold();
    _cover.Lift();
    _panel->SetActive(false);
    Tweens::Fade(_back, 0, UiWindow::ShowDuration).SetUnscaled().WhenEnded().Then(this, [this] { Self().Destroy(); });
}

void GDPRWindowController::AddOnClickListener(const Owner& owner, Action<> action) {
    _acceptButton->OnClick.Connect(owner, std::move(action));
}

}  // namespace Code
