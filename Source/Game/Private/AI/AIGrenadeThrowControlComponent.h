#pragma once

// UAIGrenadeThrowControlComponent: an AI controller's own grenade throws. Every tick a chain of
// tests (the pawn's state, the target, its distance and direction, and last the grenades manager's
// ally-safety test) decides; a throw goes through the pawn's weapon component, starts a random
// local cooldown and is reported to the grenades manager, whose global cooldown holds every AI.

#include "CoreMinimal.h"
#include "AI/AICommonActionInterface.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"

#include "AIGrenadeThrowControlComponent.generated.h"

class APawn;
class UAIGrenadeThrowControlComponent;
class UAIGrenadesManager;
class UAITargetsComponent;
class UCoverComponent;
class UDodgeComponent;
class UMovementComponent;
class UWeaponComponent;

// Why the last decision refused a throw.
UENUM(BlueprintType)
enum class EAIGrenadeThrowFailReason : uint8
{
	NotDefined = 0,
	GrenadeThrowingDisabled = 1,
	DuringReload = 2,
	LocalCooldown = 3,
	GlobalCooldown = 4,
	DuringMovement = 5,
	DuringDodge = 6,
	HiddenInCover = 7,
	TargetNotDefined = 8,
	TargetInvulnerableToGrenadeThrow = 9,
	TargetNotVisible = 10,
	TargetTooClose = 11,
	TargetTooFar = 12,
	TargetNotInFront = 13,
	CanHurtOtherAlliesByAccident = 14,
};

USTRUCT(BlueprintType)
struct FAIGreanadeThrowConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	bool bShouldAutomaticallyThrowGrenades = true;

	// Bounds, in seconds, of the cooldown after a throw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MinTimeToConsiderThrowingGrenade = 7.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MaxTimeToConsiderThrowingGrenade = 14.f;

	// The distances to the target between which a throw is considered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MinDistanceToTargetToConsiderThrowingGrenade = 500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MaxDistanceToTargetToConsiderThrowingGrenade = 1000.f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAIGrenadeThrown, UAIGrenadeThrowControlComponent*, Component);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIGrenadeThrowControlComponent : public UActorComponent, public IAICommonActionInterface
{
	GENERATED_BODY()

public:
	UAIGrenadeThrowControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnPossessed(APawn* OldPawn, APawn* NewPawn);

	// Throws now when the pawn's weapon component can throw, then starts the local cooldown.
	UFUNCTION(BlueprintCallable, Category = "AI|Grenade")
	void ThrowGrenade();

	// The decision chain; a refusal leaves its reason in GetLastThrowFailReason.
	bool CanThrowGrenade();

	// True while the cooldown after the last throw runs.
	bool IsLocalCooldownActive() const;

	EAIGrenadeThrowFailReason GetLastThrowFailReason() const { return LastThrowFailReason; }

	// ---- Common action: a throw in progress ----

	bool IsCommonActionActive() const override;
	// Anything but the threat of this pawn's own grenade may cut the throw short.
	bool CanReactDuringCommonAction(uint8 ReactionKind) const override;
	void OnCommonActionReaction(uint8 ReactionKind) override;
	void InterruptAction(bool bImmediately) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenade")
	FAIGreanadeThrowConfig AIGrenadeThrowConfig;

	// Degrees around the pawn's looking direction.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenade")
	float MaxHalfAngleToTargetToProcessGrenadeThrow = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenade")
	bool bCheckIfGrenadeCanHurtAllies = true;

	// Scales the grenade's damage radius for the ally-safety test.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenade")
	float PredictionGrenadeRangeMultiplier = 2.f;

	UPROPERTY(BlueprintAssignable, Category = "AI|Grenade")
	FOnAIGrenadeThrown OnAIGrenadeThrown;

private:
	void GrenadeCooldownFinished();

	UPROPERTY(Transient)
	TObjectPtr<APawn> Pawn;
	UPROPERTY(Transient)
	TObjectPtr<UAIGrenadesManager> GrenadesManager;
	UPROPERTY(Transient)
	TObjectPtr<UAITargetsComponent> TargetsComponent;
	UPROPERTY(Transient)
	TObjectPtr<UWeaponComponent> WeaponComponent;
	UPROPERTY(Transient)
	TObjectPtr<UMovementComponent> MovementComponent;
	UPROPERTY(Transient)
	TObjectPtr<UCoverComponent> CoverComponent;
	UPROPERTY(Transient)
	TObjectPtr<UDodgeComponent> DodgeComponent;
	float HalfAngleCos = FMath::Cos(UE_PI / 2.f);
	FTimerHandle LocalCooldownTimer;
	EAIGrenadeThrowFailReason LastThrowFailReason = EAIGrenadeThrowFailReason::NotDefined;
};
