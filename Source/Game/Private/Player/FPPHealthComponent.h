#pragma once

// UFPPHealthComponent: the player's health component. On top of the common health model it tells
// the HUD when the amount changes and decides whether healing items may be used.

#include "CoreMinimal.h"
#include "Characters/Components/HealthComponent.h"

#include "FPPHealthComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFPPHealthAmountChanged);

class ULightweightPostProcess;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPHealthComponent : public UHealthComponent
{
	GENERATED_BODY()

public:
	UFPPHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnFPPHealthAmountChanged OnHealthAmountChanged;

	// Whether the player may use healing items.
	UFUNCTION(BlueprintCallable, Category = "Health")
	void EnableHealing(bool bEnable) { bHealingEnabled = bEnable; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	bool IsHealingEnabled() const { return bHealingEnabled; }

	// The healing input.
	UFUNCTION()
	virtual void OnHealingPressed() {}

	void InitializeComponent() override;

	// The weapon is away for the heal: the item's heal animation plays.
	void PlayHealMontage();

	// The near-death and death screen effects; made at initialisation.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	ULightweightPostProcess* GetPostProcessNearDeath() const { return PostProcessNearDeath; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	ULightweightPostProcess* GetPostProcessDeath() const { return PostProcessDeath; }

private:
	bool bHealingEnabled = true;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessNearDeath;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessDeath;

	// ---- screen ----
public:
	// Below a fifth of the maximum health.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	bool IsNearDeath() const;

	// The short screen effect after a hit; made on first use.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	ULightweightPostProcess* GetPostProcessHitEffect() const;

private:
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessHitEffectOfScreen;

	// ---- pweapon2 ----
public:
	// The backpack holds an item of the current healing class, so a heal animation can play.
	bool HasHealingItemReady() const;
};
