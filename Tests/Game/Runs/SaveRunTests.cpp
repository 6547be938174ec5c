// The program on the save development map: autosaves, their backups and the index land in the
// saved-data folder, rotated to the five newest; a second run on the same folder loads the index
// at start and goes on with the numbering, and a run whose index is gone goes on after the slots
// on disk.

#include "SaveRunSupport.h"

#include "ScopedSavedDirOverride.h"
#include "Save/SaveIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace SaveRunTestsPrivate
{
const std::string DevSaveMap = "-map=/Game/Maps/Dev/MAP_DevSave";

bool HasSlot(const std::filesystem::path& Folder, const std::string& Slot)
{
	return std::filesystem::is_regular_file(Folder / "SaveGames" / (Slot + ".sav"));
}

bool IsIndexed(const std::string& Slot)
{
	const TArray<FSaveFileDescriptor>& Entries = GetSaveIndex()->GetEntries();
	return std::any_of(Entries.begin(), Entries.end(),
		[&Slot](const FSaveFileDescriptor& Entry) { return Entry.File.Equals(UTF8_TO_TCHAR(Slot.c_str())); });
}

bool IsDigit(char C)
{
	return C >= '0' && C <= '9';
}

// The number of a slot named "Autosave" and one or more digits; -1 for any other name.
int AutosaveNumber(const std::string& Name)
{
	const std::string Prefix = "Autosave";
	if (Name.size() <= Prefix.size() || Name.compare(0, Prefix.size(), Prefix) != 0 ||
		!std::all_of(Name.begin() + Prefix.size(), Name.end(), IsDigit))
	{
		return -1;
	}
	return std::stoi(Name.substr(Prefix.size()));
}

// The highest autosave number among the slot files.
int NewestAutosave(const std::filesystem::path& Folder)
{
	int Newest = 0;
	for (const std::string& Name : SaveRun::ListSlotFiles(Folder, false))
	{
		const int Number = AutosaveNumber(Name);
		if (Number >= 0)
		{
			Newest = std::max(Newest, Number);
		}
	}
	return Newest;
}

// Of Autosave1..Newest only the five newest are kept, each with its backup and index entry; the
// one before them may still be there when the run ended before the newest one's clean-up.
// Numbers below From were dealt with by an earlier run.
void ExpectRotated(const std::filesystem::path& Folder, int From, int Newest)
{
	for (int Number = std::max(From - 6, 1); Number <= Newest; ++Number)
	{
		const std::string Slot = "Autosave" + std::to_string(Number);
		if (Number > Newest - 5)
		{
			EXPECT_TRUE(HasSlot(Folder, Slot)) << Slot;
			EXPECT_TRUE(HasSlot(Folder, "Backup/" + Slot)) << Slot;
			EXPECT_TRUE(IsIndexed(Slot)) << Slot;
		}
		else if (Number < Newest - 5)
		{
			EXPECT_FALSE(HasSlot(Folder, Slot)) << Slot;
			EXPECT_FALSE(HasSlot(Folder, "Backup/" + Slot)) << Slot;
			EXPECT_FALSE(IsIndexed(Slot)) << Slot;
		}
	}
}

// A save line of the log: "Save started: AUTOSAVE" or "Save finished: AUTOSAVE", maybe followed
// by " COMPLETE slot 'Autosave<number>'".
struct FSaveLine
{
	std::string Text;
	bool bStart = false;
	// The autosave number of the slot part; -1 without one.
	int Slot = -1;
};

// The save lines of the log in order, each search going on after the end of the line before.
std::vector<FSaveLine> SaveLines(const std::string& Log)
{
	const std::string Started = "Save started: AUTOSAVE";
	const std::string Finished = "Save finished: AUTOSAVE";
	const std::string SlotPrefix = " COMPLETE slot 'Autosave";
	std::vector<FSaveLine> Lines;
	size_t At = 0;
	while ((At = Log.find("Save ", At)) != std::string::npos)
	{
		FSaveLine Line;
		Line.bStart = Log.compare(At, Started.size(), Started) == 0;
		if (!Line.bStart && Log.compare(At, Finished.size(), Finished) != 0)
		{
			++At;
			continue;
		}
		size_t End = At + (Line.bStart ? Started : Finished).size();
		if (Log.compare(End, SlotPrefix.size(), SlotPrefix) == 0)
		{
			const size_t Digits = End + SlotPrefix.size();
			size_t Past = Digits;
			while (Past < Log.size() && IsDigit(Log[Past]))
			{
				++Past;
			}
			if (Past > Digits && Past < Log.size() && Log[Past] == '\'')
			{
				Line.Slot = std::stoi(Log.substr(Digits, Past - Digits));
				End = Past + 1;
			}
		}
		Line.Text = Log.substr(At, End - At);
		Lines.push_back(Line);
		At = End;
	}
	return Lines;
}

// The save lines of the log: every start is followed by its end, and the completed autosaves are
// numbered one after the other from First.
void ExpectSaveLines(const std::string& Log, int First)
{
	bool bOpen = false;
	int Next = First;
	for (const FSaveLine& Line : SaveLines(Log))
	{
		EXPECT_NE(Line.bStart, bOpen) << Line.Text;
		bOpen = Line.bStart;
		if (!Line.bStart && Line.Slot >= 0)
		{
			EXPECT_EQ(Line.Slot, Next++) << Line.Text;
		}
	}
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "Save finished: AUTOSAVE FAILED"), 0) << Log;
}
}

