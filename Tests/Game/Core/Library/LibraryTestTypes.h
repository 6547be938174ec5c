#pragma once

// Classes the library tests build worlds and actors from.

#include "CoreMinimal.h"
#include "AbilitySystemInterface.h"
#include "Components/ActorComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "GameFramework/Actor.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"

#include "LibraryTestTypes.generated.h"

// The player character as its blueprint makes it: with the bullet-time resource component.
UCLASS()
class ALibraryTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ALibraryTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The game mode with the game's state, pawn and controller classes.
UCLASS()
class ALibraryTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ALibraryTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ULookupTestComponent : public UActorComponent
{
	GENERATED_BODY()
};

UCLASS()
class ULookupTestChildComponent : public ULookupTestComponent
{
	GENERATED_BODY()
};

UCLASS()
class ULookupTestDecoyComponent : public UActorComponent
{
	GENERATED_BODY()
};

// Components in this order: "LookAtMain" (base class), "Decoy" (unrelated class),
// "WeaponComponent_1" (child class), "LookAt_Second" (base class).
UCLASS()
class ALookupTestActor : public AActor
{
	GENERATED_BODY()

public:
	ALookupTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<ULookupTestComponent> Main;

	UPROPERTY()
	TObjectPtr<ULookupTestDecoyComponent> Decoy;

	UPROPERTY()
	TObjectPtr<ULookupTestChildComponent> Numbered;

	UPROPERTY()
	TObjectPtr<ULookupTestComponent> Second;
};

UCLASS()
class ALibraryTestDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()
};

UCLASS()
class ALibraryTestOtherDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()
};

// Records what the using-controller event delivers.
UCLASS()
class UUsingControllerListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnUsingControllerChange(bool bController);

	TArray<bool> Received;
};

// Records deaths and possessions the player-side classes announce.
UCLASS()
class UPlayerEventsListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnPawnPossessed(APawn* NewPawn);

	TArray<APawn*> Deaths;
	TArray<APawn*> Possessions;
};

// An actor carrying the game's ability system with the player's attribute set.
UCLASS()
class ALibraryTestAbilityActor : public AActor
{
	GENERATED_BODY()

public:
	ALibraryTestAbilityActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;
	UPROPERTY()
	TObjectPtr<UAttributeSetBase> Attributes;
};

// The same with the engine's own ability system component.
UCLASS()
class ALibraryTestEngineAbilityActor : public AActor
{
	GENERATED_BODY()

public:
	ALibraryTestEngineAbilityActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;
	UPROPERTY()
	TObjectPtr<UAttributeSetBase> Attributes;
};

// An actor that names another actor's ability system, as a pawn names its player state's.
UCLASS()
class ALibraryTestAbilityProxy : public AActor, public IAbilitySystemInterface
{
	GENERATED_BODY()

public:
	UAbilitySystemComponent* GetAbilitySystemComponent() const override { return Target ? Target->AbilitySystem.Get() : nullptr; }

	UPROPERTY()
	TObjectPtr<ALibraryTestAbilityActor> Target;
};
