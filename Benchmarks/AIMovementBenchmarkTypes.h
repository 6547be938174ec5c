#pragma once

// Walking AI characters for the AI movement benchmark: one with the game's AI movement and one
// with the base movement component it builds on, otherwise alike.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"

#include "AIMovementBenchmarkTypes.generated.h"

UCLASS()
class ABenchAIMovementWalker : public AAICharacter
{
	GENERATED_BODY()
};

UCLASS()
class ABenchBaseMovementWalker : public AAICharacter
{
	GENERATED_BODY()

public:
	ABenchBaseMovementWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
	{
	}
};
