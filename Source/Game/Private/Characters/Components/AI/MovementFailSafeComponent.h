#pragma once

// UMovementFailSafeComponent: frees an AI character stuck on its waypoint route. Pressed against
// another AI character it waits, then switches the movement's avoidance off for a moment so the two
// can pass; standing off the navigation it teleports back onto it (below the pawn, to the end of
// the reachable part of the way to its waypoint, or to the waypoint itself). Both wait while the
// pawn is on screen. It sleeps until the secondary move-to reports a waypoint leg that stopped
// making progress, and goes back to sleep when its manoeuvre is over or the pawn moves freely.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "MovementFailSafeComponent.generated.h"

class UCharacterMovementComponent;

UENUM(BlueprintType)
enum class EMovementFailSafeState : uint8
{
	Idle = 0,
	Overlapping = 1,
	AvoidanceOff = 2,
	OffNavigation = 3,
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UMovementFailSafeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementFailSafeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// A waypoint leg stopped making progress: wakes the fail-safe for the case the pawn is in.
	UFUNCTION(BlueprintCallable, Category = "AI|Movement")
	void CheckMovementProgress();

	EMovementFailSafeState GetFailSafeState() const { return FailSafeState; }
	float GetRemainingTime() const { return RemainingTime; }

	// Master switch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Movement")
	bool bUseMovementFailsafe = true;

	// Seconds.
	float OverlapWaitTime = 1.5f;
	float OffNavigationWaitTime = 4.0f;
	float AvoidanceOffTime = 0.5f;

protected:
	bool IsOverlappingAICharacter() const;
	// Below 90 % of the current maximum speed.
	bool IsMovingTooSlowly() const;
	void RecoverToNavigation();

private:
	bool IsOnScreen() const;
	void ResetFailSafe();

	EMovementFailSafeState FailSafeState = EMovementFailSafeState::Idle;
	float RemainingTime = 0.f;
	UPROPERTY(Transient)
	TObjectPtr<UCharacterMovementComponent> CharacterMovement = nullptr;
};
