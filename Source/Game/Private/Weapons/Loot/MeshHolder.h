#pragma once

// AMeshHolder: a bare actor carrying one mesh for the level assets.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "MeshHolder.generated.h"

class UMeshComponent;

UCLASS(Blueprintable)
class AMeshHolder : public AActor
{
	GENERATED_BODY()

public:
	AMeshHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Assigned in the assets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mesh")
	TObjectPtr<UMeshComponent> Mesh;
};
