#pragma once

// USkeletalBodySetup: the body setup of one bone of a physics asset.

#include "CoreMinimal.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/ObjectMacros.h"

#include "SkeletalBodySetup.generated.h"

UCLASS()
class USkeletalBodySetup : public UBodySetup
{
	GENERATED_BODY()

public:
	USkeletalBodySetup(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
