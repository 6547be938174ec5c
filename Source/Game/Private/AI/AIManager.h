#pragma once

// AAIManager: the world's AI manager actor, spawned by the game mode.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "AIManager.generated.h"

class UAIAggressiveActivityManager;

UCLASS(Blueprintable, NotPlaceable)
class AAIManager : public AActor
{
	GENERATED_BODY()

public:
	AAIManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The registry of the AIs that are aggressive now.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIAggressiveActivityManager> AIAggressiveActivityManager;
};
