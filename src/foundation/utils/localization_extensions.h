#pragma once

#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace Code::LocalizationExtensions {

inline std::string GetTranslation(std::string_view term) {
    return Engine::Localization::Translate(term);
}

/// The label follows the language from then on.
inline void SetTranslation(Engine::Label& label, std::string_view term) {
    label.SetTerm(term);
}

}  // namespace Code::LocalizationExtensions
