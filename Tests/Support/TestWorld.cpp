/*
 * Runs game worlds for tests on one engine loop shared by the whole process. Constructing a test
 * world boots that loop if needed and loads a map into the engine's game context; destroying it
 * tears the map down but leaves the engine running. No world pointer is stored: accessors look the
 * context up again, so they follow a travel to another map, and two test worlds alive together
 * would share one context. Input goes to the game viewport client, and held axes are sent again
 * before each tick.
 */
#include "TestWorld.h"

#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "InputKeyEventArgs.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestWorldPrivate
{
// Test programs keep what they save (input settings, slots) out of the project's Saved/ folder,
// so one run never changes what the next one reads. Suites that chose a folder keep theirs.
void UseTemporarySavedFolder()
{
	if (FPaths::ProjectSavedDir() != FPaths::ProjectDir() + TEXT("Saved/"))
	{
		return;
	}
	// Static, so the captureless exit handler can reach it. It is constructed before the handler
	// is registered, so the handler runs before its destructor. The process id keeps test programs
	// running side by side apart.
	static const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("CsTestSaved_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Folder);
	FPaths::SetProjectSavedDirOverride(FString(Folder.string().c_str()) + TEXT("/"));
	std::atexit([]()
	{
		// With an error code a failed removal is ignored; an exception leaving an exit handler
		// would terminate the program.
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	});
}

// One engine for the whole test program; a test world is a map loaded into its game context.
FEngineLoop*& EngineLoop()
{
	// Handed out by reference, so EnsureEngine can fill the pointer and ShutdownEngine can clear
	// it for a later boot.
	static FEngineLoop* Loop = nullptr;
	return Loop;
}

int32 NextUntitledIndex = 0;

// Boots the engine on an empty map the first time, so every test world after it is a map change
// in a running engine (the main loop counts as running, start-up notifications have fired).
bool EnsureEngine(FString& OutError)
{
	if (GEngine && GEngine->IsInitialized())
	{
		return true;
	}
	FEngineLoop*& Loop = EngineLoop();
	if (!Loop)
	{
		// Done before PreInit, so start-up already sees the temporary folder.
		UseTemporarySavedFolder();
		Loop = new FEngineLoop();
	}
	if (!Loop->IsPreInitialized() && Loop->PreInit(TEXT("-map=/Temp/TestWorldBoot")) != 0)
	{
		OutError = Loop->GetInitError();
		return false;
	}
	if (Loop->Init() != 0)
	{
		OutError = Loop->GetInitError();
		return false;
	}
	return true;
}

// Finds the first context of type Game. The engine lists its contexts as const, but callers load
// maps into this one and reset its travel URL, hence the cast.
FWorldContext* GameContext()
{
	if (!GEngine)
	{
		return nullptr;
	}
	for (const FWorldContext& Context : GEngine->GetWorldContexts())
	{
		if (Context.WorldType == EWorldType::Game)
		{
			return const_cast<FWorldContext*>(&Context);
		}
	}
	return nullptr;
}

// With no map path and UrlOptions "BugLoc=1,2,3", the first result is "/Temp/Untitled_0?game=",
// the AGameModeBase path, then "?BugLoc=1,2,3". A named map gets "?game=" only if a mode was
// chosen.
FString BuildUrl(const FTestWorldOptions& Options)
{
	FString Url = Options.MapPath.IsEmpty()
		? FString::Printf(TEXT("/Temp/Untitled_%d"), NextUntitledIndex++)
		: Options.MapPath;
	UClass* GameModeClass = Options.GameModeClass;
	if (!GameModeClass && Options.MapPath.IsEmpty())
	{
		GameModeClass = AGameModeBase::StaticClass();
	}
	if (GameModeClass)
	{
		Url += FString::Printf(TEXT("?game=%s"), *GameModeClass->GetPathName());
	}
	if (!Options.UrlOptions.IsEmpty())
	{
		Url += Options.UrlOptions.StartsWith(TEXT("?")) ? Options.UrlOptions : TEXT("?") + Options.UrlOptions;
	}
	return Url;
}
}

FTestWorld::FTestWorld(const FTestWorldOptions& Options)
	: FrameSeconds(Options.FrameSeconds > 0.0 ? Options.FrameSeconds : 1.0 / 60.0)
{
	if (!TestWorldPrivate::EnsureEngine(Error))
	{
		return;
	}
	FWorldContext* Context = TestWorldPrivate::GameContext();
	if (!Context)
	{
		Error = TEXT("the engine has no game world context");
		return;
	}
	TestWorldPrivate::EngineLoop()->SetFixedDeltaSeconds(FrameSeconds);
	const FURL URL(nullptr, *TestWorldPrivate::BuildUrl(Options), TRAVEL_Absolute);
	GEngine->LoadMap(*Context, URL, Error, Options.bCreatePlayer, Options.bBeginPlay);
}

FTestWorld::~FTestWorld()
{
	if (FWorldContext* Context = TestWorldPrivate::GameContext())
	{
		// A travel still pending would stay in the shared context and reach the next test world.
		Context->TravelURL.Reset();
		if (Context->World())
		{
			GEngine->TearDownWorld(*Context, EEndPlayReason::Quit);
		}
	}
	CollectGarbage(RF_NoFlags);
}

UWorld* FTestWorld::GetWorld() const
{
	FWorldContext* Context = TestWorldPrivate::GameContext();
	return Context ? Context->World() : nullptr;
}

UGameInstance* FTestWorld::GetGameInstance() const
{
	return GEngine ? GEngine->GameInstance.Get() : nullptr;
}

APlayerController* FTestWorld::GetPlayerController(int32 Index) const
{
	UWorld* World = GetWorld();
	if (!World || Index < 0)
	{
		return nullptr;
	}
	// Counts only non-null controllers: for the entries null, A, B, index 1 gives B.
	int32 Current = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		if (APlayerController* Controller = It->Get())
		{
			if (Current++ == Index)
			{
				return Controller;
			}
		}
	}
	return nullptr;
}

