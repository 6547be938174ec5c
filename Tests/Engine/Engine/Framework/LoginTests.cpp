// Map start-up through the game mode: login creates the controller, player state, camera manager,
// HUD and pawn at a player start; start of play; player start search by tag; the engine's game mode.

#include "Camera/PlayerCameraManager.h"
#include "FrameworkTestWorld.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"

using FLogin = FFrameworkTest;

TEST_F(FLogin, LoginCreatesControllerStateCameraHUDAndPawnAtTheStart)
{
	MakeWorld();
	// The start has to exist before LogIn, because the login itself spawns the pawn and picks its
	// place.
	APlayerStart* Start = AddPlayerStart(FVector(100.0, 200.0, 50.0), 90.f);
	APlayerController* PC = LogIn();
	ASSERT_NE(PC, nullptr);

	EXPECT_TRUE(PC->IsA<AFrameworkTestPlayerController>());
	EXPECT_EQ(PC->Player, World->GetGameInstance()->GetFirstGamePlayer());
	EXPECT_NE(PC->PlayerInput, nullptr);

	ASSERT_NE(PC->PlayerState, nullptr);
	EXPECT_EQ(PC->PlayerState->GetOwner(), PC);
	AGameStateBase* GameState = World->GetWorld()->GetGameState();
	ASSERT_NE(GameState, nullptr);
	EXPECT_TRUE(GameState->PlayerArray.Contains(PC->PlayerState));
	// The test gives no name, so the login has to supply one.
	EXPECT_FALSE(PC->PlayerState->GetPlayerName().IsEmpty());

	ASSERT_NE(PC->PlayerCameraManager, nullptr);
	EXPECT_EQ(PC->PlayerCameraManager->GetOwningPlayerController(), PC);
	ASSERT_NE(PC->GetHUD(), nullptr);
	EXPECT_EQ(PC->GetHUD()->GetOwner(), PC);
	ASSERT_NE(PC->CheatManager, nullptr);

	// The pawn stands on the start, facing its yaw, and the controller looks the same way.
	APawn* Pawn = PC->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->IsA<AFrameworkTestPawn>());
	EXPECT_EQ(Pawn->GetController(), PC);
	EXPECT_EQ(Pawn->GetPlayerState(), PC->PlayerState);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Start->GetActorLocation(), 1e-3));
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 90.0, 1e-3);
	// Control rotation is stored on the controller, apart from the pawn's own rotation, so a
	// correct pawn yaw does not prove this one.
	EXPECT_NEAR(PC->GetControlRotation().Yaw, 90.0, 1e-3);
	EXPECT_EQ(PC->StartSpot.Get(), Start);
	EXPECT_EQ(PC->GetViewTarget(), Pawn);
	// Play has not begun in this test; possession and the input set-up that follows it are already
	// complete when LogIn returns.
	EXPECT_NE(Pawn->InputComponent, nullptr);
	EXPECT_TRUE(Pawn->IsPlayerControlled());
	EXPECT_EQ(World->GetWorld()->GetAuthGameMode()->GetNumPlayers(), 1);
}

TEST_F(FLogin, TheEnginesGameModeRunsAMapWithTheDefaultClasses)
{
	MakeWorld(AGameMode::StaticClass());
	AddPlayerStart(FVector(0.0, 0.0, 50.0), 0.f);
	APlayerController* PC = LogIn();
	ASSERT_NE(PC, nullptr);
	// The login comes first because AGameMode by default holds its match back until a player is
	// present; begun with nobody logged in, HasMatchStarted would be false.
	BeginPlay();

	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	// Compares the exact class, where IsA would also accept a derived mode such as one from a
	// project's settings.
	EXPECT_EQ(GameMode->GetClass(), AGameMode::StaticClass());
	EXPECT_TRUE(GameMode->HasMatchStarted());
	ASSERT_NE(PC->GetPawn(), nullptr);
	EXPECT_TRUE(PC->GetPawn()->IsA(GameMode->DefaultPawnClass));
	EXPECT_EQ(GameMode->GetNumPlayers(), 1);
}

