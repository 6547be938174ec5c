#pragma once

// ASkeletalMeshActor: a skeletal mesh placed in a map (a posed or animated prop, a corpse), its
// mesh component the root.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "SkeletalMeshActor.generated.h"

class USkeletalMeshComponent;

UCLASS()
class ASkeletalMeshActor : public AActor
{
	GENERATED_BODY()

public:
	ASkeletalMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	USkeletalMeshComponent* GetSkeletalMeshComponent() const { return SkeletalMeshComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Mesh", meta = (AllowPrivateAccess = "true"))
	USkeletalMeshComponent* SkeletalMeshComponent = nullptr;
};
