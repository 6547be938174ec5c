/*
 * Runs the program at CS_PROGRAM_PATH as a child process and examines the save folder it leaves.
 * RunProgram chains starting, waiting and reading the log; the listing functions go by file names,
 * while CheckSavedFolder reads contents through the project's save code. That code takes slot
 * names and no folder, so the folder passed in must be the one it resolves them to. Failed starts
 * and waits come back as -1 and folder problems as text, leaving the verdict to the caller.
 */
#include "SaveRunSupport.h"

#include "SaveGameSystem.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveFileDescriptor.h"
#include "Save/SaveIndex.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace SaveRun
{
FTempFolder::FTempFolder(const char* Tag)
{
	static std::atomic<int> Counter{0};
	// The process id separates test processes running side by side, the counter the folders within
	// one process.
	Path = std::filesystem::temp_directory_path()
		/ (std::string("CsSaveRun_") + Tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(Counter++));
	// A process id can be reused, so a leftover folder of the same name is cleared first.
	std::filesystem::remove_all(Path);
	std::filesystem::create_directories(Path);
}

FTempFolder::~FTempFolder()
{
	std::error_code Error;
	// The overload with an error code keeps a failed removal from throwing out of the destructor.
	std::filesystem::remove_all(Path, Error);
}

pid_t StartProgram(const std::vector<std::string>& Args, const std::filesystem::path& LogFile)
{
	std::vector<std::string> Words;
	Words.push_back(CS_PROGRAM_PATH);
	Words.insert(Words.end(), Args.begin(), Args.end());
	std::vector<char*> Argv;
	for (std::string& Word : Words)
	{
		// These pointers refer into Words, which must not change from here until the spawn.
		Argv.push_back(Word.data());
	}
	Argv.push_back(nullptr);

	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, LogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	// After stdout is opened, so that stderr shares its file and write position and neither
	// overwrites the other.
	posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
	pid_t Pid = -1;
	const int Error = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
	posix_spawn_file_actions_destroy(&Actions);
	// posix_spawn returns its error number directly, and the pid counts only when that is zero.
	return Error == 0 ? Pid : -1;
}

int WaitProgram(pid_t Pid)
{
	int Status = 0;
	while (waitpid(Pid, &Status, 0) < 0)
	{
		// A signal can interrupt the wait while the child still runs; only other errors end it.
		if (errno != EINTR)
		{
			return -1;
		}
	}
	// A child killed by a signal has no exit code and gives -1, like a failed wait.
	return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

int RunProgram(const std::vector<std::string>& Args, const std::filesystem::path& LogFile, std::string& OutLog)
{
	const pid_t Pid = StartProgram(Args, LogFile);
	// A failed start must not reach the wait, because waitpid takes -1 as "any child".
	const int ExitCode = Pid > 0 ? WaitProgram(Pid) : -1;
	OutLog = ReadTextFile(LogFile);
	return ExitCode;
}

std::string ReadTextFile(const std::filesystem::path& File)
{
	std::ifstream Stream(File, std::ios::binary);
	std::ostringstream Text;
	Text << Stream.rdbuf();
	return Text.str();
}

int CountOccurrences(const std::string& Text, const std::string& Part)
{
	int Count = 0;
	// Continues behind each match, so overlapping ones count once: "aa" occurs twice in "aaaa".
	for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size()))
	{
		++Count;
	}
	return Count;
}

std::vector<std::string> ListSlotFiles(const std::filesystem::path& SavedFolder, bool bBackup)
{
	std::vector<std::string> Names;
	const std::filesystem::path Folder = SavedFolder / "SaveGames" / (bBackup ? "Backup" : "");
	std::error_code Error;
	// With the error code a missing folder gives an empty list instead of an exception.
	for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder, Error))
	{
		// The user settings keep a slot of their own beside the saves; it is not a save.
		if (Entry.is_regular_file() && Entry.path().extension() == ".sav" && Entry.path().stem() != "SaveIndex"
			&& Entry.path().stem() != "GameUserSettings")
		{
			Names.push_back(Entry.path().stem().string());
		}
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}

std::vector<int> ListAutosaveNumbers(const std::filesystem::path& SavedFolder, bool bBackup)
{
	const std::string Prefix = "Autosave";
	std::vector<int> Numbers;
	for (const std::string& Name : ListSlotFiles(SavedFolder, bBackup))
	{
		// At most nine digits, so the number fits an int: "Autosave12" gives 12, while "Autosave"
		// alone and "AutosaveX" are skipped.
		const bool bNumbered = Name.size() > Prefix.size() && Name.size() <= Prefix.size() + 9 && Name.compare(0, Prefix.size(), Prefix) == 0
			&& std::all_of(Name.begin() + Prefix.size(), Name.end(), [](char C) { return C >= '0' && C <= '9'; });
		if (bNumbered)
		{
			Numbers.push_back(std::stoi(Name.substr(Prefix.size())));
		}
	}
	// The names came sorted as text, which puts Autosave10 before Autosave2.
	std::sort(Numbers.begin(), Numbers.end());
	return Numbers;
}

