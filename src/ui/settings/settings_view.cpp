#include "ui/settings/settings_view.h"

#include <algorithm>
#include <limits>

#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"
#include "ui/settings/settings_language_view.h"
#include "ui/settings/slider_view.h"
#include "ui/widgets/layout_extensions.h"

namespace Code {
namespace {

constexpr float ButtonsSpacing = 20;
constexpr float NoticeHeight = 124;
/// What a notice takes under the card's foot: the card's lip and twice the kit's gap above it, so that it reads as a
/// note of its own rather than as a strip of the card.
constexpr float NoticeRoom = Theme::Lip + 2 * Theme::Gap + NoticeHeight;

// A switch with its name, and under the name what it does where the name alone would not say.
Kit::Item<SliderView> SwitchRow(Kit::Box parent, std::string_view name, Kit::Picture glyph, std::string_view term,
                                std::string_view hint = {}) {
    const auto row = Kit::Group(parent, name).Height(Theme::TouchSize).FillWidth().AsRow(Theme::Gap).Padding(12, 0);
    Kit::Icon(row, glyph, 72, Theme::Blue).Named("Glyph");
    if (hint.empty()) {
        Kit::Text(row, term).Grow();
    } else {
        row.HugHeight().Padding(12, 12, 16, 16);
        const auto words = Kit::Column(row, 4).Aligned({0, 0.5f}).Grow();
        // A long name takes a second line at the size of the other rows' names rather than shrinking on one.
        Kit::Paragraph(words, term, Theme::Strong).TextAligned(TextAlign::Left);
        Kit::Paragraph(words, hint, Theme::Caption);
    }
    return Kit::View<SliderView>(row, name);
}

}  // namespace

REGISTER_SCENE_VIEW(SettingsView, SceneRoot::Master, Layers::Popups);

void SettingsView::Build() {
    const auto popup = BuildPopup();
    // The card stands as high as half a notice's room, so that with one under it the two keep as clear of the tab bar
    // as of the top bar; it stands there without one too, and so keeps its place as one comes.
    Kit::Place(popup.Panel).AtY(NoticeRoom / 2);
    Kit::Title(popup, "settings.title");
    BuildSwitches(Kit::Column(popup, 16));
    BuildButtons(Kit::Column(popup, 20));
    BuildFooter(Kit::Column(popup, 0));
    // A notice hangs under the card rather than in it, so that the popup keeps its size and place as one comes.
    _notice = Kit::Notice(popup, {}, {}, Theme::Ground, NoticeHeight);
    Kit::Place(_notice->Self().Parent()).Floating().FillWidth().Bottom(-NoticeRoom);
    _notice->Self().Parent()->SetActive(false);
    Kit::CloseButton(popup)->OnClick.Connect(this, OnCloseClick);
    popup.BackgroundButton()->OnClick.Connect(this, OnCloseClick);
}

void SettingsView::BuildSwitches(Kit::Box parent) {
    SoundSlider = SwitchRow(parent, "Sound", "glyph/speaker-high-fill", "settings.sound");
    MusicSlider = SwitchRow(parent, "Music", "glyph/music-notes-fill", "settings.music");
    VibrationSlider = SwitchRow(parent, "Vibration", "glyph/vibrate-fill", "settings.vibration");
    NotifSlider = SwitchRow(parent, "Notifications", "glyph/bell-fill", "settings.notifications");
    RowRemoveSlider =
        SwitchRow(parent, "RowRemove", "glyph/broom-fill", "settings.row_remove", "settings.row_remove_hint");
    RowRemoveRectTransform = RowRemoveSlider->Self().Parent();
}

void SettingsView::BuildButtons(Kit::Box parent) {
    const auto button = [this](Kit::Box row, std::string_view name, std::string_view term, Event<>& event,
                               const Theme::Tone& tone = Theme::Mist) {
        const auto item = Kit::SmallButton(row, name, term, tone).Grow();
        item->OnClick.Connect(this, event);
        return item;
    };
    const auto newRow = [&] { return Kit::Row(parent, ButtonsSpacing); };

    const auto language = Kit::CardButton(parent, "Language", Theme::Mist, 42).Height(Theme::TouchSize + Theme::Lip);
    Kit::Icon(language, "glyph/globe-bold", 64, Theme::Blue).Left(28);
    Kit::Text(language, "settings.language").Left(116);
    Kit::Text(language, SettingsLanguageView::LanguageNameTerm, Theme::Body).Right(36);
    language->OnClick.Connect(this, OnLanguageClick);

    // Help and the player's data take two rows, since three or four of their words do not fit one row at a size
    // that reads in every language; a row with nothing to show leaves no gap.
    const auto help = newRow();
    button(help, "Support", FeedbackTerm, OnSupportClick);
    _consentGo = button(help, "Consent", "settings.consent", OnGdprClick);
    const auto data = newRow();
    _privacyGo = button(data, "Privacy", "settings.privacy", OnCmpClick);
    _termsGo = button(data, "Terms", "settings.terms", OnTermsClick);
    _helpRows = {{help.Root}, {data.Root}};

    const auto extras = newRow();
    _skinsButtonGo = button(extras, "Skins", "settings.skins", OnSkinsClick, Theme::Blue);
    _playGamesGo = button(extras, "SignIn", "settings.sign_in", OnPlayGamesClick, Theme::Green);
    // Once signed in, the button's place says so, after the notice that said it has gone.
    const auto signedIn = Kit::Row(extras, 12).Height(Kit::SmallButtonHeight).Aligned(Kit::Align::Center).Grow();
    Kit::Icon(signedIn, "glyph/check-circle-fill", 56, Theme::Green);
    Kit::Text(signedIn, "settings.signed_in_short", Theme::Body);
    _signedInGo = signedIn.Named("SignedIn");
    _signedInGo->SetActive(false);
}

void SettingsView::ShowSwitch(Handle<SliderView> slider, bool isOn) {
    // Every switch's picture pales while it is off; the speaker and the bell are struck through as well.
    const Handle<Image> glyph = slider->Self().Parent()->Find("Glyph")->Get<Image>();
    glyph->Color = isOn ? Color(Theme::Blue) : Color(Theme::Muted);
    if (slider == SoundSlider) glyph->Sprite = Sprite(isOn ? "glyph/speaker-high-fill" : "glyph/speaker-slash-fill");
    if (slider == NotifSlider) glyph->Sprite = Sprite(isOn ? "glyph/bell-fill" : "glyph/bell-slash-fill");
}

void SettingsView::ShowNotice(std::string_view picture, std::string_view text, bool isProblem) {
    const Handle<Node> strip = _notice->Self().Parent();
    strip->Find("Picture")->Get<Image>()->Sprite = Sprite(picture);
    strip->Find("Picture")->Get<Image>()->Color = isProblem ? Theme::Red.Face : Theme::Blue.Face;
    _notice->SetText(text);
    _notice->Color = isProblem ? Theme::Red.Lip : Theme::Ink;
    const bool wasShown = strip->ActiveSelf();
    strip->SetActive(true);
    Rebuild();
    if (!wasShown) Tweens::PunchScale(strip, 0.06f, 0.3f, 4);
}

void SettingsView::HideNotice() {
    _notice->Self().Parent()->SetActive(false);
    Rebuild();
}

void SettingsView::BuildFooter(Kit::Box parent) {
    const auto userId = Kit::BareButton(parent, "UserId").Height(64).FillWidth();
    _userIdText = Kit::Text(userId, {}, Theme::Caption);
    userId->OnClick.Connect(this, OnUserIdClick);
    _versionText = Kit::Text(parent, {}, Theme::Caption.In(Theme::Muted));
}

void SettingsView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &SettingsView::WriteUserId);
    // What a notice said was said in the language of its moment.
    Localization::OnLanguageChanged().Connect(this, &SettingsView::HideNotice);
    Disable();
}

