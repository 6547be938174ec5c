#pragma once

// What the awareness tests put around the player: a pawn on a team that stops the weapon trace and
// carries health, an AI component, a map icon, a marker and a detection indicator; the AI
// controller that hears when the player becomes its aggressor; a friendly character; a prop; and
// a listener for the battle state.

#include "CoreMinimal.h"
#include "AI/AggressorsInterface.h"
#include "AI/BaseAIController.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "HUD/CursorColorInfluencer.h"
#include "HUD/Markers/Marker3DInterface.h"
#include "PlayerTestGameMode.h"

#include "PlayerAwarenessTestTypes.generated.h"

class UAIComponent;
class UBoxComponent;
class UGameplayComponent;
class UHealthComponent;
class UMarker3DComponent;
class UObjectOnMapComponent;
class UPlayerDetectionComponent;

// An enemy (team 2 by default) or, on the player's side, a friend: a 40 x 200 x 400 box that
// stops the weapon trace.
UCLASS()
class AAwarenessTestPawn : public APawn, public IGenericTeamAgentInterface, public ICursorColorInfluencer, public IMarker3DInterface
{
	GENERATED_BODY()

public:
	AAwarenessTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FGenericTeamId GetGenericTeamId() const override { return TeamId; }
	UObjectOnMapComponent* GetCharacterOnMapComponent() const override { return MapIcon; }
	UMarker3DComponent* GetMarker3DComponent() const override { return Marker; }

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	UPROPERTY()
	TObjectPtr<UObjectOnMapComponent> MapIcon;

	UPROPERTY()
	TObjectPtr<UMarker3DComponent> Marker;

	UPROPERTY()
	TObjectPtr<UPlayerDetectionComponent> Detection;

	FGenericTeamId TeamId = FGenericTeamId(2);
};

// The AI side of the aggressor hand-over: it keeps the pawns that aim at its pawn (in place of the
// game controller's own aggressor set).
UCLASS()
class AAwarenessTestAIController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AAwarenessTestAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AddAggressor(APawn* Pawn) override { Aggressors.AddUnique(Pawn); ++Added; }
	void RemoveAggressor(APawn* Pawn) override { Aggressors.Remove(Pawn); ++Removed; }

	TArray<APawn*> Aggressors;
	int32 Added = 0;
	int32 Removed = 0;
};

// A friendly character whose capsule stops the weapon trace.
UCLASS()
class AAwarenessTestFriendly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AAwarenessTestFriendly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A prop (no pawn, no team) that stops the weapon trace.
UCLASS()
class AAwarenessTestProp : public AActor
{
	GENERATED_BODY()

public:
	AAwarenessTestProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class UAwarenessBattleListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnBattleStateChanged(bool bBattle) { Events.Add(bBattle); }

	TArray<bool> Events;
};
