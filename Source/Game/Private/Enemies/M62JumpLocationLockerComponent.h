#pragma once

// UM62JumpLocationLockerComponent: the map's lock on the walker enemy's jump locations, one per map
// on the game state: a locked location is taken, so a second walker does not pick it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Set.h"

#include "M62JumpLocationLockerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class UM62JumpLocationLockerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UM62JumpLocationLockerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Location is locked: exactly one of LockedLocations, on all three axes.
	bool IsLocationLocked(const FVector& Location) const { return LockedLocations.Contains(Location); }

	TSet<FVector> LockedLocations;
};