void SettingsView::ShareHelpRows() {
    bool changed = false;
    for (SharedRow& shared : _helpRows) changed |= ShareRow(shared);
    if (!changed) return;
    const auto eachShownButton = [this](const auto& visit) {
        for (const SharedRow& shared : _helpRows) {
            if (!shared.Row->ActiveSelf()) continue;
            for (Node* child : shared.Row->Children()) {
                if (child->ActiveSelf()) visit(*child->Get<Kit::PushButton>()->Caption);
            }
        }
    };
    float size = std::numeric_limits<float>::max();
    eachShownButton([&](Label& caption) { size = std::min(size, caption.FittedFontSize()); });
    eachShownButton([&](Label& caption) { caption.FontSize = size; });
}

bool SettingsView::ShareRow(SharedRow& shared) {
    Node& row = *shared.Row;
    unsigned showing = 0;
    for (Node* child : row.Children()) showing = showing << 1 | (child->ActiveSelf() ? 1 : 0);
    // Checked before anything is gathered, so that a frame in which nothing changed allocates nothing.
    const std::tuple sharedFor{Localization::Revision(), showing, row.Width()};
    if (std::exchange(shared.SharedFor, sharedFor) == sharedFor) return false;
    List<Handle<Kit::PushButton>> shown;
    for (Node* child : row.Children()) {
        if (child->ActiveSelf()) shown.Add(child->Get<Kit::PushButton>());
    }
    if (row.ActiveSelf() != !shown.IsEmpty()) {
        row.SetActive(!shown.IsEmpty());
        Rebuild();
    }
    if (shown.IsEmpty()) return true;

    std::vector<float> needs;
    for (const Handle<Kit::PushButton>& button : shown) {
        Label& caption = *button->Caption;
        needs.push_back(LayoutExtensions::WidestInAnyLanguage(caption) + button->Self().Width() -
                        caption.Self().Width());
    }
    const float room = row.Width() - ButtonsSpacing * static_cast<float>(shown.Count() - 1);
    std::vector<float> shares = LayoutExtensions::ShareByNeed(needs, room);
    // A word that wants only a sliver more than an even share gives it up and sets the row's size a hair smaller:
    // buttons a few points apart read as a misalignment rather than as room.
    const float even = room / static_cast<float>(shown.Count());
    if (*std::max_element(shares.begin(), shares.end()) <= even * 1.05f) std::ranges::fill(shares, even);
    for (int i = 0; i < shown.Count(); ++i) Kit::Place(shown[i]->Self()).Grow(shares[i]);
    if (shared.FontSize <= 0) shared.FontSize = shown[0]->Caption->FontSize;
    for (const Handle<Kit::PushButton>& button : shown) button->Caption->FontSize = shared.FontSize;
    LayoutExtensions::Rebuild(row.Get<LayoutGroup>());
    // The row's words stand at one size: the one that the most crowded of them fits at.
    float size = shared.FontSize;
    for (const Handle<Kit::PushButton>& button : shown) size = std::min(size, button->Caption->FittedFontSize());
    for (const Handle<Kit::PushButton>& button : shown) button->Caption->FontSize = size;
    return true;
}

void SettingsView::SetUserId(std::string_view id) {
    _userId = id;
    WriteUserId();
}

void SettingsView::WriteUserId() {
    const std::string copyMark = TextSpriteIds::GetSpriteText(TextSpriteID::Copy);
    _userIdText->SetText(Format(Localization::Translate("settings.user_id"), _userId) + " " + copyMark);
}

void SettingsView::SetBuildNumber(std::string_view version, int build) {
    _versionText->SetText(Format("v{0}.{1}", version, build));
}

void SettingsView::Rebuild() {
    Layout::Refresh(Self());
}

}  // namespace Code
