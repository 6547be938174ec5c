#pragma once

// Game framework classes of a small test game: each records the engine hooks it receives, so the
// tests can check which hooks ran and in what order.

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Subsystems/GameInstanceSubsystem.h"

#include "FrameworkTestTypes.generated.h"

class UInputComponent;

// The hooks of every test class, in call order ("Class.Hook" or "Class.Hook:Detail").
TArray<FString>& FrameworkTestLog();
// The entries of FrameworkTestLog that start with Prefix, in order.
TArray<FString> FrameworkTestLogWith(const FString& Prefix);

UCLASS()
class AFrameworkTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AFrameworkTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;
	void Restart() override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	void OnJumpPressed() { Calls.Add(TEXT("Pawn.Jump.Pressed")); }
	void OnJumpReleased() { Calls.Add(TEXT("Pawn.Jump.Released")); }
	void OnMoveForward(float Value) { MoveForwardValues.Add(Value); }

	TArray<FString> Calls;
	TArray<float> MoveForwardValues;
};

// A pawn that asks for an AI controller whenever it is spawned.
UCLASS()
class AFrameworkTestSpawnedAIPawn : public APawn
{
	GENERATED_BODY()

public:
	AFrameworkTestSpawnedAIPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A pawn the first local player takes as soon as it can.
UCLASS()
class AFrameworkTestAutoPossessedPawn : public AFrameworkTestPawn
{
	GENERATED_BODY()

public:
	AFrameworkTestAutoPossessedPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A viewport client with a console command of its own.
UCLASS()
class UFrameworkTestViewportClient : public UGameViewportClient
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec)
	void CountViewportCommand() { ++Calls; }

	int32 Calls = 0;
};

UCLASS()
class UFrameworkTestCheatManager : public UCheatManager
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec)
	void GiveScore(int32 Amount);

	int32 ScoreGiven = 0;
	int32 Calls = 0;
};

UCLASS()
class AFrameworkTestPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AFrameworkTestPlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void ReceivedPlayer() override;
	void SetupInputComponent() override;

	void OnJumpPressed() { Calls.Add(TEXT("Controller.Jump.Pressed")); }
	void OnJumpReleased() { Calls.Add(TEXT("Controller.Jump.Released")); }
	void OnMenuPressed() { Calls.Add(TEXT("Controller.Menu.Pressed")); }

	TArray<FString> Calls;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;
};

UCLASS()
class AFrameworkTestGameState : public AGameStateBase
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;
	void HandleBeginPlay() override;
};

UCLASS()
class AFrameworkTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AFrameworkTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
	void PreInitializeComponents() override;
	APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage) override;
	void PostLogin(APlayerController* NewPlayer) override;
	void RestartPlayer(AController* NewPlayer) override;
	void StartPlay() override;
};

// A game mode that replaces the start of play with its own and never calls the engine's.
UCLASS()
class AFrameworkTestOwnStartGameMode : public AFrameworkTestGameMode
{
	GENERATED_BODY()

public:
	void StartPlay() override;
};

// An actor that takes the first player's input above the controller (pushed on its stack).
UCLASS()
class AFrameworkTestInputActor : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkTestInputActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Binds what the test asks for once the component exists (EnableInput makes it).
	void BindJump();
	void BindFire();

	void OnJumpPressed() { Calls.Add(Label + TEXT(".Jump.Pressed")); }
	void OnJumpReleased() { Calls.Add(Label + TEXT(".Jump.Released")); }
	void OnFirePressed() { Calls.Add(Label + TEXT(".Fire.Pressed")); }

	FString Label = TEXT("Actor");
	TArray<FString> Calls;
};

// Counts its ticks (whether it ticks while paused is set per test); also a place to look at.
UCLASS()
class AFrameworkTestTicker : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkTestTicker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	int32 Ticks = 0;
};

// Every controller change of the pawns it listens to, as (pawn, old, new).
UCLASS()
class UFrameworkTestControllerChangeListener : public UObject
{
	GENERATED_BODY()

public:
	struct FChange
	{
		APawn* Pawn = nullptr;
		AController* OldController = nullptr;
		AController* NewController = nullptr;

		bool operator==(const FChange& Other) const { return Pawn == Other.Pawn && OldController == Other.OldController && NewController == Other.NewController; }
	};

	void ListenTo(APawn* Pawn);

	UFUNCTION()
	void OnControllerChanged(APawn* Pawn, AController* OldController, AController* NewController);

	TArray<FChange> Changes;
};

UCLASS()
class UFrameworkTestSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	void Initialize(FSubsystemCollectionBase& Collection) override;

	bool bInitialized = false;
};
