#pragma once

// UM62JumpLocationLockerComponent: locks the jump locations the walker enemy is using, so two walkers never pick the same one.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "M62JumpLocationLockerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class UM62JumpLocationLockerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UM62JumpLocationLockerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
