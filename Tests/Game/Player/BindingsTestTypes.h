#pragma once

// The player of the binding tests: the character with holders whose weapon, interaction and
// healing steps are not built yet, so they note what the input asked of them, the thrower its
// blueprint adds, a flashlight light that notes what it was told, and a game mode that spawns it
// for the game's player controller.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Abilities/GameplayAbility.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Interaction/FlashlightActorInterface.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Weapons/FPPWeaponComponent.h"

#include "BindingsTestTypes.generated.h"

// Appends What to the log of the test character that owns Component.
void NoteBindingCall(const UActorComponent* Component, const FString& What);

UCLASS()
class UBindingsTestWeaponComponent : public UFPPWeaponComponent
{
	GENERATED_BODY()

public:
	void StartShooting() override { NoteBindingCall(this, TEXT("StartShooting")); }
	void StopShooting(bool bForce) override
	{
		Super::StopShooting(bForce);
		NoteBindingCall(this, bForce ? TEXT("StopShooting now") : TEXT("StopShooting"));
	}
	void Reload() override { NoteBindingCall(this, TEXT("Reload")); }
	void CycleShootingMode() override { NoteBindingCall(this, TEXT("CycleShootingMode")); }
	void DoMeleeAttack() override { NoteBindingCall(this, TEXT("DoMeleeAttack")); }
	void StopGrenadeCook() override { NoteBindingCall(this, TEXT("StopGrenadeCook")); }
	void RequestAiming() override
	{
		Super::RequestAiming();
		NoteBindingCall(this, TEXT("RequestAiming"));
	}
};

UCLASS()
class UBindingsTestInteractionComponent : public UFPPPawnInteractionComponent
{
	GENERATED_BODY()

public:
	void OnInteractionPressed() override { NoteBindingCall(this, TEXT("InteractionPressed")); }
	void OnInteractionReleased() override { NoteBindingCall(this, TEXT("InteractionReleased")); }
	void OnShootPressed() override { NoteBindingCall(this, TEXT("InteractionShootPressed")); }
	void OnShootReleased() override { NoteBindingCall(this, TEXT("InteractionShootReleased")); }
	void OnGrabPressed() override { NoteBindingCall(this, TEXT("Grab")); }
};

UCLASS()
class UBindingsTestHealthComponent : public UFPPHealthComponent
{
	GENERATED_BODY()

public:
	void OnHealingPressed() override { NoteBindingCall(this, TEXT("HealingPressed")); }
};

// The flashlight's light: notes each switch it is told.
UCLASS()
class ABindingsTestFlashlight : public AActor, public IFlashlightActorInterface
{
	GENERATED_BODY()

public:
	ABindingsTestFlashlight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnFlashlightActivate_Implementation(bool bOn) override { Switches.Add(bOn); }

	TArray<bool> Switches;
};

UCLASS()
class ABindingsTestCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ABindingsTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The weapon selection belongs to the character's weapon rules; here it only shows it was reached.
	void NextWeapon() override { Log.Add(TEXT("NextWeapon")); }
	void PreviousWeapon() override { Log.Add(TEXT("PreviousWeapon")); }
	void OnEquipmentSlot1() override { Log.Add(TEXT("EquipmentSlot1")); }
	void OnEquipmentSlot2() override { Log.Add(TEXT("EquipmentSlot2")); }
	void OnEquipmentSlot3() override { Log.Add(TEXT("EquipmentSlot3")); }
	void OnEquipmentSlot4() override { Log.Add(TEXT("EquipmentSlot4")); }

	UBindingsTestWeaponComponent* GetTestWeapon() const { return Cast<UBindingsTestWeaponComponent>(WeaponComponent); }

	TArray<FString> Log;
};

UCLASS()
class ABindingsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ABindingsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABindingsTestFloor : public AActor
{
	GENERATED_BODY()

public:
	ABindingsTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class UBindingsAimReleaseListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnAimReleased() { ++Releases; }

	int32 Releases = 0;
};

// Stays active once activated, so that the spec shows the input reached it.
UCLASS()
class UBindingsTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	void ActivateAbility(const FGameplayAbilitySpecHandle, const FGameplayAbilityActorInfo*, const FGameplayAbilityActivationInfo,
		const FGameplayEventData*) override
	{
	}
};

// The takedown the melee input tries first.
UCLASS()
class UBindingsTestTakedownAbility : public UBindingsTestAbility
{
	GENERATED_BODY()

public:
	UBindingsTestTakedownAbility();
};
