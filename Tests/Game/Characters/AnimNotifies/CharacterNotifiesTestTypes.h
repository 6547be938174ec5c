#pragma once

// What the character-notify suite plays its notifies on: a character carrying every component those
// notifies address (the game's ability system, a main and a dialogue look-at, a thrower, an enemy's
// throw receiver and the locomotion component), and an ability that a gameplay event triggers and
// that keeps the event it was given.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "GameFramework/Character.h"
#include "NativeGameplayTags.h"

#include "CharacterNotifiesTestTypes.generated.h"

class UAIThrowingMechanicReceiverComponent;
class UALSComponent;
class UDialogueLookAtComponent;
class ULookAtComponent;
class UMyAbilitySystemComponent;
class UThrowerComponent;

UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_NotifyTest_Event_Jump)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_NotifyTest_Event_Other)

UCLASS()
class ANotifyTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ANotifyTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UMyAbilitySystemComponent> Abilities;

	// The main look-at (the first) and a second one of another class.
	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UDialogueLookAtComponent> DialogueLookAt;

	UPROPERTY()
	TObjectPtr<UThrowerComponent> Thrower;

	UPROPERTY()
	TObjectPtr<UAIThrowingMechanicReceiverComponent> ThrowReceiver;

	UPROPERTY()
	TObjectPtr<UALSComponent> Locomotion;
};

// Triggered by the event TAG_NotifyTest_Event_Jump; stays active once activated.
UCLASS()
class UNotifyTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	UNotifyTestAbility();

	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	int32 Activations = 0;
	bool bHadEvent = false;
	FGameplayEventData LastEvent;
};

// Counts the shock-wave notifications of an ability system (a dynamic event, heard by name).
UCLASS()
class UNotifyTestShockWaveListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnShockwaveAnticipationEnd() { ++Heard; }

	int32 Heard = 0;
};
