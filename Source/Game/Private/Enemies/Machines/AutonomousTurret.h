#pragma once

// AAutonomousTurret: a turret wired by a visible cable to a hacking terminal. A hack switches it
// off, turns it to the player's side, or turns and boosts it, by the player's hacking perks; the
// outcome survives save and load. Configured damage types knock it out for a while.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "Enemies/Machines/BaseEnemyTurret.h"
#include "Enemies/Machines/HackingResult.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"

#include "AutonomousTurret.generated.h"

class AHackingInterfaceObject;
class UAnimMontage;
class UDamageType;
class UMyDamageType;
class USplineComponent;
class USplineMeshComponent;
class UStaticMesh;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnTurretDisableByDamageType, const UDamageType*, MyDamageType, bool, bDisabled);

UCLASS(Blueprintable)
class AAutonomousTurret : public ABaseEnemyTurret, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AAutonomousTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnConstruction(const FTransform& Transform) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Save hooks: the turret's health goes with it, and a load applies the stored hack again.
	void OnBeforeSave() override;
	void OnAfterLoad() override;

	UFUNCTION()
	void OnHackingObjectConstructed();

	UFUNCTION()
	void OnHackingSucceeded(AActor* InstigatorActor, uint8 PerksUnlocked);

	void ProcessHackingResult(EHackingResult Result);

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnDamagedReceived(const FDamageInfo& DamageInfo);

	// Seconds a hit of DamageType disables the turret; -1 when no entry matches.
	float GetDisableDurationForDamageType(const UDamageType* DamageType) const;

	// Switches the controller off; Duration above 0 brings it back after that many seconds.
	void DisableTurret(const UDamageType* DamageType, float Duration);

	UFUNCTION(BlueprintCallable, Category = "Turret")
	void ReactivateTurret();

	// The cable from the turret to the terminal, straight segments with a mesh on each.
	void UpdateCable();

	bool IsDisableTimerActive() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<AHackingInterfaceObject> HackingInterfaceObjectReference;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Turret")
	TObjectPtr<USplineComponent> CableSpline;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<UStaticMesh> CableMesh;

	// Cable start, from the turret's location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	FVector BeginningCableMeshOffset = FVector::ZeroVector;

	// Cable end, from the terminal's location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	FVector EndCableMeshOffset = FVector::ZeroVector;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Turret")
	TArray<TObjectPtr<USplineMeshComponent>> CableMeshes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	bool bDeactivateDueToDamageEvents = false;

	// Damage type -> seconds it keeps the turret off (0 or less: until reactivated).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TMap<TSubclassOf<UDamageType>, float> DamageTypesThatDisables;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<UAnimMontage> DeactivationMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<UAnimMontage> ReactivationMontage;

	UPROPERTY(BlueprintAssignable, Category = "Turret")
	FOnTurretDisableByDamageType OnDisableByDamageType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Turret")
	EHackingResult HackingResultBasedOnPerkLevel = EHackingResult::NotDefined;

	// The health at the save, put back after the load gives the turret its boosts again.
	UPROPERTY(SaveGame)
	float SavedHealth = -1.f;

protected:
	void BeginPlay() override;

private:
	void OnDisableTimerEnded();

	FTimerHandle DisableTimer;
	TWeakObjectPtr<const UDamageType> DisablingDamageType;
};
