#include "top/listed.h"

#include "../top/unlisted.h"  // refused
#include "low/header.h"
