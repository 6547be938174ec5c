#pragma once

// UDestructibleManager: spreads the bone destructions of a map over several frames.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "DestructibleManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UDestructibleManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UDestructibleManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Serve every queued request in one frame instead of ProcessNPerTick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	bool bProcessEverything = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	uint8 ProcessNPerTick = 10;

	// Also serve requests of meshes that are not on screen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	bool bProcessOutOfViewport = false;
};
