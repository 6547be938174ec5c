#include "Player/Camera/FramerateIndependentRotation.h"

UFramerateIndependentRotation::UFramerateIndependentRotation()
{
}
