/*
 * Sets the visual level for alerting allies after the base initialization, so 2 wins.
 */
#include "Enemies/Machines/TurretAlertComponent.h"

UTurretAlertComponent::UTurretAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTurretAlertComponent::InitializeComponent()
{
	Super::InitializeComponent();
	MinVisualAlertLevelToAlertAllies = 2;
}
