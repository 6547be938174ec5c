#include "SaveGameSystem.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cerrno>
#include <csignal>
#include <string_view>

#include <unistd.h>

DEFINE_LOG_CATEGORY(LogSaveGame);

namespace SaveGameSystemPrivate
{
// Why a slot name cannot be used, or null when it can: it must stay inside the SaveGames folder.
// An empty name, alone or after a folder ("Backup/"), is a slot too: it is the file ".sav", as on
// the desktop platform, and the between-levels save uses it.
const TCHAR* WhyNameIsRefused(const FString& Name)
{
	if (!Name.IsEmpty() && Name[0] == TEXT('/'))
	{
		return TEXT("it is an absolute path");
	}
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		const TCHAR Char = Name[Index];
		if (Char == TEXT(':'))
		{
			return TEXT("it holds a drive letter or a colon");
		}
		if (static_cast<uint8>(Char) < 0x20)
		{
			return TEXT("it holds a control character");
		}
	}
	if (Name.Contains(TEXT("//")))
	{
		return TEXT("it has an empty folder name");
	}
	TArray<FString> Parts;
	Name.ParseIntoArray(Parts, TEXT("/"), true);
	for (const FString& Part : Parts)
	{
		if (Part == TEXT(".."))
		{
			return TEXT("it climbs out of the folder with \"..\"");
		}
	}
	return nullptr;
}

// The process id in a temporary's name when it is one: "<Slot>.sav.tmp<pid>-<n>", optionally
// followed by ".tmp-" and the six characters FFileHelper's own temporary adds.
bool ParseTemporaryName(const FString& Filename, int32& OutProcessId)
{
	std::string_view Name(*Filename);
	const std::string_view Marker(".sav.tmp");
	const SIZE_T At = Name.rfind(Marker);
	if (At == std::string_view::npos)
	{
		return false;
	}
	std::string_view Rest = Name.substr(At + Marker.size());
	auto TakeDigits = [&Rest]()
	{
		SIZE_T Count = 0;
		while (Count < Rest.size() && Rest[Count] >= '0' && Rest[Count] <= '9')
		{
			++Count;
		}
		const std::string_view Digits = Rest.substr(0, Count);
		Rest.remove_prefix(Count);
		return Digits;
	};
	const std::string_view Pid = TakeDigits();
	if (Pid.empty() || Pid.size() > 9 || Rest.empty() || Rest[0] != '-')
	{
		return false;
	}
	Rest.remove_prefix(1);
	if (TakeDigits().empty())
	{
		return false;
	}
	const std::string_view InnerMarker(".tmp-");
	if (!Rest.empty() && !(Rest.size() == InnerMarker.size() + 6 && Rest.substr(0, InnerMarker.size()) == InnerMarker))
	{
		return false;
	}
	OutProcessId = 0;
	for (const char Digit : Pid)
	{
		OutProcessId = OutProcessId * 10 + (Digit - '0');
	}
	return true;
}

bool IsProcessRunning(int32 ProcessId)
{
	// Signal 0 only asks; EPERM means it runs under another user.
	return ProcessId > 0 && (kill(pid_t(ProcessId), 0) == 0 || errno == EPERM);
}
}

FGenericSaveGameSystem& FGenericSaveGameSystem::Get()
{
	static FGenericSaveGameSystem System;
	return System;
}

FString FGenericSaveGameSystem::GetSaveGamesDir()
{
	return FPaths::ProjectSavedDir() + TEXT("SaveGames/");
}

int32 FGenericSaveGameSystem::RemoveStaleTemporaries()
{
	const FString Folder = GetSaveGamesDir();
	IFileManager& FileManager = IFileManager::Get();
	if (!FileManager.DirectoryExists(*Folder))
	{
		return 0;
	}
	TArray<FString> Files;
	FileManager.FindFilesRecursive(Files, *Folder, TEXT("*"), true, false);
	const int32 OwnProcessId = int32(getpid());
	int32 NumRemoved = 0;
	for (const FString& File : Files)
	{
		int32 ProcessId = 0;
		if (!SaveGameSystemPrivate::ParseTemporaryName(FPaths::GetCleanFilename(File), ProcessId))
		{
			continue;
		}
		if (ProcessId != OwnProcessId && SaveGameSystemPrivate::IsProcessRunning(ProcessId))
		{
			continue;
		}
		if (FileManager.Delete(*File, false, true, true))
		{
			UE_LOG(LogSaveGame, Log, TEXT("Removed %s, left by a slot write that did not finish"), *File);
			++NumRemoved;
		}
	}
	return NumRemoved;
}

bool FGenericSaveGameSystem::IsValidSlotName(const FString& Name)
{
	FString SlotName = Name;
	SlotName.ReplaceInline(TEXT("\\"), TEXT("/"));
	return SaveGameSystemPrivate::WhyNameIsRefused(SlotName) == nullptr;
}

bool FGenericSaveGameSystem::GetSaveGamePath(const TCHAR* Name, FString& OutPath) const
{
	FString SlotName(Name ? Name : TEXT(""));
	SlotName.ReplaceInline(TEXT("\\"), TEXT("/"));
	if (const TCHAR* Reason = SaveGameSystemPrivate::WhyNameIsRefused(SlotName))
	{
		UE_LOG(LogSaveGame, Warning, TEXT("Save slot name '%s' refused: %s"), Name ? Name : TEXT(""), Reason);
		return false;
	}
	OutPath = GetSaveGamesDir() + SlotName + TEXT(".sav");
	return true;
}

