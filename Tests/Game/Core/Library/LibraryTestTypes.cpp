/*
 * Assembles the fixtures in their constructors, so that each spawned actor already owns its
 * components, and turns events into arrays a test can compare. The game mode's class choices
 * decide which state, pawn and controller a world gets. The listeners append in call order and
 * keep duplicates, so one expected array checks count, order and arguments.
 */
#include "LibraryTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/SlomoModeComponent.h"

ALibraryTestGameMode::ALibraryTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ALibraryTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

ALibraryTestPlayer::ALibraryTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The pointer is not kept, so whoever needs the component has to look it up on the actor.
	CreateDefaultSubobject<USlomoModeComponent>(TEXT("SlomoModeComponent"));
}

ALookupTestActor::ALookupTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A search by ULookupTestComponent can match Main, Numbered and Second, because Numbered's
	// class derives from it, but not Decoy.
	Main = CreateDefaultSubobject<ULookupTestComponent>(TEXT("LookAtMain"));
	Decoy = CreateDefaultSubobject<ULookupTestDecoyComponent>(TEXT("Decoy"));
	Numbered = CreateDefaultSubobject<ULookupTestChildComponent>(TEXT("WeaponComponent_1"));
	Second = CreateDefaultSubobject<ULookupTestComponent>(TEXT("LookAt_Second"));
}

void UUsingControllerListener::OnUsingControllerChange(bool bController)
{
	Received.Add(bController);
}

void UPlayerEventsListener::OnDeath(APawn* Pawn)
{
	Deaths.Add(Pawn);
}

void UPlayerEventsListener::OnPawnPossessed(APawn* NewPawn)
{
	Possessions.Add(NewPawn);
}

ALibraryTestAbilityActor::ALibraryTestAbilityActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystem"));
	Attributes = CreateDefaultSubobject<UAttributeSetBase>(TEXT("Attributes"));
}

ALibraryTestEngineAbilityActor::ALibraryTestEngineAbilityActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
	// The engine's component collects the attribute sets among its owner's subobjects when it
	// initializes, so nothing registers this one by hand.
	Attributes = CreateDefaultSubobject<UAttributeSetBase>(TEXT("Attributes"));
}
