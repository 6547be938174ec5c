#include "Enemies/CrowdPanicPreset.h"
