#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"
#include "ui/windows/popup_window.h"

namespace Code {

namespace Kit {
class Box;
class Switch;
}  // namespace Kit

/// The window of the stand-in consent form: a switch for each purpose that the game knows.
class ConsentFormView : public Behaviour {
public:
    /// Opens the form on the earlier purposes, and resolves with the chosen ones. `onGrownIn` is called once the form
    /// stands whole, unless it was answered before; only then does it take presses. `onGrowing` is
    /// called as it begins to grow in, its dim darkening from the one on show, for a window under it to give way.
    static Promise<std::string> Ask(const std::string& purposes, Action<> onGrownIn = nullptr,
                                    Action<> onGrowing = nullptr);
    /// Closes the form that is showing, if one is, keeping the earlier purposes: on a phone the form is in front of
    /// the game, and the back key dismisses it so.
    static bool DismissShown();

    void Build();

private:
    struct Purpose {
        Handle<Kit::Switch> Switch;
        bool Allowed = false;

        void Set(bool allowed);
    };

    void AddPurpose(Kit::Box parent, Purpose ConsentFormView::* purpose, std::string_view name, std::string_view term);
    void Answer(bool storage, bool personalAds);
    void Close(std::string purposes);

    Handle<CanvasGroup> _fader;
    Handle<Image> _back;
    Handle<Node> _panel;
    float _defaultAlpha = 0;
    bool _closing = false;
    std::string _earlier;
    Purpose _storage;
    Purpose _personalAds;
    Promise<std::string> _answer = Promise<std::string>::Pending();
    /// Opened from the settings, the form takes their place over the one dim.
    PopupCover _cover;
};

}  // namespace Code
