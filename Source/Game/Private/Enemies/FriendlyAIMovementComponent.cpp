#include "Enemies/FriendlyAIMovementComponent.h"
