/*
 * Supplies the actors and objects of a small test game and records what the engine calls on them.
 * The logging overrides of pawn, controller, game state and game mode append a line to one shared
 * log and, unless they replace the engine's step, hand on to Super, so a test can compare a whole
 * start-up as one list. Input handlers write to arrays on their own object instead. Choosing the
 * test game mode for a world brings in the matching pawn, controller and game state, and that
 * controller brings in the cheat manager.
 */
#include "FrameworkTestTypes.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/HUD.h"

TArray<FString>& FrameworkTestLog()
{
	// Built on the first call and shared by the whole process, so entries outlive the world that
	// made them. A test has to empty it before it builds its world, as MakeWorld does, or it sees
	// the hooks of the test before.
	static TArray<FString> Log;
	return Log;
}

TArray<FString> FrameworkTestLogWith(const FString& Prefix)
{
	// A copy, so the result stays as it is while later hooks extend the log. The prefix decides
	// how narrow the selection is: "GameMode." takes in "GameMode.Login:South" but no "GameState."
	// entry.
	TArray<FString> Result;
	for (const FString& Entry : FrameworkTestLog())
	{
		if (Entry.StartsWith(Prefix))
		{
			Result.Add(Entry);
		}
	}
	return Result;
}

// ---- Pawns ----

AFrameworkTestPawn::AFrameworkTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Eyes at the actor's location keep the view maths of the tests simple.
	BaseEyeHeight = 0.f;
	// An actor's location is that of its root component; without one the pawn could not be placed
	// at a player start or moved by a test.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void AFrameworkTestPawn::PossessedBy(AController* NewController)
{
	// The class name comes without its C++ prefix letter: possession by
	// AFrameworkTestPlayerController is logged as
	// "Pawn.PossessedBy:FrameworkTestPlayerController", and a null controller as
	// "Pawn.PossessedBy:None".
	FrameworkTestLog().Add(TEXT("Pawn.PossessedBy:") + (NewController ? NewController->GetClass()->GetName() : FString(TEXT("None"))));
	Super::PossessedBy(NewController);
}

void AFrameworkTestPawn::UnPossessed()
{
	FrameworkTestLog().Add(TEXT("Pawn.UnPossessed"));
	Super::UnPossessed();
}

void AFrameworkTestPawn::Restart()
{
	FrameworkTestLog().Add(TEXT("Pawn.Restart"));
	Super::Restart();
}

void AFrameworkTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	FrameworkTestLog().Add(TEXT("Pawn.SetupPlayerInputComponent"));
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AFrameworkTestPawn::OnJumpPressed);
	PlayerInputComponent->BindAction(TEXT("Jump"), IE_Released, this, &AFrameworkTestPawn::OnJumpReleased);
	// An axis handler runs whenever input is processed, not just on a change, so MoveForwardValues
	// also collects values while the key is at rest.
	PlayerInputComponent->BindAxis(TEXT("MoveForward"), this, &AFrameworkTestPawn::OnMoveForward);
}

AFrameworkTestSpawnedAIPawn::AFrameworkTestSpawnedAIPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Covers pawns spawned at run time; one placed in a map would need a different setting.
	AutoPossessAI = EAutoPossessAI::Spawned;
}

AFrameworkTestAutoPossessedPawn::AFrameworkTestAutoPossessedPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessPlayer = EAutoReceiveInput::Player0;
}

// ---- Controller and cheats ----

void UFrameworkTestCheatManager::GiveScore(int32 Amount)
{
	// Counted apart from the sum, so a call with amount 0 still shows. Amounts 5, 2 and 3 give
	// Calls 3 and ScoreGiven 10.
	++Calls;
	ScoreGiven += Amount;
}

AFrameworkTestPlayerController::AFrameworkTestPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Has to be set before the controller creates its cheat manager, since tests cast
	// PC->CheatManager to this type.
	CheatClass = UFrameworkTestCheatManager::StaticClass();
}

void AFrameworkTestPlayerController::PostInitializeComponents()
{
	// Super goes first here, so anything logged from inside it would stand before this entry;
	// ReceivedPlayer and OnPossess do it the other way round.
	Super::PostInitializeComponents();
	FrameworkTestLog().Add(TEXT("Controller.PostInitializeComponents"));
}

void AFrameworkTestPlayerController::ReceivedPlayer()
{
	FrameworkTestLog().Add(TEXT("Controller.ReceivedPlayer"));
	Super::ReceivedPlayer();
}

void AFrameworkTestPlayerController::SetupInputComponent()
{
	// Super has to run first because it creates the InputComponent that the bindings below use.
	// This hook writes no log entry, so expected start-up lists do not contain it.
	Super::SetupInputComponent();
	InputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AFrameworkTestPlayerController::OnJumpPressed);
	InputComponent->BindAction(TEXT("Jump"), IE_Released, this, &AFrameworkTestPlayerController::OnJumpReleased);
	FInputActionBinding& Menu = InputComponent->BindAction(TEXT("Menu"), IE_Pressed, this, &AFrameworkTestPlayerController::OnMenuPressed);
	// BindAction returns the stored binding, so the flag changes the one in use. Menu then fires
	// during a pause, while Jump, left at the default, does not.
	Menu.bExecuteWhenPaused = true;
}

