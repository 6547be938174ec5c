#pragma once

// AFakeGunHoming: a fake gun that also steers the box-homing projectile its rifle fires toward
// the live position of the target, and may override that projectile's homing numbers.

#include "CoreMinimal.h"
#include "Containers/List.h"
#include "Delegates/IDelegateInstance.h"
#include "Weapons/Firearms/FakeGun.h"

#include "FakeGunHoming.generated.h"

class AProjectile;
class ABoxHomingProjectile;

UCLASS(Blueprintable)
class AFakeGunHoming : public AFakeGun
{
	GENERATED_BODY()

public:
	AFakeGunHoming(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// -1 keeps the projectile's own value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	float OverrideHomingDelay = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	float OverrideMaxDistanceToTargetToHoming = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FakeGun")
	float OverrideHomingAccelerationMagnitude = -1.f;

	// The projectile went back to its pool: it is no longer steered.
	UFUNCTION()
	void ProjectileExplode(AProjectile* Projectile);

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

	struct FHomingShot
	{
		TWeakObjectPtr<ABoxHomingProjectile> Projectile;
		TWeakObjectPtr<AActor> Target;
	};
	const TDoubleLinkedList<FHomingShot>& GetHomingShots() const { return HomingShots; }
	bool IsListeningForProjectiles() const { return SpawnHandlerHandle.IsValid(); }

protected:
	void OnRifleProjectileSpawned(AProjectile* Projectile);

	TDoubleLinkedList<FHomingShot> HomingShots;
	FDelegateHandle SpawnHandlerHandle;
};