TEST_F(FLogin, StartUpHooksRunInTheEngineOrder)
{
	MakeWorld();
	AddPlayerStart(FVector::ZeroVector, 0.f);
	LogIn();
	BeginPlay();

	// The first three entries come from MakeWorld, the next nine from LogIn, from
	// "GameMode.Login:" to the pawn's input set-up, and the last two from BeginPlay. The login
	// entry ends in a colon because no portal is given.
	const TArray<FString> Expected = {
		TEXT("GameMode.InitGame"),
		TEXT("GameMode.PreInitializeComponents"),
		TEXT("GameState.PostInitializeComponents"),
		TEXT("GameMode.Login:"),
		TEXT("Controller.PostInitializeComponents"),
		TEXT("Controller.ReceivedPlayer"),
		TEXT("GameMode.PostLogin"),
		TEXT("GameMode.RestartPlayer"),
		TEXT("Controller.OnPossess"),
		TEXT("Pawn.PossessedBy:FrameworkTestPlayerController"),
		TEXT("Pawn.Restart"),
		TEXT("Pawn.SetupPlayerInputComponent"),
		TEXT("GameMode.StartPlay"),
		TEXT("GameState.HandleBeginPlay"),
	};
	// Comparing whole arrays also catches a hook that runs twice or one that is missing, not just
	// a wrong order. It relies on MakeWorld having emptied the log.
	EXPECT_EQ(FrameworkTestLog(), Expected);
	EXPECT_TRUE(World->GetWorld()->HasBegunPlay());
	EXPECT_TRUE(World->GetWorld()->GetAuthGameMode()->HasMatchStarted());
}

TEST_F(FLogin, GameStateIsSpawnedBeforeTheMapsActorsAndBeginsPlayForThem)
{
	MakeWorld();
	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	ASSERT_NE(GameMode->GameState, nullptr);
	// The world and the game mode each hold a reference to the game state; both must lead to the
	// same object.
	EXPECT_EQ(World->GetWorld()->GetGameState(), GameMode->GameState);
	EXPECT_EQ(GameMode->GameState->AuthorityGameMode, GameMode);
	EXPECT_EQ(GameMode->GameState->GameModeClass.Get(), GameMode->GetClass());
	ASSERT_NE(GameMode->GameSession, nullptr);

	AFrameworkTestTicker* Ticker = World->Spawn<AFrameworkTestTicker>();
	ASSERT_NE(Ticker, nullptr);
	// Spawned into a world that is not playing yet, the actor has to wait; the BeginPlay call
	// below then reaches it through the game state.
	EXPECT_FALSE(Ticker->HasActorBegunPlay());
	BeginPlay();
	EXPECT_TRUE(Ticker->HasActorBegunPlay());
	EXPECT_TRUE(GameMode->GameState->HasBegunPlay());
}

TEST_F(FLogin, AStartPlayThatReplacesTheEnginesLeavesPlayToTheGame)
{
	MakeWorld(AFrameworkTestOwnStartGameMode::StaticClass());
	AFrameworkTestTicker* Ticker = World->Spawn<AFrameworkTestTicker>();
	BeginPlay();
	// The dot in the prefix keeps "GameState." entries out, so Last is the newest game mode hook.
	// It shows that the world did call StartPlay and that the override was what answered.
	EXPECT_EQ(FrameworkTestLogWith(TEXT("GameMode.")).Last(), TEXT("GameMode.OwnStartPlay"));
	EXPECT_FALSE(World->GetWorld()->HasBegunPlay());
	EXPECT_FALSE(Ticker->HasActorBegunPlay());

	// What the game's start of play calls itself: the session notification, then begin play.
	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	GameMode->GameSession->HandleMatchHasStarted();
	GameMode->GameState->HandleBeginPlay();
	// Exactly one: the session has heard from the call above and not from the world's BeginPlay
	// earlier.
	EXPECT_EQ(GameMode->GameSession->NumMatchStartedNotifications, 1);
	EXPECT_TRUE(World->GetWorld()->HasBegunPlay());
	EXPECT_TRUE(Ticker->HasActorBegunPlay());
	EXPECT_TRUE(GameMode->HasMatchStarted());
}

TEST_F(FLogin, PortalPicksTheStartWithThatTag)
{
	MakeWorld();
	AddPlayerStart(FVector(0.0, 0.0, 0.0), 0.f, TEXT("North"));
	// Added second and 5000 away from North, so a search that ignored the tag and took the first
	// start would fail both the spot and the location check.
	APlayerStart* South = AddPlayerStart(FVector(0.0, -5000.0, 0.0), 180.f, TEXT("South"));
	APlayerController* PC = LogIn(TEXT("South"));
	ASSERT_NE(PC, nullptr);
	ASSERT_NE(PC->GetPawn(), nullptr);
	EXPECT_EQ(PC->StartSpot.Get(), South);
	EXPECT_TRUE(PC->GetPawn()->GetActorLocation().Equals(South->GetActorLocation(), 1e-3));
	// The full list is compared, so this also proves a single login. "GameMode.PostLogin" does not
	// match the prefix.
	EXPECT_EQ(FrameworkTestLogWith(TEXT("GameMode.Login")), TArray<FString>{TEXT("GameMode.Login:South")});
}

