#pragma once

#include <string>

/// The user's other programs. Without a real window, as under the driver, nothing leaves the process.
namespace Platform::Desktop {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Opens an http, https, mailto or market address, and refuses any other.
void OpenUrl(const std::string& url);
std::string LastOpenedUrl();

/// Called by the window when it opens.
void Connect();

}  // namespace Platform::Desktop
