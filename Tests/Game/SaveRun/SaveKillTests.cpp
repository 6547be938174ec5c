// The program saving on the development map is killed outright (SIGKILL) at random moments, many
// times over the same saved-data folder: whatever the moment, every slot and the index still load
// as a complete save, from the primary or the backup, and the next run goes on saving.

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

	// The runs did save, and the index they leave keeps counting.
	EXPECT_GT(MostSlots, 0);
	EXPECT_GT(GetSaveIndex()->GetAutosaveCounter(), 0);
	std::printf("%d kills in %.1f s; %d left a cut-off write behind; %d slot reads needed the backup; at most %d slots; %d autosaves counted\n",
		Runs, Seconds, KillsLeavingTemporaries, ReadFromBackup, MostSlots, GetSaveIndex()->GetAutosaveCounter());
	GetSaveIndex()->GetEntries().Empty();
}