TEST_F(FLogin, FindPlayerStartByTagThenStartSpotThenWorldSettings)
{
	MakeWorld();
	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	// Without any start the world settings stand for the origin.
	EXPECT_EQ(GameMode->FindPlayerStart(nullptr, TEXT("")), World->GetWorld()->GetWorldSettings());

	APlayerStart* North = AddPlayerStart(FVector(0.0, 5000.0, 0.0), 0.f, TEXT("North"));
	APlayerStart* South = AddPlayerStart(FVector(0.0, -5000.0, 0.0), 0.f, TEXT("South"));
	// Logging in through North makes it the controller's StartSpot, which the fallback cases below
	// depend on.
	APlayerController* PC = LogIn(TEXT("North"));
	ASSERT_NE(PC, nullptr);

	struct FCase
	{
		const TCHAR* Name;
		APlayerStart* Expected;
	};
	const FCase Cases[] = {
		{TEXT("South"), South},
		{TEXT("North"), North},
		// Names compare like names: case does not matter.
		{TEXT("south"), South},
		// An unknown tag and no tag fall back to where the controller started.
		{TEXT("West"), North},
		{TEXT(""), North},
	};
	for (const FCase& Case : Cases)
	{
		// For "West" no start carries the tag, so the search goes on to StartSpot and returns
		// North; "south" matches South by tag and never gets that far.
		EXPECT_EQ(GameMode->FindPlayerStart(PC, Case.Name), Case.Expected) << Case.Name;
	}
	// Without a start spot the choice is among all starts.
	PC->StartSpot = nullptr;
	// Which of the two is returned is not fixed, so either passes; the world settings or null
	// would not.
	AActor* Chosen = GameMode->FindPlayerStart(PC, TEXT(""));
	EXPECT_TRUE(Chosen == North || Chosen == South);
}

TEST_F(FLogin, RestartPlayerOnlyWhenAllowedAndWithoutAPawn)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	APawn* FirstPawn = PC->GetPawn();
	ASSERT_NE(FirstPawn, nullptr);
	EXPECT_TRUE(GameMode->PlayerCanRestart(PC));

	// A controller that still has its pawn keeps it.
	GameMode->RestartPlayer(PC);
	// RestartPlayer is safe to repeat: the same pawn pointer means no second pawn replaced the
	// first.
	EXPECT_EQ(PC->GetPawn(), FirstPawn);

	// After the pawn is gone a new one comes at the start.
	FirstPawn->Destroy();
	// Checked without stepping the world: destroying the pawn clears it from its controller at
	// once, which is what lets the next RestartPlayer spawn another.
	EXPECT_EQ(PC->GetPawn(), nullptr);
	GameMode->RestartPlayer(PC);
	ASSERT_NE(PC->GetPawn(), nullptr);
	EXPECT_NE(PC->GetPawn(), FirstPawn);
	// MakePlayingWorld puts its start at (100, 200, 0), so Y = 200 tells a spawn at the start from
	// one at the origin.
	EXPECT_NEAR(PC->GetPawn()->GetActorLocation().Y, 200.0, 1e-3);

	// A player who only spectates never restarts.
	PC->PlayerState->SetIsOnlyASpectator(true);
	// Asks for the permission alone; RestartPlayer is not called again, and the player still has
	// the second pawn.
	EXPECT_FALSE(GameMode->PlayerCanRestart(PC));
}

TEST_F(FLogin, OptionsStringKeepsTheMapUrlOptions)
{
	// MakeWorld takes no URL options, so this test builds its world directly and has to empty the
	// shared log itself.
	FrameworkTestLog().Reset();
	FTestWorldOptions Options;
	Options.GameModeClass = AFrameworkTestGameMode::StaticClass();
	// Each option starts with "?", so the commas stay part of the BugLoc value. The checks below
	// look for each option with its "?", in either order and with others allowed around them.
	Options.UrlOptions = TEXT("?BugLoc=1,2,3?Difficulty=2");
	World = MakeUnique<FTestWorld>(Options);
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	AGameModeBase* GameMode = World->GetWorld()->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_TRUE(GameMode->IsA<AFrameworkTestGameMode>());
	EXPECT_TRUE(GameMode->OptionsString.Contains(TEXT("?BugLoc=1,2,3")));
	EXPECT_TRUE(GameMode->OptionsString.Contains(TEXT("?Difficulty=2")));
}
