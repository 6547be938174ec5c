#pragma once

// USmoothMovementComponent: slows an AI pawn down as it nears a target actor or place. While
// enabled it hands the pawn's movement component a speed factor every frame: 1 far away, falling
// linearly to NearSpeed / FarSpeed over the distance the pawn needs to brake from FarSpeed at
// Deceleration, and held there inside the stop distance. The AI's services enable and disable it.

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

	void EnableSmoothMovement(AActor* InTargetActor, float InNearSpeed, float InFarSpeed, float InStopDistance);
	void EnableSmoothMovementToLocation(const FVector& InTargetLocation, float InNearSpeed, float InFarSpeed, float InStopDistance);
	// Ignored while the target actor still exists (the free DisableSmoothMovement lets go of it first).
	void DisableSmoothMovement();
	// Writes Deceleration; the slowing distance of the next enable follows from it.
	void SetDecelerationDistance(float InDeceleration) { Deceleration = InDeceleration; }

	// The factor for a pawn Distance away from its target under the current settings.
	float ComputeSpeedFactor(double Distance) const;

	bool IsSmoothMovementActive() const { return bSmoothMovementActive; }
	float GetDecelerationDistance() const { return DecelerationDistance; }
	float GetCapsuleRadiusOffset() const { return CapsuleRadiusOffset; }
	float GetStopDistance() const { return StopDistance; }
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

	void StartSmoothMovement(float InNearSpeed, float InFarSpeed, float InStopDistance);
	void SendSpeedFactor(float Factor) const;

	bool bSmoothMovementActive = false;
	// Set at enable: a speed or deceleration that is not positive turns the slowing off (factor 1).
	bool bSlowingPossible = false;
	TWeakObjectPtr<UObject> SpeedFactorTarget;
	TWeakObjectPtr<AActor> TargetActor;
	FVector TargetLocation = FVector::ZeroVector;
	float NearSpeed = 0.f;
	float FarSpeed = 0.f;
	float StopDistance = 1.f;
	float DecelerationDistance = 0.f;
	float CapsuleRadiusOffset = 0.f;
	EDistanceRule DistanceRule = EDistanceRule::None;
};

// Lets go of the component's target actor, then disables it.
void DisableSmoothMovement(USmoothMovementComponent* Component);
