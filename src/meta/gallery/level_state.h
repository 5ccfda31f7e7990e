#pragma once

namespace Code {

/// How a level's icon looks, in the gallery, a collection or an event.
enum class LevelState { Completed, Active, Closed };

}  // namespace Code
