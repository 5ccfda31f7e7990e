#include "top/listed.h"

#include <top/unlisted.h>  // refused

#include <vector>

#include "../top/unlisted.h"      // refused
#include "low/../top/unlisted.h"  // refused
#include "low/header.h"
