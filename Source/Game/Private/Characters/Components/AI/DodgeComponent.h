#pragma once

// UDodgeComponent: an AI's dodge away from an aiming threat. So far its settings and the cycle of
// its state: an accepted aggressor arms the aiming prerequisite (at once or after
// MinimumAimingTime), a finished dodge montage starts the cooldown, and the cooldown's end returns
// to checking or to rest. Choosing and playing the dodge comes with the AI combat logic.

#include "CoreMinimal.h"
#include "Characters/Components/AI/BasicDodgeConfig.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"

#include "DodgeComponent.generated.h"

class APawn;

UENUM(BlueprintType)
enum class EDodgeState : uint8
{
	Inactive = 0,
	CheckingDodgeConditions = 1,
	PerformingDodge = 2,
	Cooldown = 3,
};

class UDodgeComponent;

// A dodge started; the aggressive activity manager starts the global dodge cooldown from it.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDodgeActivated, UDodgeComponent*, DodgeComponent);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDodgeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDodgeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	FBasicDodgeConfig BasicDodgeConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	bool bAllowToDodgeWhileMoving = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	bool bPreferMontageInTheLastMovementDirection = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	bool bOrientRotationToTargetWhilePerformingDodge = true;

	// Seconds an aggressor must aim before a dodge is considered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float MinimumAimingTime = 0.5f;

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float MaxHalfAngleToThreatToProcessDodge = 15.f;

	UPROPERTY(BlueprintAssignable, Category = "Dodge")
	FOnDodgeActivated OnDodgeActivated;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	bool bDebugDraw = false;

	// An accepted aggressor aims at the pawn / stopped aiming.
	void OnAggressorAdded(APawn* Aggressor);
	void OnAggressorRemoved(APawn* Aggressor);
	// The dodge montage ended: the cooldown starts.
	void OnDodgeMontageEnded();

	UFUNCTION()
	void ClearDodgeCooldown();

	UFUNCTION()
	void OnAimingTimeReached();

	EDodgeState GetState() const { return State; }
	void SetState(EDodgeState NewState) { State = NewState; }
	bool IsAimingPrerequisiteMet() const { return bAimingPrerequisiteMet; }
	bool IsCooldownRunning() const { return CooldownTimer.IsValid(); }
	bool IsAimingTimerRunning() const { return AimingTimer.IsValid(); }

private:
	EDodgeState State = EDodgeState::Inactive;
	bool bAimingPrerequisiteMet = false;
	FTimerHandle AimingTimer;
	FTimerHandle CooldownTimer;
};
