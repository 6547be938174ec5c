/*
 * Reports the world box of a volume and tells the navigation system when the volume appears or
 * goes. Without a box component the bounds are an empty box. On removal the notice goes out before
 * Super::Destroyed runs.
 */
#include "NavMesh/NavMeshBoundsVolume.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/BoxComponent.h"

ANavMeshBoundsVolume::ANavMeshBoundsVolume()
{
}

FBox ANavMeshBoundsVolume::GetNavigationBounds() const
{
	const UBoxComponent* Box = GetBrushComponent();
	if (!Box)
	{
		return FBox(ForceInit);
	}
	return Box->CalcBounds(Box->GetComponentTransform()).GetBox();
}

void ANavMeshBoundsVolume::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FNavigationSystem::OnNavigationBoundsChanged(GetWorld());
}

void ANavMeshBoundsVolume::Destroyed()
{
	FNavigationSystem::OnNavigationBoundsChanged(GetWorld());
	Super::Destroyed();
}
