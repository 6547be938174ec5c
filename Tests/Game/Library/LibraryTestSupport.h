#pragma once

// Helpers of the library tests: a world with the game's framework classes and a game instance
// swapped in for one test.

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "TestWorld.h"

// Puts a game instance of Class into the world for the scope (its Init runs), then restores the
// engine's own.
class FScopedGameInstance
{
public:
	FScopedGameInstance(UWorld* InWorld, UClass* Class)
		: World(InWorld)
		, Previous(InWorld ? InWorld->GetGameInstance() : nullptr)
	{
		Instance = NewObject<UGameInstance>(GetTransientPackage(), Class);
		Instance->AddToRoot();
		Instance->Init();
		if (World)
		{
			World->SetGameInstance(Instance);
		}
	}

	~FScopedGameInstance()
	{
		if (World)
		{
			World->SetGameInstance(Previous);
		}
		Instance->Shutdown();
		Instance->RemoveFromRoot();
	}

	FScopedGameInstance(const FScopedGameInstance&) = delete;
	FScopedGameInstance& operator=(const FScopedGameInstance&) = delete;

	template<class T>
	T* Get() const { return Cast<T>(Instance); }

private:
	UWorld* World = nullptr;
	UGameInstance* Previous = nullptr;
	UGameInstance* Instance = nullptr;
};

FTestWorldOptions GameClassesWorld();
