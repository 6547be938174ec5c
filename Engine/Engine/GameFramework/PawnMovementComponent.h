#pragma once

// UPawnMovementComponent: movement of a pawn; the pawn's movement input arrives here.

#include "CoreMinimal.h"
#include "GameFramework/NavMovementComponent.h"

#include "PawnMovementComponent.generated.h"

class APawn;

UCLASS(Abstract)
class UPawnMovementComponent : public UNavMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	// Adds to the pawn's pending movement input.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	FVector GetPendingInputVector() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	FVector GetLastInputVector() const;
	// Takes the pending input (it becomes zero).
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual FVector ConsumeInputVector();
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual bool IsMoveInputIgnored() const;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	APawn* GetPawnOwner() const { return PawnOwner; }

	// Path following feeds the pawn's movement input.
	void RequestPathMove(const FVector& MoveInput) override;
	bool CanStartPathFollowing() const override;

protected:
	UPROPERTY(Transient)
	TObjectPtr<APawn> PawnOwner;
};
