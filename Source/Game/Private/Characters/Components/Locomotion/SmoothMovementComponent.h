#pragma once

// USmoothMovementComponent: slows an AI pawn down as it nears a target actor or place. An enable
// names a start and an end speed and the acceptance distance; the ramp between the two speeds is
// the distance a pawn needs to change from one to the other at Deceleration (negative when it
// slows down: its length is what counts). While enabled it hands the pawn's movement component a
// speed multiplier every frame: 1 beyond the ramp, falling linearly to EndSpeed / StartSpeed over
// it, and held there inside the acceptance distance. The speed it last sent is where the next
// enable's ramp starts. The AI's services enable and disable it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SmoothMovementComponent.generated.h"

class AActor;

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class USmoothMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USmoothMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	void EnableSmoothMovement(AActor* Target, float InStartSpeed, float InEndSpeed, float InAcceptanceDistance);
	// The same towards a place; the target actor is left as it is.
	void EnableSmoothMovementToLocation(FVector Location, float InStartSpeed, float InEndSpeed, float InAcceptanceDistance);
	// Ignored while the target actor still exists (the free DisableSmoothMovement lets go of it first).
	void DisableSmoothMovement();
	// The speed the pawn should still have when it reaches the point it walks to (a pass-through
	// waypoint's exit speed); -1: it stops there.
	void SetNextPointSpeed(float Speed) { NextPointSpeed = Speed; }
	float GetNextPointSpeed() const { return NextPointSpeed; }
	// Writes Deceleration; the ramp of the next enable follows from it.
	void SetDecelerationDistance(float Value) { Deceleration = Value; }

	// The multiplier for a pawn Distance away from its target under the current settings.
	float ComputeSpeedFactor(double Distance) const;

	bool IsSmoothMovementActive() const { return bSmoothMovementActive; }
	float GetSpeedRampDistance() const { return SpeedRampDistance; }
	float GetCapsuleRadiusOffset() const { return CapsuleRadiusOffset; }
	float GetAcceptanceDistance() const { return AcceptanceDistance; }
	float GetStartSpeed() const { return StartSpeed; }
	float GetEndSpeed() const { return EndSpeed; }
	// The speed sent last while enabled; -1 when there is none.
	float GetCurrentSpeed() const { return CurrentSpeed; }
	const FVector& GetTargetLocation() const { return TargetLocation; }
	AActor* GetTargetActor() const { return TargetActor.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SmoothMovement")
	bool bDebug = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SmoothMovement")
	float Deceleration = 250.f;

	// The distance is measured to the owner's capsule edge, not its centre.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SmoothMovement")
	bool bUseCapsuleRadius = true;

private:
	friend void DisableSmoothMovement(USmoothMovementComponent* Component);

	enum class EDistanceRule : uint8
	{
		None,
		Horizontal,
		ThreeDimensional,
	};

	void StartSmoothMovement(float InStartSpeed, float InEndSpeed, float InAcceptanceDistance);
	void SendSpeedFactor(float Factor) const;

	bool bSmoothMovementActive = false;
	float NextPointSpeed = -1.f;
	// Set at enable: a start speed or deceleration that is not positive turns the slowing off
	// (multiplier 1).
	bool bSlowingPossible = false;
	// The owner's movement component, addressed through ISmoothMovementInterface.
	TWeakObjectPtr<UObject> SmoothMovementTarget;
	TWeakObjectPtr<AActor> TargetActor;
	FVector TargetLocation = FVector::ZeroVector;
	float SpeedRampDistance = 0.f;
	float AcceptanceDistance = 1.f;
	float StartSpeed = 0.f;
	float CurrentSpeed = -1.f;
	float EndSpeed = 0.f;
	float CapsuleRadiusOffset = 0.f;
	EDistanceRule DistanceRule = EDistanceRule::None;
};

// Lets go of the component's target actor, then disables it.
void DisableSmoothMovement(USmoothMovementComponent* Component);
