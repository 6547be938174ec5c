#include "Player/Camera/AimingCameraModifier.h"

UAimingCameraModifier::UAimingCameraModifier()
{
}
