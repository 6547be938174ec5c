// The program saving on the development map is killed outright (SIGKILL) at random moments, many
// times over the same saved-data folder: whatever the moment, every slot and the index still load
// as a complete save, from the primary or the backup, and the next run goes on saving. Killed
// during its autosaves, again and again, it never loses the newest save and the rotation still
// comes back to five autosaves.

#include "SaveRunSupport.h"

#include "ScopedSavedDirOverride.h"
#include "Save/SaveIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <signal.h>
#include <thread>

TEST(SaveKill, EverySlotLoadsAfterKillsAtRandomMoments)
{
	constexpr int Runs = 25;
	SaveRun::FTempFolder Folder("Kill");
	FScopedSavedDirOverride Override(FString(Folder.GetPath().string().c_str()) + TEXT("/"));
	const std::vector<std::string> Args = {"-map=/Game/Maps/Dev/MAP_DevSave", "-seconds=1000000", "-saved=" + Folder.GetPath().string()};

	// Seeded, so a failing moment can be found again. Odd runs are killed at a moment anywhere in
	// start-up and saving; even runs wait for a write to begin (its temporary file shows) and kill
	// a few milliseconds into it.
	std::mt19937 Random(22);
	std::uniform_int_distribution<int> DelayMs(150, 1900);
	std::uniform_int_distribution<int> IntoWriteUs(0, 20000);
	int KillsLeavingTemporaries = 0;
	int MostSlots = 0;
	int ReadFromBackup = 0;
	const auto Start = std::chrono::steady_clock::now();
	for (int Run = 0; Run < Runs; ++Run)
	{
		const bool bIntoWrite = Run % 2 == 0;
		const int Delay = bIntoWrite ? IntoWriteUs(Random) : DelayMs(Random) * 1000;
		SCOPED_TRACE("run " + std::to_string(Run) + ", killed " + std::to_string(Delay) + " us " + (bIntoWrite ? "into a write" : "after start"));
		const std::filesystem::path LogFile = Folder.GetPath() / ("run" + std::to_string(Run) + ".log");
		const std::vector<std::string> Leftovers = SaveRun::ListTemporaries(Folder.GetPath());
		const pid_t Pid = SaveRun::StartProgram(Args, LogFile);
		ASSERT_GT(Pid, 0);
		if (bIntoWrite)
		{
			// A temporary that an earlier kill did not leave is this run's write under way.
			const auto GiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
			auto IsNew = [&Leftovers](const std::string& File) { return std::find(Leftovers.begin(), Leftovers.end(), File) == Leftovers.end(); };
			while (std::chrono::steady_clock::now() < GiveUp)
			{
				const std::vector<std::string> Now = SaveRun::ListTemporaries(Folder.GetPath());
				if (std::any_of(Now.begin(), Now.end(), IsNew))
				{
					break;
				}
				std::this_thread::sleep_for(std::chrono::microseconds(100));
			}
		}
		std::this_thread::sleep_for(std::chrono::microseconds(Delay));
		ASSERT_EQ(::kill(Pid, SIGKILL), 0);
		// Still running when killed, not ended on its own.
		ASSERT_EQ(SaveRun::WaitProgram(Pid), -1) << SaveRun::ReadTextFile(LogFile);

		KillsLeavingTemporaries += SaveRun::ListTemporaries(Folder.GetPath()).size() > Leftovers.size() ? 1 : 0;
		const SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
		ASSERT_EQ(Check.Problems, "") << SaveRun::ReadTextFile(LogFile);
		MostSlots = std::max(MostSlots, Check.Slots);
		ReadFromBackup += Check.SlotsFromBackup;
	}
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	EXPECT_GT(MostSlots, 0);

	// A run left to end on its own after all those kills saves, and the index it leaves counts on.
	// (On a busy machine every killed run may die before its index write, so only this run shows it.)
	std::string Log;
	ASSERT_EQ(SaveRun::RunProgram({Args[0], "-seconds=4", Args[2]}, Folder.GetPath() / "last.log", Log), 0) << Log;
	const SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
	EXPECT_EQ(Check.Problems, "") << Log;
	EXPECT_GT(GetSaveIndex()->GetAutosaveCounter(), 0) << Log;
	std::printf("%d kills in %.1f s; %d left a cut-off write behind; %d slot reads needed the backup; at most %d slots; %d autosaves counted\n",
		Runs, Seconds, KillsLeavingTemporaries, ReadFromBackup, MostSlots, GetSaveIndex()->GetAutosaveCounter());
	GetSaveIndex()->GetEntries().Empty();
}

