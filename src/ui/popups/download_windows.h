#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A pooled popup that ends in an OK button.
class OkWindow : public UiWindow {
public:
    Event<> OnOkClick;

    void SetButtonActive(bool isActive);
    /// Drops the handlers of its button and goes back to its pool.
    void Dismiss();

protected:
    void BuildOkButton(Kit::Box popup);

private:
    Handle<Kit::PushButton> _button;
};

class DownloadWindow : public OkWindow {
public:
    void Build();
    /// From 0 to 1.
    void SetProgress(float progress);

private:
    Handle<Image> _fill;
    Handle<Label> _loadingText;
};

class DownloadWindowNoInternet : public OkWindow {
public:
    void Build();
    void SetNeedInternetTextActive(bool isActive) { _needInternetTextGo->SetActive(isActive); }

private:
    Handle<Node> _needInternetTextGo;
};

}  // namespace Code
