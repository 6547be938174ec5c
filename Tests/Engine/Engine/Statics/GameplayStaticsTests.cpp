// UGameplayStatics against a running world: players by index, time and pause, level names and
// URL options, damage, travel and the media forwarding.
#include "StaticsTestTypes.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace GameplayStaticsTests
{
TEST(GameplayStatics, PlayersByIndex)
{
	FTestWorldOptions Options;
	// This mode's default pawn is an ACharacter, which GetPlayerCharacter needs in order to return
	// something.
	Options.GameModeClass = AStaticsCharacterGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	APlayerController* PC = World.GetPlayerController(0);
	ASSERT_NE(PC, nullptr);
	UWorld* Context = World.GetWorld();

	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 0), PC);
	// The world has one player, so index 0 is the only valid one; indices past the end and
	// negative ones give null.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, -1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetNumPlayerControllers(Context), 1);

	// Any object of the world serves as its context.
	ASSERT_NE(PC->GetPawn(), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(PC->GetPawn(), 0), PC->GetPawn());
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(Context, 0), Cast<ACharacter>(PC->GetPawn()));
	// The comparison above would also hold if both sides were null, so the character is checked on
	// its own.
	EXPECT_NE(UGameplayStatics::GetPlayerCharacter(Context, 0), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(Context, 1), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(Context, 0), PC->PlayerCameraManager.Get());
	EXPECT_NE(UGameplayStatics::GetPlayerCameraManager(Context, 0), nullptr);

	EXPECT_EQ(UGameplayStatics::GetGameMode(Context), Context->GetAuthGameMode());
	// Shows that the class from the options was really used, not just that both getters agree.
	EXPECT_TRUE(Cast<AStaticsCharacterGameMode>(UGameplayStatics::GetGameMode(Context)) != nullptr);
	EXPECT_EQ(UGameplayStatics::GetGameState(Context), Context->GetGameState());
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Context), World.GetGameInstance());
	EXPECT_EQ(UGameplayStatics::GetPlayerState(Context, 0), PC->PlayerState.Get());
	EXPECT_EQ(UGameplayStatics::GetPlayerState(Context, 1), nullptr);

	// The ID has to lead back to the same controller, and an ID that no player holds has to give
	// null.
	const int32 ControllerId = UGameplayStatics::GetPlayerControllerID(PC);
	EXPECT_NE(ControllerId, INDEX_NONE);
	EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(Context, ControllerId), PC);
	EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(Context, ControllerId + 5), nullptr);

	// No context, no world: nothing, not a crash.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(nullptr, 0), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(nullptr, 0), nullptr);
}

TEST(GameplayStatics, ActorsByClassAndTag)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// The order of spawning matters: the array comparisons below expect First ahead of Second, and
	// GetActorOfClass is expected to return First.
	AStaticsDamageTarget* First = World.Spawn<AStaticsDamageTarget>();
	AStaticsDamageTarget* Second = World.Spawn<AStaticsDamageTarget>();
	Second->Tags.Add(FName(TEXT("Marked")));

	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(World.GetWorld(), AStaticsDamageTarget::StaticClass(), Found);
	EXPECT_EQ(Found, TArray<AActor*>({First, Second}));
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World.GetWorld(), AStaticsDamageTarget::StaticClass()), First);

	// Found still holds both actors from the query above. Getting exactly one back shows that a
	// query replaces the array's content and does not append to it.
	UGameplayStatics::GetAllActorsWithTag(World.GetWorld(), FName(TEXT("Marked")), Found);
	EXPECT_EQ(Found, TArray<AActor*>({Second}));
	UGameplayStatics::GetAllActorsOfClassWithTag(World.GetWorld(), AStaticsDamageTarget::StaticClass(), FName(TEXT("Marked")), Found);
	EXPECT_EQ(Found, TArray<AActor*>({Second}));

	// Destroyed actors are not found any more.
	First->Destroy();
	// No frame is stepped after Destroy, so the actor has to drop out of the results at once.
	UGameplayStatics::GetAllActorsOfClass(World.GetWorld(), AStaticsDamageTarget::StaticClass(), Found);
	EXPECT_EQ(Found, TArray<AActor*>({Second}));
}

