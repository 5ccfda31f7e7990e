#include "meta/gallery/gallery_state.h"

namespace Code {

REGISTER_SERVICE(GalleryState);

}  // namespace Code
