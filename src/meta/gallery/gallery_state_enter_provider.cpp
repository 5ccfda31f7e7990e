/*
 * Registers the gallery's entry signal, whose event is raised inline, as a service.
 */
#include "meta/gallery/gallery_state_enter_provider.h"

namespace Code {

REGISTER_SERVICE(GalleryStateEnterProvider);

}  // namespace Code