using namespace SaveRunTestsPrivate;

TEST(SaveRun, HeadlessRunsWriteRotateAndContinueAutosaves)
{
	SaveRun::FTempFolder Folder("Run");
	const std::string Saved = "-saved=" + Folder.GetPath().string();
	FScopedSavedDirOverride Override(FString(Folder.GetPath().string().c_str()) + TEXT("/"));

	// Six seconds at two autosaves a second: more than the five the rotation keeps.
	std::string Log;
	ASSERT_EQ(SaveRun::RunProgram({DevSaveMap, "-seconds=6", Saved}, Folder.GetPath() / "first.log", Log), 0) << Log;
	ExpectSaveLines(Log, 1);
	const int First = NewestAutosave(Folder.GetPath());
	EXPECT_GE(First, 6) << Log;
	EXPECT_TRUE(HasSlot(Folder.GetPath(), "SaveIndex"));
	EXPECT_TRUE(HasSlot(Folder.GetPath(), "Backup/SaveIndex"));
	SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
	EXPECT_EQ(Check.Problems, "");
	EXPECT_EQ(Check.SlotsFromBackup, 0);
	EXPECT_EQ(GetSaveIndex()->GetAutosaveCounter(), First);
	{
		SCOPED_TRACE("first run");
		ExpectRotated(Folder.GetPath(), 1, First);
	}

	// The second run reads the index at start and goes on from the last number.
	ASSERT_EQ(SaveRun::RunProgram({DevSaveMap, "-seconds=2", Saved}, Folder.GetPath() / "second.log", Log), 0) << Log;
	ExpectSaveLines(Log, First + 1);
	const int Second = NewestAutosave(Folder.GetPath());
	EXPECT_GT(Second, First) << Log;
	EXPECT_FALSE(HasSlot(Folder.GetPath(), "Autosave1"));
	Check = SaveRun::CheckSavedFolder(Folder.GetPath());
	EXPECT_EQ(Check.Problems, "");
	EXPECT_EQ(GetSaveIndex()->GetAutosaveCounter(), Second);
	{
		SCOPED_TRACE("second run");
		ExpectRotated(Folder.GetPath(), First + 1, Second);
	}
	GetSaveIndex()->GetEntries().Empty();
}

// A user's saved folder whose index is gone (both copies): the next run numbers its autosaves
// after the highest slot on disk, so it adds new slots and writes over none that were there; the
// rotation then takes the oldest ones out, never the ones it wrote.
TEST(SaveRun, RunWithoutAnIndexAddsSlotsAfterTheHighestOnDisk)
{
	SaveRun::FTempFolder Folder("LostIndex");
	const std::string Saved = "-saved=" + Folder.GetPath().string();
	FScopedSavedDirOverride Override(FString(Folder.GetPath().string().c_str()) + TEXT("/"));

	// Five seconds at two autosaves a second leave room for a busy machine's slower saves.
	std::string Log;
	ASSERT_EQ(SaveRun::RunProgram({DevSaveMap, "-seconds=5", Saved}, Folder.GetPath() / "first.log", Log), 0) << Log;
	const int First = NewestAutosave(Folder.GetPath());
	ASSERT_GE(First, 5) << Log;
	std::map<std::string, std::string> Before;
	for (const bool bBackup : {false, true})
	{
		for (const std::string& Slot : SaveRun::ListSlotFiles(Folder.GetPath(), bBackup))
		{
			const std::string Name = (bBackup ? "Backup/" : "") + Slot;
			Before[Name] = SaveRun::ReadTextFile(Folder.GetPath() / "SaveGames" / (Name + ".sav"));
		}
	}
	ASSERT_GE(Before.size(), 10u);
	for (const char* Index : {"SaveIndex.sav", "Backup/SaveIndex.sav"})
	{
		ASSERT_TRUE(std::filesystem::remove(Folder.GetPath() / "SaveGames" / Index)) << Index;
	}

	// As many saves as the first run made: restarting at 1 would reach its slots.
	ASSERT_EQ(SaveRun::RunProgram({DevSaveMap, "-seconds=5", Saved}, Folder.GetPath() / "second.log", Log), 0) << Log;
	ExpectSaveLines(Log, First + 1);
	const int Second = NewestAutosave(Folder.GetPath());
	EXPECT_GT(Second, First) << Log;
	for (const auto& [Name, Bytes] : Before)
	{
		SCOPED_TRACE(Name);
		const std::filesystem::path File = Folder.GetPath() / "SaveGames" / (Name + ".sav");
		if (std::filesystem::exists(File))
		{
			EXPECT_TRUE(SaveRun::ReadTextFile(File) == Bytes) << "written over";
		}
		else
		{
			const std::string Slot = Name.rfind("Backup/", 0) == 0 ? Name.substr(7) : Name;
			EXPECT_LE(AutosaveNumber(Slot), Second - 5) << "only what fell out of the rotation may go";
		}
	}
	const SaveRun::FFolderCheck Check = SaveRun::CheckSavedFolder(Folder.GetPath());
	EXPECT_EQ(Check.Problems, "");
	EXPECT_EQ(SaveRun::ListAutosaveNumbers(Folder.GetPath(), false).size(), 5u);
	{
		SCOPED_TRACE("second run");
		ExpectRotated(Folder.GetPath(), First + 1, Second);
	}
	GetSaveIndex()->GetEntries().Empty();
}
