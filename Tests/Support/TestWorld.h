// A game world for tests: boots the engine once per test program, builds a map (or an empty one
// with a chosen game mode), steps fixed frames through the engine loop and injects input.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "InputCoreTypes.h"

class UGameInstance;
class APlayerController;
class AGameModeBase;

struct FTestWorldOptions
{
	// "/Game/..." or "/Test/..." map path; empty builds a map with only a world settings actor.
	FString MapPath;
	// Game mode of an empty map (and the "?game=" override of a loaded one); null means AGameModeBase.
	UClass* GameModeClass = nullptr;
	// Extra URL options, e.g. "?BugLoc=1,2,3".
	FString UrlOptions;
	double FrameSeconds = 1.0 / 60.0;
	bool bBeginPlay = true;
	bool bCreatePlayer = true;

	// A world with nothing but what the test places (and the map's own actors): no player logs in.
	static FTestWorldOptions WithoutPlayer(const FString& InMapPath = FString())
	{
		FTestWorldOptions Options;
		Options.MapPath = InMapPath;
		Options.bCreatePlayer = false;
		return Options;
	}
};

class FTestWorld
{
public:
	// Boots the engine (once per process) and a game world.
	explicit FTestWorld(const FTestWorldOptions& Options = {});
	// Tears down the world and collects garbage.
	~FTestWorld();

	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	UWorld* GetWorld() const;
	UGameInstance* GetGameInstance() const;
	APlayerController* GetPlayerController(int32 Index = 0) const;

	// True when the world was built (a missing map leaves it false; see GetError()).
	bool IsValid() const { return GetWorld() != nullptr; }
	const FString& GetError() const { return Error; }

	template<class T>
	T* Spawn(UClass* Class = T::StaticClass(), const FTransform& Transform = FTransform::Identity,
		const FActorSpawnParameters& Params = FActorSpawnParameters())
	{
		UWorld* World = GetWorld();
		return World ? Cast<T>(World->SpawnActor(Class, &Transform, Params)) : nullptr;
	}

	// Whole frames of FrameSeconds through the engine loop.
	void Step(int32 Frames = 1);
	// As many frames as that takes (at least one for a positive time).
	void AdvanceSeconds(double Seconds);

	// Key events go through the game viewport client, as a real key would.
	void PressKey(const FKey& Key);
	void ReleaseKey(const FKey& Key);
	void TapKey(const FKey& Key);
	// Analog value held (sent every frame) until changed; 0 stops it.
	void SetAxis(const FKey& Key, float Value);
	// The cursor moves to Position (viewport pixels) through the game viewport client.
	void MoveMouse(const FVector2D& Position);
	// A press and release of a mouse button at the cursor (no frame in between).
	void ClickMouse(const FKey& Button = EKeys::LeftMouseButton);

	void SetPaused(bool bPaused);

	// OpenLevel-style travel, completed within the next Step.
	void Travel(const FString& Url);

	// Frames stepped by this test world.
	int32 GetFrameCount() const { return FrameCount; }
	double GetFrameSeconds() const { return FrameSeconds; }

	// Runs a console line as the first player would type it.
	void ConsoleCommand(const FString& Command);

	// Shuts the shared engine down (no test world may be alive); the next test world boots it
	// again. For tests that run an engine loop of their own.
	static void ShutdownEngine();

private:
	void SendHeldAxes();

	double FrameSeconds = 1.0 / 60.0;
	int32 FrameCount = 0;
	FString Error;
	struct FHeldAxis
	{
		FKey Key;
		float Value = 0.f;
	};
	TArray<FHeldAxis> HeldAxes;
};
