#include "BinkTestTypes.h"
