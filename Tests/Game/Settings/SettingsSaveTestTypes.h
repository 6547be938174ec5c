#pragma once

// Listeners and a watched save system for the settings save games.

#include "CoreMinimal.h"
#include "HAL/Event.h"
#include "SaveGameSystem.h"
#include "UObject/Object.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "SettingsSaveTestTypes.generated.h"

// Counts the finished events it hears, and on which thread the last one came.
UCLASS()
class USettingsSaveListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnFinished()
	{
		++Count;
		LastThread = std::this_thread::get_id();
	}

	int32 Count = 0;
	std::thread::id LastThread;
};

// The desktop save system, watched: it notes each call in order with its thread, and can hold
// writes at their start until the test lets them go. Installed for the length of its scope.
class FWatchedSaveSystem : public ISaveGameSystem
{
public:
	FWatchedSaveSystem();
	~FWatchedSaveSystem() override;

	bool PlatformHasNativeUI() override { return false; }
	bool DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex) override;
	bool SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data) override;
	bool LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data) override;
	bool DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex) override;

	// Writes wait at their start from now until Release.
	void Hold();
	void Release();
	// Waits until a write has reached the save system; false after 10 s.
	bool WaitForWriteStarted();

	TArray<FString> GetCalls() const;
	std::thread::id GetLastWriteThread() const;

private:
	void Note(const FString& Call);

	mutable std::mutex Mutex;
	TArray<FString> Calls;
	std::thread::id LastWriteThread;
	FEvent Gate{true};
	FEvent WriteStarted{false};
};
