#pragma once

// UMyAbilitySystemComponent: the game's ability system component (the player's skills and
// attributes).

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "GameplayEffect.h"
#include "NativeGameplayTags.h"

#include "MyAbilitySystemComponent.generated.h"

class UAttributeSetBase;

// The passive that lets the dialogue show the options the player cannot pick, greyed out.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);

DECLARE_MULTICAST_DELEGATE(FOnShockwaveAnticipationEndDelegate);

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UMyAbilitySystemComponent : public UAbilitySystemComponent
{
	GENERATED_BODY()

public:
	// The player's attribute set among the sets this component owns; null when it has none.
	const UAttributeSetBase* GetAttributeSetBase() const;

	// The shock-wave animation reached the moment the wave goes off.
	FOnShockwaveAnticipationEndDelegate ShockwaveAnticipationEndDelegate;

	// The owner's attributes as the game starts them (the skill reset of the console).
	UFUNCTION(BlueprintCallable, Category = "Attributes")
	void ApplyDefaultAttributes();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attributes")
	TSubclassOf<UGameplayEffect> DefaultAttributesEffect;
	// ---- Dialogue options ----

	// Whether the owner has the passive that shows unavailable dialogue options greyed out.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Abilities")
	bool CanShowUnavailableOptionsAsGrayedOut() const;

	// ---- The player's ability inputs, by input id ----

	static constexpr int32 DashInputId = 0;
	static constexpr int32 ShockWaveInputId = 1;
	static constexpr int32 SlomoInputId = 2;
	static constexpr int32 ShieldInputId = 3;

	void DashInputPressed() { PressInputID(DashInputId); }
	void DashInputReleased() { ReleaseInputID(DashInputId); }
	void ShockWaveInputPressed() { PressInputID(ShockWaveInputId); }
	void ShockWaveInputReleased() { ReleaseInputID(ShockWaveInputId); }
	void ShieldInputPressed() { PressInputID(ShieldInputId); }
	void ShieldInputReleased() { ReleaseInputID(ShieldInputId); }
	void SlomoInputPressed() { PressInputID(SlomoInputId); }
	// ---- progression ----

	// Applies every class of InitialEffects to the owner (again after a load restored the
	// attribute values).
	UFUNCTION(BlueprintCallable, Category = "Attributes")
	void ActivateInitialEffects();

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Attributes")
	TArray<TSubclassOf<UGameplayEffect>> InitialEffects;
};
