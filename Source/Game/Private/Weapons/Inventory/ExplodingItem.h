#pragma once

// AExplodingItem: a backpack item that explodes (grenades, bombs); its hits count as explosive.
// It explodes once: a noise for the AI, radial damage, an impact effect under it, then OnExplosion.
// What happens to the actor afterwards is up to its class.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Damage/ExplodingIndicatorInterface.h"

#include "ExplodingItem.generated.h"

class AHitEffect;
class UExplosionIndicatorComponent;
class UMyDamageType;
class UStaticMeshComponent;

UCLASS(Blueprintable)
class AExplodingItem : public ABackpackItem, public IExplodingIndicatorInterface
{
	GENERATED_BODY()

public:
	AExplodingItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asks the HUD for the warning when bIsShowingIndicator.
	void BeginPlay() override;

	// Explodes once, with nothing forced to take the damage.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	virtual void Explode();

	// Explodes once; TriggeringActor always takes the damage, wherever it is.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	virtual void ExplodeForcedTarget(AActor* TriggeringActor);

	// The explosion's base damage; DamageParams' unless a subclass knows better.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Explosion")
	virtual float GetBaseDamage() const { return DamageParams.BaseDamage; }

	// The last step of the explosion.
	UFUNCTION(BlueprintImplementableEvent, Category = "Explosion")
	void OnExplosion();

	// The larger of the inner and outer radius.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Explosion")
	float GetExplosionRange() const override;

	// The fuse of a thrown item; plain exploding items have none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Explosion")
	virtual float GetTimeToExplode() const { return 0.f; }

	bool HasExploded() const { return bExploded; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Explosion")
	TObjectPtr<UStaticMeshComponent> Mesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Explosion")
	TObjectPtr<UExplosionIndicatorComponent> ExplosionIndicatorComponent;

	// The HUD warns about the item while it exists.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	bool bIsShowingIndicator = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	TSubclassOf<AHitEffect> ImpactTemplate;

	// Loudness of the bang for the AI's hearing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	float ExplosionNoise = 0.f;

	// The impact effect's trace goes straight down instead of along the item's own down axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	bool bTraceToFloor = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	FRadialDamageParams DamageParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	TSubclassOf<UMyDamageType> DamageType;

	// How far under the item the impact effect looks for the ground.
	static constexpr float ImpactTraceLength = 50.f;

protected:
	bool bExploded = false;

private:
	void SpawnImpactEffect();
};