// Each run saves a few times, then is killed somewhere in or just after its next autosave (its
// write, backup, index or clean-up). Whatever the interrupted runs leave, the newest autosave of
// before stays unless five newer ones are there, and a run that is not cut off rotates back to
// the five newest autosaves, with their backups and index entries.
TEST(SaveKill, KillsDuringAutosavesKeepTheNewestAndRotateBackToFive)
{
	constexpr int Runs = 20;
	SaveRun::FTempFolder Folder("KillRotation");
	FScopedSavedDirOverride Override(FString(Folder.GetPath().string().c_str()) + TEXT("/"));
	const std::string Saved = "-saved=" + Folder.GetPath().string();
	const std::string Map = "-map=/Game/Maps/Dev/MAP_DevSave";

	std::mt19937 Random(60);
	std::uniform_int_distribution<int> SavesFirst(1, 3);
	std::uniform_int_distribution<int> IntoWriteUs(0, 40000);
	int MostAutosaves = 0;
	for (int Run = 0; Run < Runs; ++Run)
	{
		const int Saves = SavesFirst(Random);
		const int Delay = IntoWriteUs(Random);
		SCOPED_TRACE("run " + std::to_string(Run) + ", killed " + std::to_string(Delay) + " us into the write after " + std::to_string(Saves) + " saves");
		const std::filesystem::path LogFile = Folder.GetPath() / ("rotation" + std::to_string(Run) + ".log");
		const std::vector<int> Before = SaveRun::ListAutosaveNumbers(Folder.GetPath(), false);
		const int Highest = Before.empty() ? 0 : Before.back();
		const pid_t Pid = SaveRun::StartProgram({Map, "-seconds=1000000", Saved}, LogFile);
		ASSERT_GT(Pid, 0);

		// Its first saves land past the highest slot there was; then its next write begins.
		const auto GiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
		auto HasSaved = [&]()
		{
			const std::vector<int> Now = SaveRun::ListAutosaveNumbers(Folder.GetPath(), false);
			return !Now.empty() && Now.back() >= Highest + Saves;
		};
		while (!HasSaved() && std::chrono::steady_clock::now() < GiveUp)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		const std::vector<std::string> Leftovers = SaveRun::ListTemporaries(Folder.GetPath());
		auto IsNew = [&Leftovers](const std::string& File) { return std::find(Leftovers.begin(), Leftovers.end(), File) == Leftovers.end(); };
		while (std::chrono::steady_clock::now() < GiveUp)
		{
			const std::vector<std::string> Now = SaveRun::ListTemporaries(Folder.GetPath());
			if (std::any_of(Now.begin(), Now.end(), IsNew))
			{
				break;
			}
			std::this_thread::sleep_for(std::chrono::microseconds(100));
		}
		std::this_thread::sleep_for(std::chrono::microseconds(Delay));
		ASSERT_EQ(::kill(Pid, SIGKILL), 0);
		ASSERT_EQ(SaveRun::WaitProgram(Pid), -1) << SaveRun::ReadTextFile(LogFile);

		const SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
		ASSERT_EQ(Check.Problems, "") << SaveRun::ReadTextFile(LogFile);
		const std::vector<int> After = SaveRun::ListAutosaveNumbers(Folder.GetPath(), false);
		ASSERT_FALSE(After.empty()) << SaveRun::ReadTextFile(LogFile);
		EXPECT_GE(After.back(), Highest + Saves) << SaveRun::ReadTextFile(LogFile);
		MostAutosaves = std::max(MostAutosaves, int(After.size()));
		// Every slot loads (checked above), so the newest autosave of before was the newest good
		// save: only five newer ones may rotate it out.
		if (Highest > 0)
		{
			const bool bStays = std::find(After.begin(), After.end(), Highest) != After.end();
			const auto Newer = std::count_if(After.begin(), After.end(), [Highest](int Number) { return Number > Highest; });
			EXPECT_TRUE(bStays || Newer >= 5) << "Autosave" << Highest << " is gone with " << Newer << " newer autosaves";
		}
	}

	std::string Log;
	ASSERT_EQ(SaveRun::RunProgram({Map, "-seconds=4", Saved}, Folder.GetPath() / "last.log", Log), 0) << Log;
	const SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
	EXPECT_EQ(Check.Problems, "");
	const std::vector<int> Autosaves = SaveRun::ListAutosaveNumbers(Folder.GetPath(), false);
	EXPECT_EQ(Autosaves.size(), 5u) << "at most " << MostAutosaves << " autosaves after a kill\n" << Log;
	EXPECT_EQ(SaveRun::ListAutosaveNumbers(Folder.GetPath(), true), Autosaves);
	for (const int Number : Autosaves)
	{
		const FString Slot = FString::Printf(TEXT("Autosave%d"), Number);
		EXPECT_TRUE(GetSaveIndex()->GetEntries().ContainsByPredicate([&Slot](const FSaveFileDescriptor& Entry) { return Entry.File == Slot; })) << Number;
	}
	std::printf("%d kills during autosaves; at most %d autosaves after one\n", Runs, MostAutosaves);
	GetSaveIndex()->GetEntries().Empty();
}