TEST(GameplayStatics, GlobalTimeDilationIsClampedAndScalesGameTime)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* Context = World.GetWorld();
	const AWorldSettings* Settings = Context->GetWorldSettings();

	struct FCase
	{
		float Requested;
		float Expected;
	};
	// The limits come from the world settings, so the rows follow them if they change: 100 ends at
	// the maximum, 0 and -3 at the minimum.
	const FCase Cases[] = {
		{0.5f, 0.5f},
		{2.0f, 2.0f},
		{100.0f, Settings->MaxGlobalTimeDilation},
		{0.0f, Settings->MinGlobalTimeDilation},
		{-3.0f, Settings->MinGlobalTimeDilation},
	};
	for (const FCase& Case : Cases)
	{
		UGameplayStatics::SetGlobalTimeDilation(Context, Case.Requested);
		EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(Context), Case.Expected) << Case.Requested;
	}

	// The last row left the dilation at its minimum, so it is set again before timing. The 60
	// frames last one real second, which at half speed is 0.5 s of game time, or 0.5 / 60 =
	// 0.00833 s per frame.
	UGameplayStatics::SetGlobalTimeDilation(Context, 0.5f);
	// Both clocks may already have run, so only the differences from here are compared.
	const double GameStart = UGameplayStatics::GetTimeSeconds(Context);
	const double RealStart = UGameplayStatics::GetRealTimeSeconds(Context);
	World.Step(60);
	EXPECT_NEAR(UGameplayStatics::GetTimeSeconds(Context) - GameStart, 0.5, 1e-3);
	EXPECT_NEAR(UGameplayStatics::GetRealTimeSeconds(Context) - RealStart, 1.0, 1e-3);
	EXPECT_NEAR(UGameplayStatics::GetWorldDeltaSeconds(Context), 0.5 / 60.0, 1e-5);
}

TEST(GameplayStatics, PauseStopsGameTime)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* Context = World.GetWorld();

	EXPECT_FALSE(UGameplayStatics::IsGamePaused(Context));
	EXPECT_TRUE(UGameplayStatics::SetGamePaused(Context, true));
	EXPECT_TRUE(UGameplayStatics::IsGamePaused(Context));

	const double GameStart = UGameplayStatics::GetTimeSeconds(Context);
	// This clock goes on during a pause: 30 frames at 60 per second add 0.5 s to it, while game
	// time must not move.
	const double UnpausedStart = UGameplayStatics::GetUnpausedTimeSeconds(Context);
	World.Step(30);
	EXPECT_DOUBLE_EQ(UGameplayStatics::GetTimeSeconds(Context), GameStart);
	EXPECT_NEAR(UGameplayStatics::GetUnpausedTimeSeconds(Context) - UnpausedStart, 0.5, 1e-3);

	EXPECT_TRUE(UGameplayStatics::SetGamePaused(Context, false));
	EXPECT_FALSE(UGameplayStatics::IsGamePaused(Context));
	World.Step(30);
	// GameStart was read during the pause, so the 0.5 s comes only from the 30 frames after
	// resuming.
	EXPECT_NEAR(UGameplayStatics::GetTimeSeconds(Context) - GameStart, 0.5, 1e-3);
}

TEST(GameplayStatics, CurrentLevelNameWithAndWithoutPrefix)
{
	FTestWorldOptions Options;
	// The prefix is part of the map's own name here, so that stripping it can be told apart from
	// leaving it.
	Options.MapPath = TEXT("/Temp/UEDPIE_0_MAP_Statics");
	Options.GameModeClass = AGameModeBase::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* Context = World.GetWorld();

	// Without a streaming prefix the name is the map's short name either way.
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Context), FString(TEXT("UEDPIE_0_MAP_Statics")));

	// The world's prefix decides what is cut: "UEDPIE_0_MAP_Statics" without "UEDPIE_0_" leaves
	// "MAP_Statics". The call without a flag must match the one passing true, so stripping is the
	// default.
	Context->StreamingLevelsPrefix = TEXT("UEDPIE_0_");
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Context), FString(TEXT("MAP_Statics")));
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Context, true), FString(TEXT("MAP_Statics")));
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(Context, false), FString(TEXT("UEDPIE_0_MAP_Statics")));
	// With no world to ask, the name is empty.
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(nullptr), FString());
}

TEST(GameplayStatics, OpenLevelTravelsAtTheNextFrame)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// OpenLevel only requests the travel; the frame stepped next carries it out.
	UGameplayStatics::OpenLevel(World.GetWorld(), FName(TEXT("/Temp/StaticsNextMap")), true, TEXT("game=/Script/Engine.GameModeBase"));
	World.Step(1);
	// The world is fetched again after the step, because travel puts another one in place and a
	// pointer kept from before would refer to the old one.
	ASSERT_NE(World.GetWorld(), nullptr);
	EXPECT_EQ(UGameplayStatics::GetCurrentLevelName(World.GetWorld()), FString(TEXT("StaticsNextMap")));
}

