#include "top/unlisted.h"
