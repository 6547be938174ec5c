#pragma once

// An AI character walking with the game's movement pieces, for the locomotion benchmark: the
// game's skeletal mesh, the AI movement, the locomotion component and a smooth movement.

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
		: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName)
					.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
	{
		SmoothMovement = CreateDefaultSubobject<USmoothMovementComponent>(TEXT("SmoothMovement"));
		Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	}

	UPROPERTY()
	TObjectPtr<UALSComponent> Locomotion;

	UPROPERTY()
	TObjectPtr<USmoothMovementComponent> SmoothMovement;
};
