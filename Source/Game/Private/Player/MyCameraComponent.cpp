#include "Player/MyCameraComponent.h"

UMyCameraComponent::UMyCameraComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UMyCameraComponent::SetFieldOfView(float InFieldOfView)
{
	Super::SetFieldOfView(InFieldOfView);
	BaseFov = InFieldOfView;
}

void UMyCameraComponent::SetAdditionalMovementFOV(float Value)
{
	AdditionalMovementFOV = Value;
	if (!bIsAdditionalFOVIgnored)
	{
		// Straight to the field, so the base stays the user's value.
		FieldOfView = BaseFov + Value;
	}
}
