#pragma once

// AVelCorrectionHomingProjectile: a box homing projectile whose point is predicted every tick from
// the target's velocity (lead aiming), with offsets around the target and along the line of fire.

#include "CoreMinimal.h"
#include "Weapons/Projectiles/BoxHomingProjectile.h"

#include "VelCorrectionHomingProjectile.generated.h"

UCLASS(Blueprintable)
class AVelCorrectionHomingProjectile : public ABoxHomingProjectile
{
	GENERATED_BODY()

public:
	AVelCorrectionHomingProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Weight of the target's velocity along its own facing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float TargetVelocityForwardMul = 1.f;

	// Weight of the target's velocity across its facing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float TargetVelocityStrafeMul = 1.f;

	// In the target's frame (X forward, Y right); Z unused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	FVector TargetOffset = FVector::ZeroVector;

	// Along the line of fire (X back toward the shooter, Y sideways); Z unused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	FVector TargetOffsetRelativeToInstigator = FVector::ZeroVector;

	// Set by the firing weapon: the component's owner is the target, else the actor.
	TWeakObjectPtr<USceneComponent> PredictionTargetComponent;
	TWeakObjectPtr<AActor> PredictionTargetActor;

	// Writes TargetLocation from the target's location, velocity and the offsets.
	void PredictTargetLocation();

	void Tick(float DeltaSeconds) override;
};
