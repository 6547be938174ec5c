#pragma once

// UFPPCoverComponent: tells whether the player's weapon is blocked by an obstacle in front of it
// (a wall close ahead, a friendly in the line of fire), so the first-person body lowers the weapon.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "FPPCoverComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPCoverComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFPPCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The weapon is to be lowered.
	UPROPERTY(BlueprintReadWrite, Category = "Cover")
	bool bBehindObstacle = false;
};
