#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class SliderView;

/// The settings window: five switches, the buttons that lead elsewhere, and the player's id.
class SettingsView : public PopupWindow {
public:
    SettingsView() { PauseWhileHidden(); }

    static constexpr const char* FeedbackTerm = "settings.support";
    static constexpr const char* FeedbackEmailNotificationTerm = "settings.support_note";

    Event<> OnCloseClick;
    Event<> OnUserIdClick;
    Event<> OnSupportClick;
    Event<> OnGdprClick;
    Event<> OnCmpClick;
    Event<> OnTermsClick;
    Event<> OnLanguageClick;
    Event<> OnSkinsClick;
    Event<> OnPlayGamesClick;

    Handle<SliderView> SoundSlider;
    Handle<SliderView> MusicSlider;
    Handle<SliderView> VibrationSlider;
    Handle<SliderView> NotifSlider;
    Handle<SliderView> RowRemoveSlider;
    Handle<Node> RowRemoveRectTransform;

    void Build();

    void ToggleCMP(bool isVisible) { _privacyGo->SetActive(isVisible); }
    void ToggleGdpr(bool isVisible) { _consentGo->SetActive(isVisible); }
    void ToggleTerms(bool isVisible) { _termsGo->SetActive(isVisible); }
    void ToggleSkinsButton(bool isVisible) { _skinsButtonGo->SetActive(isVisible); }
    void TogglePlayGames(bool isVisible) {
        _playGamesGo->SetActive(isVisible);
        _signedInGo->SetActive(!isVisible);
    }
    void ToggleRowRemoveSlider(bool isVisible) { RowRemoveRectTransform->SetActive(isVisible); }

    /// The speaker beside the sound's switch is struck through while sounds are off.
    void ShowSwitch(Handle<SliderView> slider, bool isOn);
    /// Says what a tap has just set going, or how it ended, in a strip under the buttons until the window closes or
    /// says something else. A problem is drawn in red.
    void ShowNotice(std::string_view picture, std::string_view text, bool isProblem = false);
    void HideNotice();

    void SetUserId(std::string_view id);
    void SetBuildNumber(std::string_view version, int build);
    /// Settles the layout at once, for whoever wants to measure it.
    void Rebuild();

private:
    void BuildSwitches(Kit::Box parent);
    void BuildButtons(Kit::Box parent);
    void BuildFooter(Kit::Box parent);
    void Awake() override;
    void LateUpdate() override { ShareHelpRows(); }
    void WriteUserId();
    struct SharedRow {
        Handle<Node> Row;
        std::tuple<int, unsigned, float> SharedFor{-1, 0, 0.f};
        float FontSize = 0;
    };
    /// Each row of ways to help and to the player's data gives each button the room its word needs in any language
    /// where an equal share is too narrow, as it is for the Russian word for privacy, and hides while it shows none.
    /// The rows' words stand at one size, the one that the most crowded row fits at.
    void ShareHelpRows();
    /// Whether the row was laid out anew.
    bool ShareRow(SharedRow& shared);

    std::vector<SharedRow> _helpRows;
    Handle<Node> _privacyGo;
    Handle<Node> _consentGo;
    Handle<Node> _termsGo;
    Handle<Node> _skinsButtonGo;
    Handle<Node> _playGamesGo;
    Handle<Node> _signedInGo;
    Handle<Label> _notice;
    Handle<Label> _userIdText;
    Handle<Label> _versionText;
    std::string _userId;
};

}  // namespace Code
