/*
 * Passes clipboard and link calls to SDL once a window has connected. The shared state records the
 * text set and the last accepted address either way, so both work without a window.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "platform/build_settings.h"

namespace Platform::Desktop {

namespace {

struct State {
    bool Connected = false;
    std::string Clipboard;
    std::string LastUrl;
};

Engine::Static<State> state;

}  // namespace

std::string ClipboardText() {
    if (!state->Connected) return state->Clipboard;
    // SDL hands over a text that the caller must release with SDL_free, so it is copied first.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SetClipboardText(const std::string& text) {
    state->Clipboard = text;
    if (state->Connected) SDL_SetClipboardText(text.c_str());
}

void OpenUrl(const std::string& url) {
    if (url.starts_with("market://")) {
        // There is no store application here, so the game's store page stands in.
        if (const std::string page = BuildSettings::Get("appStoreUrl"); page.starts_with("https://")) OpenUrl(page);
        // Set after the nested call, which would otherwise leave the page's address here.
        state->LastUrl = url;
        return;
    }
    // A refused address leaves LastUrl as it was.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return Engine::Log::Warning("[Desktop] Not opening " + url);
    state->LastUrl = url;
    if (state->Connected && SDL_OpenURL(url.c_str()) != 0)
        Engine::Log::Warning(std::string("[Desktop] Cannot open a link: ") + SDL_GetError());
}

std::string LastOpenedUrl() {
    return state->LastUrl;
}

void Connect() {
    state->Connected = true;
}

}  // namespace Platform::Desktop
