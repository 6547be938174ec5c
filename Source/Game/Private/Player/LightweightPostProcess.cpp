#include "Player/LightweightPostProcess.h"
