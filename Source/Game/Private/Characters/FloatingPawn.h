#pragma once

// AFloatingPawn: the base of the flying machines: a capsule that flies with the game's floating
// pawn movement. The machines themselves add their parts and rules.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "FloatingPawn.generated.h"

class UCapsuleComponent;
class UMyFloatingPawnMovement;
class UPawnMovementComponent;

UCLASS(Blueprintable)
class AFloatingPawn : public APawn
{
	GENERATED_BODY()

public:
	AFloatingPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UMyFloatingPawnMovement* GetFloatingMovement() const { return FloatingMovement; }
	UPawnMovementComponent* GetMovementComponent() const override;

private:
	UPROPERTY(VisibleAnywhere, Category = "FloatingPawn")
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	UPROPERTY(VisibleAnywhere, Category = "FloatingPawn")
	TObjectPtr<UMyFloatingPawnMovement> FloatingMovement;
};