void FTestWorld::Step(int32 Frames)
{
	FEngineLoop* Loop = TestWorldPrivate::EngineLoop();
	if (!Loop || !GEngine)
	{
		return;
	}
	// Set on every call, because another test world may have given the shared loop its own frame
	// length.
	Loop->SetFixedDeltaSeconds(FrameSeconds);
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		SendHeldAxes();
		Loop->Tick();
		++FrameCount;
	}
}

// Rounds up to whole frames: at 60 Hz, 0.02 s is 1.2 frames and runs 2. The negated test also
// turns NaN away.
void FTestWorld::AdvanceSeconds(double Seconds)
{
	if (!(Seconds > 0.0))
	{
		return;
	}
	// The small tolerance keeps 1.0 s at 60 Hz at 60 frames despite rounding.
	const int32 Frames = FMath::Max(1, static_cast<int32>(FMath::CeilToDouble(Seconds / FrameSeconds - 1e-6)));
	Step(Frames);
}

void FTestWorld::PressKey(const FKey& Key)
{
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->InputKey(FInputKeyEventArgs(0, Key, IE_Pressed, 1.0f));
	}
}

void FTestWorld::ReleaseKey(const FKey& Key)
{
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->InputKey(FInputKeyEventArgs(0, Key, IE_Released, 0.0f));
	}
}

void FTestWorld::TapKey(const FKey& Key)
{
	PressKey(Key);
	// The tick between the two events lets the game see the key down; the release is left for the
	// next step.
	Step(1);
	ReleaseKey(Key);
}

void FTestWorld::MoveMouse(const FVector2D& Position)
{
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->SetMousePosition(Position);
	}
}

void FTestWorld::ClickMouse(const FKey& Button)
{
	PressKey(Button);
	ReleaseKey(Button);
}

// Keeps at most one entry per key. Removing inside the loop works because the method returns
// straight after; zero for a key that is not held changes nothing.
void FTestWorld::SetAxis(const FKey& Key, float Value)
{
	for (int32 Index = 0; Index < HeldAxes.Num(); ++Index)
	{
		if (HeldAxes[Index].Key == Key)
		{
			if (Value == 0.f)
			{
				HeldAxes.RemoveAt(Index);
				// One zero sample so the axis reads 0 on the next frame.
				if (GEngine && GEngine->GameViewport)
				{
					GEngine->GameViewport->InputAxis(nullptr, FInputDeviceId::CreateFromInternalId(0), Key, 0.f, static_cast<float>(FrameSeconds), 1, Key.IsGamepadKey());
				}
			}
			else
			{
				HeldAxes[Index].Value = Value;
			}
			return;
		}
	}
	if (Value != 0.f)
	{
		HeldAxes.Add({Key, Value});
	}
}

void FTestWorld::SendHeldAxes()
{
	if (!GEngine || !GEngine->GameViewport)
	{
		return;
	}
	for (const FHeldAxis& Axis : HeldAxes)
	{
		GEngine->GameViewport->InputAxis(nullptr, FInputDeviceId::CreateFromInternalId(0), Axis.Key, Axis.Value, static_cast<float>(FrameSeconds), 1, Axis.Key.IsGamepadKey());
	}
}

void FTestWorld::SetPaused(bool bPaused)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (APlayerController* Controller = GetPlayerController(0))
	{
		Controller->SetPause(bPaused);
		return;
	}
	// No player to be the pauser: the debug pause stops the game the same way.
	World->bDebugPauseExecution = bPaused;
}

// Only requests the travel. World and actor pointers taken earlier must not be used after the next
// Step; fetch them again.
void FTestWorld::Travel(const FString& Url)
{
	if (UWorld* World = GetWorld())
	{
		GEngine->SetClientTravel(World, *Url, TRAVEL_Absolute);
	}
}

// Without a player controller, as in a world made by WithoutPlayer(), the command is dropped
// silently.
void FTestWorld::ConsoleCommand(const FString& Command)
{
	if (APlayerController* Controller = GetPlayerController(0))
	{
		Controller->ConsoleCommand(Command, false);
	}
}

void FTestWorld::ShutdownEngine()
{
	// A reference to the shared pointer, so clearing it makes the next EnsureEngine create a new
	// loop and a second shutdown do nothing.
	FEngineLoop*& Loop = TestWorldPrivate::EngineLoop();
	if (Loop)
	{
		Loop->Exit();
		delete Loop;
		Loop = nullptr;
	}
}
