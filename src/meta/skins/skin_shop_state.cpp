#include "meta/skins/skin_shop_state.h"

namespace Code {

REGISTER_SERVICE(SkinShopState);

}  // namespace Code