bool FGenericSaveGameSystem::ConsumeInjectedFailure(std::atomic<int32>& Counter)
{
	int32 Left = Counter.load();
	while (Left > 0)
	{
		if (Counter.compare_exchange_weak(Left, Left - 1))
		{
			return true;
		}
	}
	return false;
}

void FGenericSaveGameSystem::ClearInjectedFailures()
{
	WriteFailuresToInject.store(0);
	ReadFailuresToInject.store(0);
}

bool FGenericSaveGameSystem::DoesSaveGameExist(const TCHAR* Name, const int32 /*UserIndex*/)
{
	FString Path;
	return GetSaveGamePath(Name, Path) && IFileManager::Get().FileExists(*Path);
}

// Writes the bytes beside the slot first and renames them over it, so the slot always holds
// either its old or its new contents. One user on desktop: the user index names no folder.
bool FGenericSaveGameSystem::SaveGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/, const TArray<uint8>& Data)
{
	FString Path;
	if (!GetSaveGamePath(Name, Path))
	{
		return false;
	}
	IFileManager& FileManager = IFileManager::Get();
	// Nothing can be renamed over a folder: say so rather than leave a temporary behind.
	if (FileManager.DirectoryExists(*Path))
	{
		UE_LOG(LogSaveGame, Warning, TEXT("Writing save slot '%s' failed: %s is a folder, not a file"), Name, *Path);
		return false;
	}
	// Unique per process and call: writes to one slot may run on several threads.
	const FString TempPath = FString::Printf(TEXT("%s.tmp%d-%u"), *Path, int32(getpid()), TempFileCounter.fetch_add(1) + 1);

	if (ConsumeInjectedFailure(WriteFailuresToInject))
	{
		// Part of the data reaches the temporary file, then the write breaks off.
		FFileHelper::SaveArrayToFile(TArrayView<const uint8>(Data.GetData(), Data.Num() / 2), *TempPath, nullptr, FILEWRITE_Silent);
		FileManager.Delete(*TempPath, false, true, true);
		UE_LOG(LogSaveGame, Warning, TEXT("Writing save slot '%s' failed (injected failure); the slot is unchanged"), Name);
		return false;
	}

	if (!FFileHelper::SaveArrayToFile(Data, *TempPath))
	{
		FileManager.Delete(*TempPath, false, true, true);
		UE_LOG(LogSaveGame, Warning, TEXT("Writing save slot '%s' failed: cannot write %s"), Name, *TempPath);
		return false;
	}
	if (!FileManager.Move(*Path, *TempPath, true))
	{
		FileManager.Delete(*TempPath, false, true, true);
		UE_LOG(LogSaveGame, Warning, TEXT("Writing save slot '%s' failed: cannot replace %s"), Name, *Path);
		return false;
	}
	return true;
}

bool FGenericSaveGameSystem::LoadGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/, TArray<uint8>& Data)
{
	FString Path;
	if (!GetSaveGamePath(Name, Path))
	{
		return false;
	}
	if (ConsumeInjectedFailure(ReadFailuresToInject))
	{
		UE_LOG(LogSaveGame, Warning, TEXT("Reading save slot '%s' failed (injected failure)"), Name);
		return false;
	}
	if (!IFileManager::Get().FileExists(*Path))
	{
		return false;
	}
	if (!FFileHelper::LoadFileToArray(Data, *Path, FILEREAD_Silent))
	{
		UE_LOG(LogSaveGame, Warning, TEXT("Reading save slot '%s' failed: cannot read %s"), Name, *Path);
		return false;
	}
	return true;
}

bool FGenericSaveGameSystem::DeleteGame(bool /*bAttemptToUseUI*/, const TCHAR* Name, const int32 /*UserIndex*/)
{
	FString Path;
	if (!GetSaveGamePath(Name, Path))
	{
		return false;
	}
	return IFileManager::Get().Delete(*Path, true, false, true);
}

bool FGenericSaveGameSystem::GetSaveGameNames(TArray<FString>& OutNames, const int32 /*UserIndex*/)
{
	const FString Folder = GetSaveGamesDir();
	IFileManager& FileManager = IFileManager::Get();
	if (!FileManager.DirectoryExists(*Folder))
	{
		return true;
	}
	TArray<FString> Files;
	FileManager.FindFilesRecursive(Files, *Folder, TEXT("*"), true, false);
	// The listing names files below the folder as the file manager writes the folder.
	FString Root = Folder;
	FPaths::NormalizeDirectoryName(Root);
	Root += TEXT("/");
	const FString Extension(TEXT(".sav"));
	for (const FString& File : Files)
	{
		if (!File.StartsWith(Root, ESearchCase::CaseSensitive) || !File.EndsWith(Extension, ESearchCase::CaseSensitive))
		{
			continue;
		}
		FString Name = File.Mid(Root.Len(), File.Len() - Root.Len() - Extension.Len());
		if (SaveGameSystemPrivate::WhyNameIsRefused(Name) == nullptr)
		{
			OutNames.Add(MoveTemp(Name));
		}
	}
	return true;
}
