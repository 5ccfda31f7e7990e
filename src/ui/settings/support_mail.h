#pragma once

#include <string>

namespace Code::SupportMail {

/// The "mailto:" link of a letter to support, with the player's id and the facts of the machine filled in.
std::string Link();

}  // namespace Code::SupportMail
