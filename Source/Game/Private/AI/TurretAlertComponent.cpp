/*
 * Hands construction straight to the base alert component and adds no set-up.
 */
#include "AI/TurretAlertComponent.h"

UTurretAlertComponent::UTurretAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
