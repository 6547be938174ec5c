#pragma once

// ADevWalkingCharacter: the AI character of the development maps that walks: the base AI
// character (its mesh, AI movement and smooth movement) with the locomotion component. Its
// controller walks it to WalkDestination along the navigation path.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "DevWalkingCharacter.generated.h"

class UALSComponent;

UCLASS(Blueprintable)
class ADevWalkingCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ADevWalkingCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	TObjectPtr<UALSComponent> Locomotion;

	// Where the walk ends (world).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FVector WalkDestination = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float WalkSpeed = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float WalkAcceptanceRadius = 30.f;
};