TEST(GameplayStatics, ParseOptionTable)
{
	// Holds one option of each kind: a value with commas, a number, a key without '=', a word, an
	// empty value and a number followed by letters.
	const FString Options = TEXT("?BugLoc=100,200,300?Difficulty=2?Listen?Name=Hero?Empty=?Bad=12abc");
	struct FCase
	{
		const TCHAR* Key;
		bool bHas;
		const TCHAR* Value;
		int32 IntValue;
	};
	// GetIntOption is given -1 as its default, so -1 in the last column means that no integer was
	// read; "12abc" counts as none rather than as 12. Keys ignore case but must match whole, so
	// "Diff" does not find "Difficulty".
	const FCase Cases[] = {
		{TEXT("BugLoc"), true, TEXT("100,200,300"), -1},
		{TEXT("bugloc"), true, TEXT("100,200,300"), -1},
		{TEXT("Difficulty"), true, TEXT("2"), 2},
		{TEXT("Listen"), true, TEXT(""), -1},
		{TEXT("Name"), true, TEXT("Hero"), -1},
		{TEXT("Empty"), true, TEXT(""), -1},
		{TEXT("Bad"), true, TEXT("12abc"), -1},
		{TEXT("Missing"), false, TEXT(""), -1},
		{TEXT("Diff"), false, TEXT(""), -1},
	};
	for (const FCase& Case : Cases)
	{
		// ParseOption gives an empty string for "Listen", "Empty" and "Missing" alike; only
		// HasOption tells a present key from an absent one.
		EXPECT_EQ(UGameplayStatics::HasOption(Options, Case.Key), Case.bHas) << Case.Key;
		EXPECT_EQ(UGameplayStatics::ParseOption(Options, Case.Key), FString(Case.Value)) << Case.Key;
		EXPECT_EQ(UGameplayStatics::GetIntOption(Options, Case.Key, -1), Case.IntValue) << Case.Key;
	}

	// Options must start with '?': a bare "Key=Value" holds nothing.
	EXPECT_FALSE(UGameplayStatics::HasOption(TEXT("Difficulty=2"), TEXT("Difficulty")));
	// The default is 0 here, so -7 can only come from the text.
	EXPECT_EQ(UGameplayStatics::GetIntOption(TEXT("?Level=-7"), TEXT("Level"), 0), -7);

	// Each call takes the first option off the front, without its '?', and leaves the rest:
	// "?A=1?B" gives "A=1" and leaves "?B", which gives "B" and leaves nothing, so the third call
	// fails.
	FString Remaining = TEXT("?A=1?B");
	FString Option;
	ASSERT_TRUE(UGameplayStatics::GrabOption(Remaining, Option));
	EXPECT_EQ(Option, FString(TEXT("A=1")));
	EXPECT_EQ(Remaining, FString(TEXT("?B")));
	ASSERT_TRUE(UGameplayStatics::GrabOption(Remaining, Option));
	EXPECT_EQ(Option, FString(TEXT("B")));
	EXPECT_FALSE(UGameplayStatics::GrabOption(Remaining, Option));
}

