#pragma once

// UPlayerDetectiveModeManager: the map's registry of detective-mode targets; one per map, on the
// game state. Targets add themselves when they initialise and leave when they uninitialise.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerDetectiveModeManager.generated.h"

class UDetectiveModeTargetComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerDetectiveModeManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerDetectiveModeManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Once per target.
	void AddTarget(UDetectiveModeTargetComponent* Target);
	void RemoveTarget(UDetectiveModeTargetComponent* Target);

	const TArray<UDetectiveModeTargetComponent*>& GetTargets() const { return Targets; }

private:
	TArray<UDetectiveModeTargetComponent*> Targets;
};
