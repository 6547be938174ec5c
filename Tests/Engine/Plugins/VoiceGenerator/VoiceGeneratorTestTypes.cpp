#include "VoiceGeneratorTestTypes.h"
