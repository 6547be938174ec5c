#include "Haptics/HapticFeedbackEffect_Base.h"
