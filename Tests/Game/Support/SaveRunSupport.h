#pragma once

// The program run as a child process on the save development map, and the checks a saved-data
// folder must pass after it: every slot and the index load as a complete save, read by the game's
// own reading code with the saved-data folder pointed at the run's folder.

#include "CoreMinimal.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace SaveRun
{
// A temporary saved-data folder, removed at the end of the test.
class FTempFolder
{
public:
	explicit FTempFolder(const char* Tag);
	~FTempFolder();
	FTempFolder(const FTempFolder&) = delete;
	FTempFolder& operator=(const FTempFolder&) = delete;

	const std::filesystem::path& GetPath() const { return Path; }

private:
	std::filesystem::path Path;
};

// Starts the program with Args, its output (stdout and stderr) into LogFile; -1 when it could
// not start.
pid_t StartProgram(const std::vector<std::string>& Args, const std::filesystem::path& LogFile);
// Waits for Pid; its exit code, or -1 when a signal ended it.
int WaitProgram(pid_t Pid);
// Runs the program to its end; its exit code, with the output in OutLog.
int RunProgram(const std::vector<std::string>& Args, const std::filesystem::path& LogFile, std::string& OutLog);

std::string ReadTextFile(const std::filesystem::path& File);
int CountOccurrences(const std::string& Text, const std::string& Part);

// The slot names (without ".sav") of the files in SavedFolder/SaveGames/ (Backup/ when bBackup),
// the index and the user-settings slot excepted; leftover temporaries are not slots.
std::vector<std::string> ListSlotFiles(const std::filesystem::path& SavedFolder, bool bBackup);
// The numbers of the slot files named "Autosave" and a number (in Backup/ when bBackup), lowest
// first.
std::vector<int> ListAutosaveNumbers(const std::filesystem::path& SavedFolder, bool bBackup);
// The temporary files of slot writes in the folder (in Backup/ too): writes under way or cut off.
std::vector<std::string> ListTemporaries(const std::filesystem::path& SavedFolder);

// What a check of a saved-data folder found.
struct FFolderCheck
{
	// Problems, one a line; empty when the folder passes.
	std::string Problems;
	int32 IndexEntries = 0;
	int32 Slots = 0;
	// Slots read from their backup because the primary was missing or refused.
	int32 SlotsFromBackup = 0;
};

// Checks the saved-data folder SavedFolder in this process (the caller has pointed the engine's
// saved-data folder at it): each file on its own, primary or backup, is a complete slot or index;
// the index loads (from either copy) whenever one of its files exists; every indexed slot and every
// slot on disk loads through the save manager's reading path.
FFolderCheck CheckSavedFolder(const std::filesystem::path& SavedFolder);
}
