/*
 * Defines an empty constructor; the camera handling is what UCameraModifier provides.
 */
#include "Player/Camera/MagnetismCameraModifier.h"

UMagnetismCameraModifier::UMagnetismCameraModifier()
{
}
