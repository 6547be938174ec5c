#pragma once

// The reference-point suites' world: the game's game mode and state (with their threats manager),
// AI characters with health, a main look-at and both claimants, possessed by the game's AI
// controller with the AI's blackboard; a special shooting position with one cone along +X, a
// threat of 150 cm, a wall, and a sniper nest with its arrow and laser.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/SniperPosition.h"
#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Interaction/VentNotificationInterface.h"

#include "RefPointTestTypes.generated.h"

class UAiHealthComponent;
class UAIThreatComponent;
class UBoxComponent;
class UCoverComponent;
class ULookAtComponent;
class UManageSpecShootPosComponent;
class USceneComponent;

UCLASS()
class ARefPointTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ARefPointTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARefPointTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ARefPointTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The tests report what the AI senses themselves.
	void PostInitializeComponents() override;
};

UCLASS()
class ARefPointTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ARefPointTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UCoverComponent> Cover;

	UPROPERTY()
	TObjectPtr<UManageSpecShootPosComponent> SpecShootPos;
};

// A position with one cone along +X from its location, 45 degrees to each side.
UCLASS()
class ARefPointTestPosition : public ASpecialShootingPosition
{
	GENERATED_BODY()

public:
	ARefPointTestPosition(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A position with three cones of 30 degrees: LEFT towards -Y, FRONT along +X, RIGHT towards +Y.
UCLASS()
class ARefPointTestThreeConePosition : public ASpecialShootingPosition
{
	GENERATED_BODY()

public:
	ARefPointTestThreeConePosition(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARefPointTestThreat : public AActor
{
	GENERATED_BODY()

public:
	ARefPointTestThreat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UAIThreatComponent> Threat;
};

// An actor of two overlapping boxes (both notice overlaps, neither blocks).
UCLASS()
class ARefPointTestTwoBoxActor : public AActor
{
	GENERATED_BODY()

public:
	ARefPointTestTwoBoxActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> First;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Second;
};

// Records the cover states a cover component announces.
UCLASS()
class URefPointTestCoverListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnActionStateChanged(ECoverActionState NewState) { States.Add(NewState); }

	TArray<ECoverActionState> States;
};

// A box that blocks everything; tests size it.
UCLASS()
class ARefPointTestWall : public AActor
{
	GENERATED_BODY()

public:
	ARefPointTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A nest whose arrow and laser its blueprint would hand it; the tests hand them over.
UCLASS()
class ARefPointTestSniperNest : public ASniperPosition
{
	GENERATED_BODY()

public:
	ARefPointTestSniperNest(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UArrowComponent> Arrow;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Laser;
};

// A pawn that uses vent covers: it counts the vent behaviour's starts and stops.
UCLASS()
class ARefPointTestVentPawn : public ARefPointTestCharacter, public IVentNotificationInterface
{
	GENERATED_BODY()

public:
	void StartVentNotifications() override { ++Starts; }
	void StopVentNotifications() override { ++Stops; }

	int32 Starts = 0;
	int32 Stops = 0;
};