std::vector<std::string> ListTemporaries(const std::filesystem::path& SavedFolder)
{
	std::vector<std::string> Files;
	std::error_code Error;
	for (const std::filesystem::directory_entry& Entry : std::filesystem::recursive_directory_iterator(SavedFolder / "SaveGames", Error))
	{
		// Searches within the name, so a temporary with more characters after ".sav.tmp" is found
		// too.
		if (Entry.is_regular_file(Error) && Entry.path().filename().string().find(".sav.tmp") != std::string::npos)
		{
			Files.push_back(Entry.path().string());
		}
	}
	return Files;
}

FFolderCheck CheckSavedFolder(const std::filesystem::path& SavedFolder)
{
	FFolderCheck Check;
	std::ostringstream Problems;
	ISaveGameSystem& SaveSystem = FGenericSaveGameSystem::Get();
	FSaveIndex* Index = GetSaveIndex();

	// Each copy of the index on its own: a file that exists is a whole index.
	bool bAnyIndexFile = false;
	for (const TCHAR* IndexSlot : {FSaveIndex::IndexSlotName, FSaveIndex::BackupIndexSlotName})
	{
		TArray<uint8> Bytes;
		if (!SaveSystem.DoesSaveGameExist(IndexSlot, 0))
		{
			continue;
		}
		bAnyIndexFile = true;
		TArray<FSaveFileDescriptor> Entries;
		int32 Counter = 0;
		FString Reason;
		// When the load itself fails, parsing is skipped and the reported reason stays empty.
		if (!SaveSystem.LoadGame(false, IndexSlot, 0, Bytes) || !Index->ParseBytes(Bytes, Entries, Counter, Reason))
		{
			Problems << "index copy '" << TCHAR_TO_UTF8(IndexSlot) << "' refused: " << TCHAR_TO_UTF8(*Reason) << "\n";
		}
	}
	const bool bIndexLoaded = Index->Load();
	// A folder without an index file is no problem in itself.
	if (bAnyIndexFile && !bIndexLoaded)
	{
		Problems << "the index loads from neither copy\n";
	}

	// Each slot file on its own, primary or backup, is a complete save.
	std::set<std::string> SlotNames;
	std::set<std::string> GoodPrimaries;
	for (const bool bBackup : {false, true})
	{
		for (const std::string& Name : ListSlotFiles(SavedFolder, bBackup))
		{
			SlotNames.insert(Name);
			const FString Slot = bBackup ? FString(TEXT("Backup/")) + UTF8_TO_TCHAR(Name.c_str()) : FString(UTF8_TO_TCHAR(Name.c_str()));
			TArray<uint8> Bytes;
			FString Reason;
			if (!FSaveFileAccess::ReadSlot(Slot, Bytes, Reason))
			{
				Problems << "slot file '" << TCHAR_TO_UTF8(*Slot) << "' refused: " << TCHAR_TO_UTF8(*Reason) << "\n";
			}
			else if (!bBackup)
			{
				// Remembered so that the last loop can tell which slots had to come from their
				// backup.
				GoodPrimaries.insert(Name);
			}
		}
	}

	// Every indexed slot and every slot on disk loads through the manager's reading path.
	for (const FSaveFileDescriptor& Entry : Index->GetEntries())
	{
		// The set merges names found on disk and in the index, so an indexed slot without a file
		// is still tried and reported.
		SlotNames.insert(TCHAR_TO_UTF8(*Entry.File));
	}
	Check.IndexEntries = Index->GetEntries().Num();
	FSaveFileAccess Access(nullptr);
	for (const std::string& Name : SlotNames)
	{
		const FString Slot = UTF8_TO_TCHAR(Name.c_str());
		TArray<uint8> Bytes;
		bool bCancelled = false;
		if (Access.ReadSaveFile(Slot, Bytes, bCancelled).IsEmpty() || Bytes.Num() == 0)
		{
			Problems << "slot '" << Name << "' loads from neither copy\n";
			continue;
		}
		++Check.Slots;
		// The slot has loaded by now; if its primary was missing or refused, it counts as served
		// by the backup.
		Check.SlotsFromBackup += GoodPrimaries.count(Name) == 0 ? 1 : 0;
	}
	Check.Problems = Problems.str();
	return Check;
}
}
