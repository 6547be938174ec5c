#pragma once

// UMyAbilitySystemComponent: the player's ability system (the heavy robot carries one too). At
// initialisation it makes the player's attribute set, starts watching the nine skill levels and
// applies the default attributes and the initial effects; at begin play it grants the initial
// abilities. A skill level raised past a key of its skill-tree branch grants that key's perks. The
// ability inputs are pressed and released here by input id, and the HUD and the player abilities
// hear about given, removed and (failed) activated abilities through the delegates.

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "GameplayAbilitySpec.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayEffect.h"
#include "Player/GameNativeTags.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"

#include "MyAbilitySystemComponent.generated.h"

class UAttributeSetBase;
class UGameplayAbility;

DECLARE_LOG_CATEGORY_EXTERN(LogMyAbilitySystem, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAbilityAddedDelegate, FGameplayAbilitySpecHandle, Handle);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnAbilityActivatedDelegate, UGameplayAbility*, Ability, bool, bSuccess);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAbilityRemovedDelegate, FGameplayAbilitySpecHandle, Handle);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAbilityInputDelegate, int32, InputId);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnShockwaveAnticipationEndDelegate);

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UMyAbilitySystemComponent : public UAbilitySystemComponent
{
	GENERATED_BODY()

public:
	UMyAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The attribute set, the skill-level bindings, then the default attributes and initial effects.
	void InitializeComponent() override;
	// Grants the initial abilities.
	void BeginPlay() override;
	// Tells the HUD about every ability given, by whatever gave it.
	void OnGiveAbility(FGameplayAbilitySpec& AbilitySpec) override;

	// Applies every effect of InitialEffects to the owner.
	UFUNCTION(BlueprintCallable, Category = "Abilities")
	void ActivateInitialEffects();

	// After a load restored the attributes: applies the lasting initial effects none of which is
	// active now. One still active, or an instant one (its change is in the restored base values),
	// applied again would stack on top of what was saved.
	void ActivateMissingInitialEffects();

	// Applies DefaultAttributes to the owner: the starting values (again after a skill reset).
	UFUNCTION(BlueprintCallable, Category = "Abilities")
	void ApplyDefaultAttributes();

	// The player's attribute set among the sets this component owns; null when it has none.
	UFUNCTION()
	UAttributeSetBase* GetAttributeSetBase() const;

	// Grants InitialAbilities that are in memory (none is loaded here), without input ids; a class
	// the component holds already is not granted again.
	void GiveInitialAbilities();

	// Whether the owner has the passive that shows unavailable dialogue options greyed out.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Abilities")
	bool CanShowUnavailableOptionsAsGrayedOut() const;

	// An ability of this component activated (true) or failed to (false).
	void BroadcastAbilityActivated(UGameplayAbility* Ability, bool bSuccess);
	// An ability of this component is being removed.
	void BroadcastAbilityRemoved(const FGameplayAbilitySpec& AbilitySpec);

	// ---- The ability inputs, by input id ----

	static constexpr int32 DashInputId = 0;
	static constexpr int32 ShockWaveInputId = 1;
	static constexpr int32 SlomoInputId = 2;
	static constexpr int32 ShieldInputId = 3;

	UFUNCTION()
	void DashInputPressed();
	UFUNCTION()
	void DashInputReleased();
	UFUNCTION()
	void ShockWaveInputPressed();
	UFUNCTION()
	void ShockWaveInputReleased();
	// Bullet time is pressed only, and tells nobody.
	UFUNCTION()
	void SlomoInputPressed();
	UFUNCTION()
	void ShieldInputPressed();
	UFUNCTION()
	void ShieldInputReleased();

	// ---- Set in the character blueprints ----

	// Applied to the owner, in order, when the component initialises.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Abilities")
	TArray<TSubclassOf<UGameplayEffect>> InitialEffects;

	// Gives the attributes their starting values.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Abilities")
	TSubclassOf<UGameplayEffect> DefaultAttributes;

	// Granted at begin play when their classes are in memory.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Abilities")
	TArray<TSoftClassPtr<UGameplayAbility>> InitialAbilities;

	// ---- Events ----

	// The value-change bindings of the nine skill levels, in the order they are made.
	FDelegateHandle SkillLevelChangedHandles[9];

	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityAddedDelegate AbilityAddedDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityActivatedDelegate AbilityActivatedDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityRemovedDelegate AbilityRemovedDelegate;

	// An ability input was pressed (after the press reached the abilities).
	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityInputDelegate AbilityInputPressedDelegate;

	// An ability input was released (after the release reached the abilities).
	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityInputDelegate AbilityInputReleasedDelegate;

	// The shock-wave animation reached the moment the wave goes off.
	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnShockwaveAnticipationEndDelegate ShockwaveAnticipationEndDelegate;

private:
	// Grants the perks of the skill-tree levels the change crossed upwards.
	void OnSkillLevelChanged(const FOnAttributeChangeData& Data);
	// The class's default effect, applied to the owner at Level with a fresh context.
	void ApplyEffectClassToSelf(TSubclassOf<UGameplayEffect> EffectClass, float Level);
};
