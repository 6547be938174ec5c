#pragma once

// ADevProjectileRange: the driver of the projectiles development map. On the first frame it hands
// every target (an unplayed pawn with health) to every fake gun and starts them shooting for
// HoldSeconds; it logs each launch, each homing start, each detonation with the actors it damaged,
// and each projectile going back to its pool.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevProjectileRange.generated.h"

class AFakeGun;
class AProjectile;

UCLASS()
class ADevProjectileRange : public AActor
{
	GENERATED_BODY()

public:
	ADevProjectileRange(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float HoldSeconds = 4.f;

	UFUNCTION()
	void OnTargetDamaged(const FDamageInfo& DamageInfo);

private:
	void StartGuns();
	void StopGuns();
	void OnLaunched(AProjectile* Projectile);
	void OnExploded(AProjectile* Projectile);
	void OnReturned(AProjectile* Projectile);

	TArray<TWeakObjectPtr<AFakeGun>> Guns;
	// Projectiles in flight and whether their homing has started.
	TMap<TWeakObjectPtr<AProjectile>, bool> Flying;
	// Damage taken since the last detonation was logged.
	TArray<FString> PendingDamage;
	FTimerHandle StopTimer;
};
