#include "drive/preview.h"

#include "drive/png.h"
#include "engine/scene/template.h"

namespace Drive {

void Preview(DriverOptions options, const std::string& templateKey, const std::string& file) {
    const Platform::TemporaryFolder scratch;
    options.DataFolder = scratch.Root();
    options.FirstScene.clear();
    Driver driver(options);
    Engine::Templates::Instantiate(templateKey);
    driver.Wait(1);
    if (!Platform::Files::WriteAtomically(file, EncodePng(*driver.Photograph())))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace Drive
