#pragma once

#include "engine/render/sprite.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class LevelContext;

/// Lets short texts rise from the board.
class FloatingTextFieldController : public Service {
public:
    static constexpr const char* GoldenCellAcquiredText = "+1";

    void SpawnText(Vector2 position, const std::string& text, const Sprite& sprite, float scale);
    void SpawnGoldenCellText(Vector2 position);

private:
    ConfigsProvider& _configs = Inject();
    LevelContext& _level = Inject();
};

}  // namespace Code
