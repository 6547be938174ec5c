#include "VoiceGeneratorVoiceSelection.h"
#include "VoiceGeneratorTextSource.h"