void AFrameworkTestPlayerController::OnPossess(APawn* InPawn)
{
	// Logged before Super, because Super is what reaches the pawn: the list reads
	// "Controller.OnPossess" and then "Pawn.PossessedBy".
	FrameworkTestLog().Add(TEXT("Controller.OnPossess"));
	Super::OnPossess(InPawn);
}

void AFrameworkTestPlayerController::OnUnPossess()
{
	FrameworkTestLog().Add(TEXT("Controller.OnUnPossess"));
	Super::OnUnPossess();
}

// ---- Game state and game modes ----

void AFrameworkTestGameState::PostInitializeComponents()
{
	FrameworkTestLog().Add(TEXT("GameState.PostInitializeComponents"));
	Super::PostInitializeComponents();
}

void AFrameworkTestGameState::HandleBeginPlay()
{
	FrameworkTestLog().Add(TEXT("GameState.HandleBeginPlay"));
	Super::HandleBeginPlay();
}

AFrameworkTestGameMode::AFrameworkTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The classes are chosen in the constructor because the game state is already created while
	// the game mode initializes, before a player logs in.
	DefaultPawnClass = AFrameworkTestPawn::StaticClass();
	PlayerControllerClass = AFrameworkTestPlayerController::StaticClass();
	GameStateClass = AFrameworkTestGameState::StaticClass();
	HUDClass = AHUD::StaticClass();
}

void AFrameworkTestGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
	FrameworkTestLog().Add(TEXT("GameMode.InitGame"));
	Super::InitGame(MapName, Options, ErrorMessage);
}

void AFrameworkTestGameMode::PreInitializeComponents()
{
	FrameworkTestLog().Add(TEXT("GameMode.PreInitializeComponents"));
	Super::PreInitializeComponents();
}

APlayerController* AFrameworkTestGameMode::Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage)
{
	// The colon is written even when Portal is empty, so a plain login is "GameMode.Login:" and
	// one with a portal is "GameMode.Login:South". Exact comparisons depend on that.
	FrameworkTestLog().Add(TEXT("GameMode.Login:") + Portal);
	return Super::Login(NewPlayer, InRemoteRole, Portal, Options, UniqueId, ErrorMessage);
}

void AFrameworkTestGameMode::PostLogin(APlayerController* NewPlayer)
{
	FrameworkTestLog().Add(TEXT("GameMode.PostLogin"));
	Super::PostLogin(NewPlayer);
}

void AFrameworkTestGameMode::RestartPlayer(AController* NewPlayer)
{
	// Records the request, not its success: the entry also appears when the controller keeps the
	// pawn it has.
	FrameworkTestLog().Add(TEXT("GameMode.RestartPlayer"));
	Super::RestartPlayer(NewPlayer);
}

void AFrameworkTestGameMode::StartPlay()
{
	FrameworkTestLog().Add(TEXT("GameMode.StartPlay"));
	Super::StartPlay();
}

void AFrameworkTestOwnStartGameMode::StartPlay()
{
	// Without Super neither "GameMode.StartPlay" nor "GameState.HandleBeginPlay" follows, and the
	// world waits until the test begins play itself.
	FrameworkTestLog().Add(TEXT("GameMode.OwnStartPlay"));
}

// ---- Input actor, ticker, subsystem ----

AFrameworkTestInputActor::AFrameworkTestInputActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFrameworkTestInputActor::BindJump()
{
	// A bound action uses up its key by default, so Jump stops at this actor, while an action left
	// unbound, such as Fire before BindFire, passes on down the input stack.
	InputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AFrameworkTestInputActor::OnJumpPressed);
	InputComponent->BindAction(TEXT("Jump"), IE_Released, this, &AFrameworkTestInputActor::OnJumpReleased);
}

void AFrameworkTestInputActor::BindFire()
{
	InputComponent->BindAction(TEXT("Fire"), IE_Pressed, this, &AFrameworkTestInputActor::OnFirePressed);
}

AFrameworkTestTicker::AFrameworkTestTicker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the tick function is not registered and Ticks stays 0.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void AFrameworkTestTicker::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++Ticks;
}

void UFrameworkTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	bInitialized = true;
}

void UFrameworkTestControllerChangeListener::ListenTo(APawn* Pawn)
{
	// One listener can serve several pawns, because the event passes the pawn along. The delegate
	// holds the listener weakly, so the test has to keep it alive, and the handler must stay a
	// UFUNCTION to be bound here.
	Pawn->ReceiveControllerChangedDelegate.AddDynamic(this, &UFrameworkTestControllerChangeListener::OnControllerChanged);
}

void UFrameworkTestControllerChangeListener::OnControllerChanged(APawn* Pawn, AController* OldController, AController* NewController)
{
	// Plain pointers that keep nothing alive: use them to compare identity, not to reach an actor
	// that may be gone. Null stands for no controller on that side of the change.
	Changes.Add({Pawn, OldController, NewController});
}
