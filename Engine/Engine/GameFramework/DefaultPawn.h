#pragma once

// ADefaultPawn: the simple flying pawn a game mode spawns when it names no other: a sphere for
// collision and floating movement.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "DefaultPawn.generated.h"

class USphereComponent;
class UFloatingPawnMovement;

UCLASS(config = Game, Blueprintable)
class ADefaultPawn : public APawn
{
	GENERATED_BODY()

public:
	ADefaultPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName MovementComponentName;
	static FName CollisionComponentName;

	UPawnMovementComponent* GetMovementComponent() const override;

	USphereComponent* GetCollisionComponent() const { return CollisionComponent; }

	// Movement along the pawn's view (used by subclasses and blueprints).
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void MoveForward(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void MoveRight(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void MoveUp_World(float Val);

protected:
	UPROPERTY(Category = "Pawn", VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UPawnMovementComponent> MovementComponent;

	UPROPERTY(Category = "Pawn", VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<USphereComponent> CollisionComponent;
};
