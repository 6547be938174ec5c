#pragma once

// An AI character walking with the game's movement pieces, for the locomotion benchmark: the AI
// character's own skeletal mesh, AI movement and smooth movement, with the locomotion component.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"

#include "CharacterLocomotionBenchmarkTypes.generated.h"

UCLASS()
class ABenchGameWalker : public AAICharacter
{
	GENERATED_BODY()

public:
	ABenchGameWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		SmoothMovement = SmoothMovementComponent;
		Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	}

	UPROPERTY()
	TObjectPtr<UALSComponent> Locomotion;

	UPROPERTY()
	TObjectPtr<USmoothMovementComponent> SmoothMovement;
};
