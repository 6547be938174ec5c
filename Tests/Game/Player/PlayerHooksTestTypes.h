#pragma once

// Fixtures of the player-side hook tests: the game's framework classes with a plain pawn, pawns a
// debug controller drives (with the game's movement component or the engine's), an actor with the
// detective-mode panel, and a distance dialogue that counts its checks.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "GameFramework/Character.h"

#include "PlayerHooksTestTypes.generated.h"

class UCameraComponent;
class UDetectiveModeComponent;
class UMyAbilitySystemComponent;
class UPlayerControlComponent;
class UVRInteractionWidgetComponent;
class UWidgetComponent;

UCLASS()
class APlayerHooksGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerHooksGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Driven with the engine's character movement: crouching is not the control component's to ask.
UCLASS()
class APlayerHooksDrivenPawn : public ACharacter
{
	GENERATED_BODY()

public:
	APlayerHooksDrivenPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY()
	TObjectPtr<UPlayerControlComponent> Control;
};

// The same with the game's movement component.
UCLASS()
class APlayerHooksGameMovementPawn : public APlayerHooksDrivenPawn
{
	GENERATED_BODY()

public:
	APlayerHooksGameMovementPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class APlayerHooksDetectiveActor : public AActor
{
	GENERATED_BODY()

public:
	APlayerHooksDetectiveActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWidgetComponent> EnemyInfoWidget;

	UPROPERTY()
	TObjectPtr<UDetectiveModeComponent> DetectiveMode;

	UPROPERTY()
	TObjectPtr<UMyAbilitySystemComponent> AbilitySystem;

	UPROPERTY()
	TObjectPtr<UVRInteractionWidgetComponent> VRInteraction;
};

UCLASS()
class UPlayerHooksDialogueComponent : public UDialogueInteractiveComponent
{
	GENERATED_BODY()

public:
	int32 Checks = 0;

protected:
	void DistanceCheck() override { ++Checks; }
};

UCLASS()
class APlayerHooksSpeaker : public AActor
{
	GENERATED_BODY()

public:
	APlayerHooksSpeaker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UPlayerHooksDialogueComponent> Dialogue;
};
