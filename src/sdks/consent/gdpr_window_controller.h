#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "ui/windows/popup_window.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Code {

namespace Kit {
class PushButton;
}

struct GdprWindowContent {
    std::string HeaderText;
    std::string MainText;
    std::string TermsButton;
    std::string PrivacyButton;
    std::string LinkTerms;
    std::string LinkPrivacy;
    std::string Accept;
    bool IsHindi = false;
    bool GoesOverflow = false;
    bool IsThai = false;
    bool IsArabic = false;
    std::string CompanyName;
    Sprite CompanyLogo;
    Sprite TopImage;
    /// Opened again from the settings to be read, the window has a cross that closes it without accepting.
    bool Closable = false;
};

/// The top of the consent window: a big logo, a small one under a picture, or nothing.
class HeaderBlockController : public Behaviour {
public:
    void Build();
    void Setup(const Sprite& logo, const Sprite& topImage);

private:
    Handle<Node> _bigLogoBlock;
    Handle<Image> _bigLogo;
    Handle<Image> _smallLogo;
    Handle<Image> _topImage;
};

/// Stands in for the description in Hindi, whose font cannot show the company's name within the text.
class HindiBlockController : public Behaviour {
public:
    void Build();
    void SetDescription(std::string_view text);
    void SetCompanyName(std::string_view name);

private:
    Handle<Label> _shortName;
    Handle<Label> _longName;
    Handle<Label> _description;
};

/// The window that shows the terms and asks the player to accept them.
class GDPRWindowController : public Behaviour {
public:
    void Build();
    /// `onClose` is told, once, whether the terms were accepted; being destroyed closes the window too.
    void Initialize(const GdprWindowContent& content, Action<bool> onClose);
    void Accept();
    void Close();
    /// Stands answered, taking no more presses, until it is dismissed: the window that follows it comes in front first.
    void Hold();
    /// Fades away as a popup goes, taking no more presses, and then goes; `inPicture`, at once, for a picture of it
    /// that the screen holds fades it out.
    void Dismiss(bool inPicture = false);
    /// Gives way to a window growing in over it, as a popup does to the next: its card goes at once and its dim fades
    /// as the other's darkens from it; then it goes.
    void GiveWay();
    void AddOnClickListener(const Owner& owner, Action<> action);

protected:
    void OnDestroy() override { Close(); }

private:
    void Update() override;
    void SetTexts(const GdprWindowContent& content);
    void SuitScript(const GdprWindowContent& content);

    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _back;
    Handle<Node> _panel;
    float _defaultAlpha = 0;
    Handle<HeaderBlockController> _headerBlock;
    Handle<HindiBlockController> _hindiBlock;
    Handle<Label> _header;
    Handle<Label> _description;
    Handle<Kit::PushButton> _termsButton;
    Handle<Kit::PushButton> _privacyButton;
    Handle<Kit::PushButton> _acceptButton;
    Handle<Kit::PushButton> _closeButton;

    Action<bool> _onClose;
    Lifetime _setUp;
    Tween _refusal;
    /// Opened from the settings, the window takes their place over the one dim.
    PopupCover _cover;
    bool _accepted = false;
    bool _closable = false;
};

}  // namespace Code
