#pragma once

#include "foundation/prelude.h"

/// The engine log, under the consent manager's prefix.
namespace Code::ConsentLog {

inline const std::string Prefix = "[Tesselo User Consent Manager] ";

inline void Info(const std::string& message) {
    Log::Info(Prefix + message);
}
inline void Warning(const std::string& message) {
    Log::Warning(Prefix + message);
}
inline void Error(const std::string& message) {
    Log::Error(Prefix + message);
}

}  // namespace Code::ConsentLog
