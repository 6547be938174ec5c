#pragma once

// A player on a floor in a world of the game's game instance, with a saved-data folder of its
// own, for the replay and performance-test suites.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyPlayerController.h"
#include "Debug/GameReplaySystem.h"
#include "Misc/Paths.h"
#include "Player/FPPCharacter.h"
#include "PlayerTestGameMode.h"
#include "ReplayTestTypes.h"
#include "ScopedSavedDirOverride.h"
#include "TestWorld.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// A temporary folder, removed at the end of its scope.
class FReplayTempFolder
{
public:
	explicit FReplayTempFolder(const char* Prefix)
		: Path(std::filesystem::temp_directory_path() / (std::string(Prefix) + std::to_string(::getpid()) + "_" + std::to_string(++Counter)))
	{
		std::filesystem::create_directories(Path);
	}
	~FReplayTempFolder()
	{
		std::error_code Error;
		std::filesystem::remove_all(Path, Error);
	}
	FString Dir() const { return FString(Path.string().c_str()) + TEXT("/"); }

	std::filesystem::path Path;

private:
	static inline int32 Counter = 0;
};

// The project folder moved for a scope (the content folder with it); the old one comes back.
class FScopedProjectDir
{
public:
	explicit FScopedProjectDir(const FString& Dir)
		: Previous(FPaths::ProjectDir())
	{
		FPaths::SetProjectDir(Dir);
	}
	~FScopedProjectDir() { FPaths::SetProjectDir(Previous); }

private:
	FString Previous;
};

class FReplayScene
{
public:
	FReplayScene()
		: Saved("ReplaySaved_")
		, SavedOverride(Saved.Dir())
		, World(MakeOptions())
	{
		if (!World.IsValid())
		{
			return;
		}
		World.Spawn<AReplayTestFloor>(AReplayTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		Controller = Cast<AMyPlayerController>(World.GetPlayerController());
		Player = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
		GameInstance = Cast<UMyGameInstance>(World.GetGameInstance());
		if (Player)
		{
			Player->SetActorLocation(FVector(0.0, 0.0, 100.0));
			Controller->SetControlRotation(FRotator::ZeroRotator);
		}
	}

	UGameReplaySystem* Replay() const { return GameInstance ? GameInstance->ReplaySystem.Get() : nullptr; }
	bool IsValid() const { return Player && Replay(); }

	FReplayTempFolder Saved;
	FScopedSavedDirOverride SavedOverride;
	FTestWorld World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UMyGameInstance* GameInstance = nullptr;

private:
	static FTestWorldOptions MakeOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		return Options;
	}
};
