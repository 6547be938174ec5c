#pragma once

// AEnemyTurretWithGunnerController: the controller of a turret manned by a gunner. It sits the
// gunner at the turret and lets him go when a watched door is opened or breached, when the player
// comes within the release distance, or when the player stands at or beyond the gun's yaw limit on
// his side. A turret whose gunner dies is switched off.

#include "CoreMinimal.h"
#include "Enemies/Machines/BaseEnemyTurretController.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "EnemyTurretWithGunnerController.generated.h"

class ACharacter;
class AFPPCharacter;
class APawn;
class UAnimMontage;

UCLASS(Blueprintable)
class AEnemyTurretWithGunnerController : public ABaseEnemyTurretController
{
	GENERATED_BODY()

public:
	AEnemyTurretWithGunnerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	// Detaches the gunner from the turret, keeping where he stands; nothing without one.
	UFUNCTION(BlueprintCallable, Category = "Turret")
	void ReleaseGunner();

	UFUNCTION()
	void OnDoorOpened(AFPPCharacter* InPlayer);
	UFUNCTION()
	void OnDoorBreached(bool bBreachedFrontside);

	// Watches Doors (their interaction and breach), stores Distance and the gun's yaw limits.
	void SetupGunnerReleaseConditions(const TArray<AActor*>& Doors, float Distance);

	UFUNCTION()
	void UpdateGunnerReleaseConditions(float NewMinYaw, float NewMaxYaw);

	// The player stands at or beyond the yaw limit on his side of the turret.
	bool IsPlayerOutsideYawRange() const;

	// Sits InGunner at SnapPoint, relative to the turret.
	void PlaceGunner(APawn* InGunner, const FVector& SnapPoint);
	// The turret is manned by InGunner from now on; his death switches it off.
	void AssignGunner(APawn* InGunner);

	UFUNCTION()
	void OnGunnerLost(APawn* LostGunner);

	const TArray<TWeakObjectPtr<AActor>>& GetReleaseDoors() const { return ReleaseDoors; }
	float GetCosMinYaw() const { return CosMinYaw; }
	float GetCosMaxYaw() const { return CosMaxYaw; }
	float GetReleaseDistance() const { return ReleaseDistance; }

	UPROPERTY(BlueprintReadWrite, Category = "Turret")
	TObjectPtr<APawn> Gunner;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<UAnimMontage> GunnerLeaveTurret;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	TObjectPtr<UAnimMontage> GunnerDeathWithTurret;

private:
	ACharacter* PlayerCharacter = nullptr;
	TArray<TWeakObjectPtr<AActor>> ReleaseDoors;
	// -2: not set yet.
	float CosMinYaw = -2.f;
	float CosMaxYaw = -2.f;
	float ReleaseDistance = 500.f;
	bool bGunnerAssigned = false;
	bool bGunnerReleased = false;
};
