// Left reaches across to its neighbour.
#include "left/Left.h"
#include "right/Right.h"
