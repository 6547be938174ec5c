#pragma once

// AStaticMeshActor: a static mesh placed in a map (floors, walls, props), blocking by default.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

UCLASS()
class AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AStaticMeshActor();

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "StaticMeshActor", meta = (AllowPrivateAccess = "true"))
	UStaticMeshComponent* StaticMeshComponent = nullptr;
};
