#pragma once

// AGroupSpawnerCuttingVolume: a box that a spawn group keeps its generated locations out of
// (walls, props, a pit inside the group's area). Only its location and box extent count.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "GroupSpawnerCuttingVolume.generated.h"

class UBoxComponent;

UCLASS(Blueprintable)
class AGroupSpawnerCuttingVolume : public AActor
{
	GENERATED_BODY()

public:
	AGroupSpawnerCuttingVolume(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Inside the axis-aligned box round the volume's location (bounds included; the volume's
	// rotation does not count).
	bool ContainsLocation(const FVector& Location) const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Spawning")
	TObjectPtr<UBoxComponent> BoxCollision;
};
