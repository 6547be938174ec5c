#pragma once

// ANavMeshBoundsVolume: a box of the level inside which navigation is built. Without any, the
// navigation covers all navigation-relevant geometry.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "NavMeshBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ANavMeshBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	ANavMeshBoundsVolume();

	// World box of the volume.
	FBox GetNavigationBounds() const;

	void PostInitializeComponents() override;
	void Destroyed() override;
};
