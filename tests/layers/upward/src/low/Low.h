// A low header that reaches up.
#include "high/High.h"
