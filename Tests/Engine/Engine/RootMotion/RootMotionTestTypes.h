#pragma once

// A wall or floor block and a character that moves without a controller, for root motion that
// moves a character through a collision world.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"

#include "RootMotionTestTypes.generated.h"

UCLASS()
class ARootMotionTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ARootMotionTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class ARootMotionTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ARootMotionTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
