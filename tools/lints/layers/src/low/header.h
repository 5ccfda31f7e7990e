#pragma once

#include "top/unlisted.h"  // refused
