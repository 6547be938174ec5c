/*
 * Default marker handling on top of GetMarker3DComponent, which is asked anew on each call;
 * without a marker, IsMarked answers false.
 */
#include "HUD/Markers/Marker3DInterface.h"

#include "HUD/Markers/Marker3DComponent.h"

void IMarker3DInterface::AddAimedTime(float DeltaSeconds)
{
	if (UMarker3DComponent* Marker = GetMarker3DComponent())
	{
		Marker->MarkingTime += DeltaSeconds;
	}
}

bool IMarker3DInterface::IsMarked() const
{
	const UMarker3DComponent* Marker = GetMarker3DComponent();
	return Marker != nullptr && Marker->bBeingMarked;
}

void IMarker3DInterface::Mark()
{
	UMarker3DComponent* Marker = GetMarker3DComponent();
	// bCanBeMarked blocks only the marking; aiming time still accumulates.
	if (Marker != nullptr && Marker->bCanBeMarked)
	{
		Marker->bBeingMarked = true;
	}
}
