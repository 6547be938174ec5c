/*
 * Scales the stored per-axis fraction by the given speed, so 0.5 at 600 gives 300.
 */
#include "Enemies/DroneHiveComponent.h"

FVector UDroneHiveComponent::CalculateFlockingOffset(float MaxSpeed) const
{
	return FlockingOffset * double(MaxSpeed);
}
