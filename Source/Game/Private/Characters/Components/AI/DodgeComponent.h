#pragma once

// UDodgeComponent: an AI controller's sidestep away from a player who aims at its pawn. A player
// aggressor arms it (at once or after MinimumAimingTime); while it checks, every tick runs a fixed
// list of conditions, then picks a left or right montage whose root motion has room (a sphere
// sweep along it) and plays it, turned to the threat. The montage's end starts the local cooldown;
// every start is reported, and the aggressive activity manager turns it into a global cooldown.

#include "CoreMinimal.h"
#include "AI/AICommonActionInterface.h"
#include "Characters/Components/AI/BasicDodgeConfig.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DodgeComponent.generated.h"

class APawn;
class UAIAggressiveActivityManager;
class UAnimMontage;
class UCharacterMovementComponent;

UENUM(BlueprintType)
enum class EDodgeState : uint8
{
	Inactive = 0,
	CheckingDodgeConditions = 1,
	PerformingDodge = 2,
	Cooldown = 3,
};

UENUM(BlueprintType)
enum class EDodgeSide : uint8
{
	Random = 0,
	Right = 1,
	Left = 2,
};

// Why the last check refused a dodge.
UENUM(BlueprintType)
enum class EDodgeFailReason : uint8
{
	NotDefined = 0,
	WaitingForAimingPrerequisite = 1,
	GlobalCooldown = 2,
	ThreatNotDefined = 3,
	TooCloseToThreat = 4,
	TooFarFromThreat = 5,
	ThreatNotInFront = 6,
	ImmobileMovemntState = 7,
	ActiveWaypointSystem = 8,
	InReferencePoint = 9,
	Crouching = 10,
	DuringMovement = 11,
	DuringReload = 12,
	NotEnoughSpaceForMontage = 13,
	DuringStationaryAttack = 14,
};

class UDodgeComponent;

// A dodge started; the aggressive activity manager starts the global dodge cooldown from it.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDodgeActivated, UDodgeComponent*, DodgeComponent);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDodgeComponent : public UActorComponent, public IAICommonActionInterface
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

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnAggressorAdded(APawn* Aggressor);
	UFUNCTION()
	void OnAggressorRemoved(APawn* Aggressor);
	UFUNCTION()
	void OnDodgeMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	UFUNCTION()
	void OnPossessed(APawn* OldPawn, APawn* NewPawn);

	UFUNCTION()
	void OnAimingTimeElapsed();
	UFUNCTION()
	void OnDodgeCooldownFinished();

	// ---- Common action: a running dodge ----

	bool IsCommonActionActive() const override { return DodgeState == EDodgeState::PerformingDodge; }
	bool CanReactDuringCommonAction(uint8 /*ReactionKind*/) const override { return true; }
	// Stops the montage; its end finishes the dodge as usual.
	void OnCommonActionReaction(uint8 ReactionKind) override;
	void InterruptAction(bool bImmediately) override;

	EDodgeState GetState() const { return DodgeState; }
	void SetState(EDodgeState NewState) { DodgeState = NewState; }
	EDodgeFailReason GetLastFailReason() const { return LastFailReason; }
	bool IsAimingPrerequisiteMet() const { return bAimingPrerequisiteMet; }
	bool IsCooldownRunning() const { return DodgeCooldownTimer.IsValid(); }
	bool IsAimingTimerRunning() const { return AimingTimer.IsValid(); }
	UAnimMontage* GetCurrentDodgeMontage() const { return CurrentDodgeMontage; }
	APawn* GetThreat() const { return Threat.Get(); }
	float GetCosHalfAngleToEnableFullBodyDodge() const { return CosHalfAngleToEnableFullBodyDodge; }

private:
	void TryPerformDodge();
	bool CheckDodgeConditions();
	bool CheckThreatDistanceAndAngle();
	FRotator GetDodgeBaseRotation() const;
	UAnimMontage* ChooseDodgeMontage() const;
	UAnimMontage* HasSpaceForMontage(UAnimMontage* Montage) const;

	FTimerHandle DodgeCooldownTimer;
	FTimerHandle AimingTimer;
	EDodgeState DodgeState = EDodgeState::Inactive;
	EDodgeFailReason LastFailReason = EDodgeFailReason::NotDefined;
	bool bAimingPrerequisiteMet = false;
	float SweepRadius = 25.f;
	float SweepHalfHeight = 80.f;
	float CosMaxHalfAngleToThreat = FMath::Cos(UE_PI / 2.f);
	float CosHalfAngleToEnableFullBodyDodge = 0.f;
	FRotator MeshRotationOffset = FRotator(90.0, 90.0, 90.0);
	TWeakObjectPtr<APawn> ControlledPawn;
	TWeakObjectPtr<APawn> Threat;
	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CurrentDodgeMontage;
	UPROPERTY(Transient)
	TObjectPtr<UAIAggressiveActivityManager> AggressiveActivityManager;
	UPROPERTY(Transient)
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;
	FVector LastMovementDirection = FVector::ZeroVector;
};
