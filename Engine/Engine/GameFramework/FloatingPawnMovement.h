#pragma once

// UFloatingPawnMovement: free flying movement without gravity, for default and spectator pawns
// and flying AI. Moves sweep and slide along what blocks them.

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"

#include "FloatingPawnMovement.generated.h"

UCLASS()
class UFloatingPawnMovement : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UFloatingPawnMovement(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	float GetMaxSpeed() const override { return MaxSpeed; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawnMovement")
	float MaxSpeed = 1200.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawnMovement")
	float Acceleration = 4000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawnMovement")
	float Deceleration = 8000.f;

	// Extra acceleration when the input points away from the velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawnMovement")
	float TurningBoost = 8.f;

protected:
	// Velocity from the pending input: accelerate towards it, brake without it.
	virtual void ApplyControlInputToVelocity(float DeltaTime);
	// A push-out moved the pawn: this frame's displacement is not its velocity.
	bool ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation) override;

	// Set when the position was corrected during this frame's move.
	UPROPERTY(Transient)
	uint8 bPositionCorrected : 1;
};
