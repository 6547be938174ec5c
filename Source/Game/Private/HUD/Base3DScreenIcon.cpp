/*
 * Supplies a null icon image until a blueprint overrides the event.
 */
#include "HUD/Base3DScreenIcon.h"

#include "Components/Image.h"

UBase3DScreenIcon::UBase3DScreenIcon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UImage* UBase3DScreenIcon::GetIcon_Implementation()
{
	return nullptr;
}
