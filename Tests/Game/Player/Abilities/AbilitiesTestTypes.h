#pragma once

// What the ability suite builds its world from: the game's mode and state, whose data-table store
// holds a small skill tree the tests fill, a player whose weapon holder has a placeholder weapon, a
// player ability that commits and ends when asked, and a listener that writes down what the
// ability system and a cooldown task report.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "UObject/Object.h"
#include "Weapons/Weapon.h"

#include "AbilitiesTestTypes.generated.h"

class UAsyncTaskCooldownChanged;
class UDataTable;
class UMyAbilitySystemComponent;

UCLASS()
class AAbilitiesTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AAbilitiesTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Its data-table store holds the table SkillTreeForTests names (none when it is null).
UCLASS()
class AAbilitiesTestGameState : public AMyGameState
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;

	static UDataTable*& SkillTreeForTests();
};

UCLASS()
class AAbilitiesTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

// The player with a placeholder in the empty hand.
UCLASS()
class AAbilitiesTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AAbilitiesTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A player ability whose definition the tests shape per case; it takes the input id of its spec
// as its own, and with bCommitAndEnd commits and ends in its activation.
UCLASS()
class UAbilitiesTestAbility : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	using UGameplayAbility::AbilityTags;
	using UGameplayAbility::CooldownGameplayEffectClass;
	using UMyGameplayAbility::AbilityInputId;
	using UMyGameplayAbility::CooldownReadySoundComponent;
	using UMyGameplayAbility::FailedSoundComponent;
	using UMyGameplayAbility::StartCameraInfo;
	using UMyGameplayAbility::bInputHeld;

	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	UPROPERTY()
	bool bCommitAndEnd = false;

	int32 Activations = 0;
	bool bLastCommit = false;
};

// Writes down, in order, what it hears: "Added <handle>", "Activated <ability class> <0|1>",
// "Removed <handle>", "Pressed <id>" (with " active" when the spec of that id was active by then),
// "Released <id>", "Begin <tag> <remaining> <duration>", "End <tag> <remaining> <duration>" (times to a tenth).
UCLASS()
class UAbilitiesTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UMyAbilitySystemComponent* Abilities);
	void ListenToCooldowns(UAsyncTaskCooldownChanged* Task);
	FString Joined() const { return FString::Join(Log, TEXT(" | ")); }

	UFUNCTION()
	void OnAbilityAdded(FGameplayAbilitySpecHandle Handle);
	UFUNCTION()
	void OnAbilityActivated(UGameplayAbility* Ability, bool bSuccess);
	UFUNCTION()
	void OnAbilityRemoved(FGameplayAbilitySpecHandle Handle);
	UFUNCTION()
	void OnInputPressed(int32 InputId);
	UFUNCTION()
	void OnInputReleased(int32 InputId);
	UFUNCTION()
	void OnCooldownBegin(FGameplayTag CooldownTag, float TimeRemaining, float Duration);
	UFUNCTION()
	void OnCooldownEnd(FGameplayTag CooldownTag, float TimeRemaining, float Duration);

	TArray<FString> Log;
	TWeakObjectPtr<UMyAbilitySystemComponent> Watched;
};
