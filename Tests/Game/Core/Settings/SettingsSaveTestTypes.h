#pragma once

// Listeners, a watched save system and a log capture for the settings tests.

#include "CoreMinimal.h"
#include "HAL/Event.h"
#include "Misc/OutputDeviceRedirector.h"
#include "SaveGameSystem.h"
#include "UObject/Object.h"

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <thread>

#include "SettingsSaveTestTypes.generated.h"

// Every log line, from any thread, while it lives.
class FLogLines : public FOutputDevice
{
public:
	FLogLines() { GLog->AddOutputDevice(this); }
	~FLogLines() override { GLog->RemoveOutputDevice(this); }
	FLogLines(const FLogLines&) = delete;
	FLogLines& operator=(const FLogLines&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Lines.Add(V);
	}
	bool Contains(const FString& Text) const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Lines.ContainsByPredicate([&Text](const FString& Line) { return Line.Contains(Text, ESearchCase::CaseSensitive); });
	}
	// The lines holding every one of the texts.
	TArray<FString> LinesWith(std::initializer_list<FString> Texts) const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Lines.FilterByPredicate([&Texts](const FString& Line)
			{
				for (const FString& Text : Texts)
				{
					if (!Line.Contains(Text, ESearchCase::CaseSensitive))
					{
						return false;
					}
				}
				return true;
			});
	}
	FString Joined() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return FString::Join(Lines, TEXT("\n"));
	}

private:
	mutable std::mutex Mutex;
	TArray<FString> Lines;
};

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
