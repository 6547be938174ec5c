#pragma once

// AExplosiveHomingProjectile: a box homing rocket with a mesh, a trail and its own explosion; its
// impact may leave a fire field, deals its base damage to what it struck, and may spawn an actor
// near the point it was sent to.

#include "CoreMinimal.h"
#include "Weapons/Projectiles/BoxHomingProjectile.h"

#include "ExplosiveHomingProjectile.generated.h"

class AFireField;
class UExplosionComponent;
class UMyParticleSystemComponent;
class UStaticMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnExplosiveHomingDisableFX);

UCLASS(Blueprintable)
class AExplosiveHomingProjectile : public ABoxHomingProjectile
{
	GENERATED_BODY()

public:
	AExplosiveHomingProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Raised when the rocket hides at its hit.
	UPROPERTY(BlueprintAssignable, Category = "Rocket")
	FOnExplosiveHomingDisableFX DisableFX;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rocket")
	TObjectPtr<UStaticMeshComponent> ProjectileMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rocket")
	TObjectPtr<UMyParticleSystemComponent> ProjectileTrailParticle;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rocket")
	TObjectPtr<UExplosionComponent> ExplosionComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	bool bSpawnFireField = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	TSubclassOf<AFireField> FireFieldClass;

	// Seconds until the fire field goes out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	float FirePutOutDelay = 25.f;

	// How far below the impact the fire field looks for the floor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	float FloorTraceLength = 500.f;

	// The fire field may burn the one who fired the rocket.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	bool bShouldDamageInstigator = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	bool bHideProjectileOnHit = true;

	// Spawned once per launch near the point the rocket is sent to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rocket")
	TSubclassOf<AActor> ActorToSpawnAtPredictedLocation;

	// The rocket's impact (bound to the hits of its sphere and mesh).
	UFUNCTION()
	void OnProjectileHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
		const FHitResult& Hit);

	void InitState() override;
	void UpdateHoming(float DeltaTime) override;

	AFireField* GetLastFireField() const { return LastFireField.Get(); }

protected:
	bool bPendingPredictedSpawn = false;
	TWeakObjectPtr<AFireField> LastFireField;
};
