#include "top/shared.h"
