/*
 * Keeps the map icon's active flag and texture; the location is read live from the component, so
 * the icon follows it when it moves.
 */
#include "HUD/ObjectOnMapComponent.h"

#include "Engine/Texture2D.h"

UObjectOnMapComponent::UObjectOnMapComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UObjectOnMapComponent::ActivateIcon()
{
	bIconActive = true;
}

void UObjectOnMapComponent::DeactivateIcon()
{
	bIconActive = false;
}

void UObjectOnMapComponent::ChangeIcon(UTexture2D* NewIcon)
{
	Icon = NewIcon;
}

FVector UObjectOnMapComponent::GetMapLocation() const
{
	return GetComponentLocation();
}