TEST(GameplayStatics, ApplyDamageReachesTakeDamageWithTheRightEvent)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AStaticsDamageTarget* Target = World.Spawn<AStaticsDamageTarget>();
	AStaticsDamageTarget* Causer = World.Spawn<AStaticsDamageTarget>();
	APlayerController* Instigator = World.GetPlayerController(0);

	// The return value is what the target's TakeDamage gave back; the target keeps the arguments
	// it received for the checks below.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 25.0f, Instigator, Causer, UStaticsTestDamageType::StaticClass()), 25.0f);
	EXPECT_EQ(Target->TakeDamageCalls, 1);
	// The plain event's type, as opposed to the point event expected further down.
	EXPECT_EQ(Target->LastEventTypeId, FDamageEvent::ClassID);
	EXPECT_EQ(Target->LastDamageTypeClass, UStaticsTestDamageType::StaticClass());
	EXPECT_EQ(Target->LastInstigator, Instigator);
	EXPECT_EQ(Target->LastCauser, Causer);

	// No damage type class: the plain damage type.
	UGameplayStatics::ApplyDamage(Target, 5.0f, nullptr, nullptr, nullptr);
	EXPECT_EQ(Target->LastDamageTypeClass, UDamageType::StaticClass());

	FHitResult Hit;
	// The point and the shot direction differ, so mixing them up on the way would show.
	Hit.ImpactPoint = FVector(1.0, 2.0, 3.0);
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyPointDamage(Target, 10.0f, FVector(0.0, 1.0, 0.0), Hit, Instigator, Causer, nullptr), 10.0f);
	EXPECT_EQ(Target->LastEventTypeId, FPointDamageEvent::ClassID);
	EXPECT_TRUE(Target->LastShotDirection.Equals(FVector(0.0, 1.0, 0.0)));
	EXPECT_TRUE(Target->LastImpactPoint.Equals(FVector(1.0, 2.0, 3.0)));
	// One call each for the 25, the 5 and the 10 points of damage.
	EXPECT_EQ(Target->TakeDamageCalls, 3);

	// Zero damage or no actor: nothing happens.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 0.0f, Instigator, Causer, nullptr), 0.0f);
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyPointDamage(Target, 0.0f, FVector::ZeroVector, Hit, nullptr, nullptr, nullptr), 0.0f);
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(nullptr, 10.0f, Instigator, Causer, nullptr), 0.0f);
	// A return of 0 alone could also come from a target that took the hit and ignored it; the
	// unchanged count shows TakeDamage was not reached.
	EXPECT_EQ(Target->TakeDamageCalls, 3);
}

TEST(GameplayStatics, SoundsAndEmittersGoThroughTheMediaHooks)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// Sound assets come with the media work: any object stands in for one here.
	USoundBase* Sound = reinterpret_cast<USoundBase*>(World.GetWorld()->GetWorldSettings());

	// No hooks yet: nothing plays, nothing is returned.
	FGameplayStaticsMediaHooks::Reset();
	// Runs with the hooks cleared, so a hook set earlier in the program cannot answer this call.
	EXPECT_EQ(UGameplayStatics::SpawnSound2D(World.GetWorld(), Sound), nullptr);

	TArray<FGameplayStaticsSoundRequest> Played;
	TArray<bool> AutoPlay;
	FGameplayStaticsMediaHooks::Get().PlaySound = [&Played](UWorld*, const FGameplayStaticsSoundRequest& Request) { Played.Add(Request); };
	// Both hooks add to Played but only this one adds to AutoPlay, which makes it possible to tell
	// which of them a call went through. It returns null because no audio component is made.
	FGameplayStaticsMediaHooks::Get().SpawnSound = [&Played, &AutoPlay](UWorld*, const FGameplayStaticsSoundRequest& Request, bool bAutoPlay) -> UAudioComponent*
	{
		Played.Add(Request);
		AutoPlay.Add(bAutoPlay);
		return nullptr;
	};

	// Spawn and Create fill Played[0] and Played[1] through SpawnSound, the call with a location
	// fills Played[2] through PlaySound, and the null sound is dropped, which leaves three.
	UGameplayStatics::SpawnSound2D(World.GetWorld(), Sound, 0.5f, 2.0f, 1.0f, nullptr, false, true);
	UGameplayStatics::CreateSound2D(World.GetWorld(), Sound);
	UGameplayStatics::PlaySoundAtLocation(World.GetWorld(), Sound, FVector(10.0, 0.0, 0.0));
	UGameplayStatics::PlaySound2D(World.GetWorld(), nullptr);
	ASSERT_EQ(Played.Num(), 3);
	EXPECT_TRUE(Played[0].b2D);
	EXPECT_FLOAT_EQ(Played[0].VolumeMultiplier, 0.5f);
	EXPECT_FLOAT_EQ(Played[0].PitchMultiplier, 2.0f);
	EXPECT_FLOAT_EQ(Played[0].StartTime, 1.0f);
	// Spawn asks for playback and Create does not. There is no third entry, so the sound at a
	// location did not use SpawnSound.
	EXPECT_EQ(AutoPlay, TArray<bool>({true, false}));
	EXPECT_FALSE(Played[2].b2D);
	EXPECT_TRUE(Played[2].Location.Equals(FVector(10.0, 0.0, 0.0)));
	// The hooks are shared by the whole program and the lambdas refer to this test's locals, so
	// they must be cleared before those locals go.
	FGameplayStaticsMediaHooks::Reset();
}
}
