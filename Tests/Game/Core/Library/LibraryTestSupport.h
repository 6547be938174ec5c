#pragma once

// Helpers of the library tests: a world with the game's framework classes and a game instance
// swapped in for one test.

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Misc/OutputDeviceRedirector.h"
#include "TestWorld.h"

#include <mutex>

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

// The warnings and errors logged, from any thread, while it lives.
class FScopedWarningCapture : public FOutputDevice
{
public:
	FScopedWarningCapture() { GLog->AddOutputDevice(this); }
	~FScopedWarningCapture() override { GLog->RemoveOutputDevice(this); }
	FScopedWarningCapture(const FScopedWarningCapture&) = delete;
	FScopedWarningCapture& operator=(const FScopedWarningCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		if ((Verbosity & ELogVerbosity::VerbosityMask) <= ELogVerbosity::Warning)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Lines.Add(Category.ToString() + TEXT(": ") + V);
		}
	}

	// Every captured line, one a line, for a failure message.
	FString Joined() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return FString::Join(Lines, TEXT("\n"));
	}
	bool IsEmpty() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Lines.IsEmpty();
	}

private:
	mutable std::mutex Mutex;
	TArray<FString> Lines;
};

FTestWorldOptions GameClassesWorld();
