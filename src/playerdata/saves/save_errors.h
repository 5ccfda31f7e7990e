#pragma once

#include "foundation/prelude.h"

namespace Code {

/// "Type, message" of the exception being handled.
inline std::string DescribeCurrentError() {
    const Error error = Error::Current();
    return Format("{0}, {1}", error.TypeName(), error.Message());
}

/// `errorHeader` says where the text came from: "local", "remote" or "PlayerModelReward".
inline void LogParseError(std::string_view errorHeader, std::string_view message) {
    // The message may quote a mangled save, whose bytes need not be UTF-8.
    Log::Exception(Error(Format("[Parsing save {0}] {1}", errorHeader, FromCharacters(ToCharacters(message)))));
}

}  // namespace Code
