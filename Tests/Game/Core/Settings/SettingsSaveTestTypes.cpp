/*
 * Forwards saves, loads, deletes and existence checks to the desktop save system, logging saves
 * and loads and passing writes through a gate. A test calls Hold before starting a save, then
 * WaitForWriteStarted, and finally Release. The mutex guards the log and thread id, which writing
 * and test threads share.
 */
#include "SettingsSaveTestTypes.h"

#include "PlatformFeatures.h"

FWatchedSaveSystem::FWatchedSaveSystem()
{
	// The gate starts open, so writes pass unless Hold is called.
	Gate.Trigger();
	IPlatformFeaturesModule::SetSaveGameSystemOverride(this);
}

FWatchedSaveSystem::~FWatchedSaveSystem()
{
	IPlatformFeaturesModule::SetSaveGameSystemOverride(nullptr);
}

bool FWatchedSaveSystem::DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex)
{
	return FGenericSaveGameSystem::Get().DoesSaveGameExist(Name, UserIndex);
}

bool FWatchedSaveSystem::SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data)
{
	Note(TEXT("save-begin"));
	{
		// This lock ends before the gate wait; otherwise GetCalls would block while a write is
		// held.
		std::lock_guard<std::mutex> Lock(Mutex);
		LastWriteThread = std::this_thread::get_id();
	}
	WriteStarted.Trigger();
	Gate.Wait();
	const bool bWritten = FGenericSaveGameSystem::Get().SaveGame(bAttemptToUseUI, Name, UserIndex, Data);
	// Noted even after a failed write, so save-end means finished, not stored.
	Note(TEXT("save-end"));
	return bWritten;
}

bool FWatchedSaveSystem::LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data)
{
	Note(TEXT("load"));
	return FGenericSaveGameSystem::Get().LoadGame(bAttemptToUseUI, Name, UserIndex, Data);
}

bool FWatchedSaveSystem::DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex)
{
	return FGenericSaveGameSystem::Get().DeleteGame(bAttemptToUseUI, Name, UserIndex);
}

void FWatchedSaveSystem::Hold()
{
	// A write already past the gate is not stopped.
	Gate.Reset();
}

void FWatchedSaveSystem::Release()
{
	Gate.Trigger();
}

bool FWatchedSaveSystem::WaitForWriteStarted()
{
	return WriteStarted.Wait(10000);
}

TArray<FString> FWatchedSaveSystem::GetCalls() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return Calls;
}

std::thread::id FWatchedSaveSystem::GetLastWriteThread() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return LastWriteThread;
}

void FWatchedSaveSystem::Note(const FString& Call)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Calls.Add(Call);
}
