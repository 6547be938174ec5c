/*
 * Adds no behaviour to UCameraModifier; the constructor is empty.
 */
#include "Player/Camera/PanOnEnemyWhileWalkingModifier.h"

UPanOnEnemyWhileWalkingModifier::UPanOnEnemyWhileWalkingModifier()
{
}
