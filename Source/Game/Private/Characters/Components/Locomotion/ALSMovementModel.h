#pragma once

// FALSMovementModel: a data-table row of locomotion tuning: per rotation mode (velocity direction
// or aim direction) and stance, the gait speeds and the curves that drive acceleration, braking,
// friction and the yaw rotation rate from the mapped speed.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "ALSMovementModel.generated.h"

class UCurveFloat;
class UCurveVector;

USTRUCT(BlueprintType)
struct FALSMovementSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float WalkSpeed = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float RunSpeed = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float SprintSpeed = 0.f;

	// X: maximum acceleration, Y: walking braking deceleration, Z: ground friction.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	TObjectPtr<UCurveVector> MovementCurve = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	TObjectPtr<UCurveFloat> RotationRateCurve = nullptr;
};

USTRUCT(BlueprintType)
struct FALSMovementStance
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	FALSMovementSettings Standing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	FALSMovementSettings Crouching;
};

USTRUCT(BlueprintType)
struct FALSMovementModel : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	FALSMovementStance VelocityDirMovement;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	FALSMovementStance AimDirMovement;
};
