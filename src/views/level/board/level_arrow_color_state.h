#pragma once

namespace Code {

/// The tint of a cell's square.
enum class LevelArrowColorState { Default, Error, Success };

}  // namespace Code
