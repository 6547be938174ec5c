/*
 * Builds the character the notify tests play on, defines the two event tags and gives the ability
 * its trigger. The trigger is set in the ability's constructor, so granting the class to an
 * ability system is enough for the jump tag to activate it. Each activation counts itself and
 * keeps its event before the base class runs, and a test reads both from the ability's instance.
 */
#include "CharacterNotifiesTestTypes.h"

#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_NotifyTest_Event_Jump, "NotifyTest.Event.Jump")
UE_DEFINE_GAMEPLAY_TAG(TAG_NotifyTest_Event_Other, "NotifyTest.Event.Other")

ANotifyTestCharacter::ANotifyTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Abilities = CreateDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystem"));
	// The main look-at of a character that is not an AI pawn is its first one.
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	DialogueLookAt = CreateDefaultSubobject<UDialogueLookAtComponent>(TEXT("DialogueLookAtComponent"));
	Thrower = CreateDefaultSubobject<UThrowerComponent>(TEXT("ThrowerComponent"));
	ThrowReceiver = CreateDefaultSubobject<UAIThrowingMechanicReceiverComponent>(TEXT("ThrowReceiver"));
	Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	// A spawned character gets no AI controller of its own.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

UNotifyTestAbility::UNotifyTestAbility()
{
	FAbilityTriggerData Trigger;
	Trigger.TriggerTag = TAG_NotifyTest_Event_Jump;
	Trigger.TriggerSource = EGameplayAbilityTriggerSource::GameplayEvent;
	AbilityTriggers.Add(Trigger);
}

void UNotifyTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	++Activations;
	bHadEvent = TriggerEventData != nullptr;
	// Copied by value because the pointer belongs to the caller; an activation without an event
	// clears the one kept before.
	LastEvent = TriggerEventData ? *TriggerEventData : FGameplayEventData();
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
}
