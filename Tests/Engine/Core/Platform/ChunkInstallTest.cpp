// The content-chunk table: every chunk installed by default, pending chunks moving to 100
// percent, and bad chunk ids refused with a warning.

#include "GenericPlatform/GenericPlatformChunkInstall.h"
#include "HAL/PlatformMisc.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Works on the one process-wide table behind Get(), so it resets both that table and the platform
// overrides before and after every test. Without this, a chunk left pending or an installer
// override left in place by one test would change what the next one sees.
class ChunkInstallTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Chunks.ResetToDefaults();
		FPlatformMisc::ClearPlatformFactOverrides();
	}
	void TearDown() override
	{
		Chunks.ResetToDefaults();
		FPlatformMisc::ClearPlatformFactOverrides();
	}

	// Location and percentage of the whole table at one moment, where the index in each vector is
	// the chunk id. The defaulted comparison covers both vectors, so one EXPECT_EQ notices a
	// change to any chunk.
	struct FSnapshot
	{
		std::vector<EChunkLocation::Type> Locations;
		std::vector<float> Percents;
		bool operator==(const FSnapshot&) const = default;
	};

	// Takes the table as a parameter so that the shared table can be compared with a freshly
	// constructed one. It asks only for ids from 0 to NumChunks - 1, since a progress query for an
	// unknown id logs a warning.
	static FSnapshot SnapshotOf(const FGenericPlatformChunkInstall& Table)
	{
		FSnapshot Result;
		for (int32 Id = 0; Id < FGenericPlatformChunkInstall::NumChunks; ++Id)
		{
			Result.Locations.push_back(Table.GetPakchunkLocation(Id));
			Result.Percents.push_back(Table.GetChunkProgress(Id, EChunkProgressReportingType::PercentageComplete));
		}
		return Result;
	}
	FSnapshot Snapshot() const { return SnapshotOf(Chunks); }

	// A reference and not a copy: what a test changes here is also what callers of
	// FPlatformMisc::GetPlatformChunkInstall() get.
	FGenericPlatformChunkInstall& Chunks = FGenericPlatformChunkInstall::Get();
};

TEST_F(ChunkInstallTest, EveryChunkOfTheTableIsInstalledByDefaultAndNoOtherExists)
{
	IPlatformChunkInstall* Platform = FPlatformMisc::GetPlatformChunkInstall();
	// Fatal, because everything below goes through this pointer.
	ASSERT_EQ(Platform, &Chunks);
	for (int32 Id = 0; Id < FGenericPlatformChunkInstall::NumChunks; ++Id)
	{
		EXPECT_EQ(Platform->GetPakchunkLocation(Id), EChunkLocation::LocalFast) << Id;
		EXPECT_EQ(Platform->GetChunkProgress(Id, EChunkProgressReportingType::PercentageComplete), 100.0f) << Id;
		EXPECT_EQ(Platform->GetChunkProgress(Id, EChunkProgressReportingType::ETA), 0.0f) << Id;
	}
	// The ids just outside each end, plus one far away. Other tests use 99 as a valid id and 100
	// as an unknown one, so the table runs from 0 to 99.
	for (const int32 Id : { -1, FGenericPlatformChunkInstall::NumChunks, 1000 })
	{
		EXPECT_EQ(Platform->GetPakchunkLocation(Id), EChunkLocation::DoesNotExist) << Id;
	}
}

TEST_F(ChunkInstallTest, PendingChunksReachOneHundredPercentAndThenAreInstalled)
{
	struct FPending
	{
		int32 Id;
		EChunkLocation::Type Start;
		float PercentPerStep;
	};
	// The step sizes finish at different times: 25 needs four steps, 40 needs three and would
	// overshoot to 120, and 10 needs ten.
	const FPending Pending[] = {
		{ 3, EChunkLocation::NotAvailable, 25.0f },
		{ 17, EChunkLocation::LocalSlow, 40.0f },
		{ 99, EChunkLocation::NotAvailable, 10.0f },
	};
	for (const FPending& Chunk : Pending)
	{
		ASSERT_TRUE(Chunks.SetChunkLocation(Chunk.Id, Chunk.Start));
		EXPECT_EQ(Chunks.GetChunkProgress(Chunk.Id, EChunkProgressReportingType::PercentageComplete), 0.0f);
	}

	// Step until nothing is pending; a chunk stays where it started until it has all of it.
	int32 Steps = 0;
	int32 StillPending = 0;
	// The cap of 100 rounds ends the loop even if a chunk never completes; the check on Steps then
	// fails instead of the test hanging.
	do
	{
		++Steps;
		StillPending = 0;
		for (const FPending& Chunk : Pending)
		{
			const float Before = Chunks.GetChunkProgress(Chunk.Id, EChunkProgressReportingType::PercentageComplete);
			// Finished chunks are advanced too. Chunk 17 goes 40, 80, 100 and is then pushed seven
			// more times, during which it must stay at 100 and installed.
			ASSERT_TRUE(Chunks.AdvanceChunkProgress(Chunk.Id, Chunk.PercentPerStep));
			const float After = Chunks.GetChunkProgress(Chunk.Id, EChunkProgressReportingType::PercentageComplete);
			EXPECT_LE(After, 100.0f);
			// Growth is demanded only of a chunk that was still pending, as a complete one has
			// nowhere to go.
			if (Before < 100.0f)
			{
				EXPECT_GT(After, Before) << Chunk.Id;
			}
			if (After < 100.0f)
			{
				EXPECT_EQ(Chunks.GetPakchunkLocation(Chunk.Id), Chunk.Start) << Chunk.Id << " at " << After;
				++StillPending;
			}
			else
			{
				EXPECT_EQ(Chunks.GetPakchunkLocation(Chunk.Id), EChunkLocation::LocalFast) << Chunk.Id;
			}
		}
	} while (StillPending > 0 && Steps < 100);
	// The slowest chunk needs ten steps of ten percent.
	EXPECT_EQ(Steps, 10);
	// Everything installed again, as on a fresh table.
	EXPECT_EQ(Snapshot(), SnapshotOf(FGenericPlatformChunkInstall()));
}

TEST_F(ChunkInstallTest, ALocationChangeSetsTheProgressItImplies)
{
	// Before brings chunk 7 into its starting state, Location is then applied to it, and Percent
	// is the progress that must result.
	struct FCase
	{
		const char* Name;
		std::function<void(FGenericPlatformChunkInstall&)> Before;
		EChunkLocation::Type Location;
		float Percent;
	};
	// A move between the two pending locations keeps progress, so 60 stays 60. Leaving the
	// installed or the removed state for a pending one starts again at 0, and LocalFast always
	// means 100.
	const FCase Cases[] = {
		{ "installed chunk made pending restarts at 0", [](FGenericPlatformChunkInstall&) {}, EChunkLocation::NotAvailable, 0.0f },
		{ "pending chunk moved to slow storage keeps its progress", [](FGenericPlatformChunkInstall& C) { C.SetChunkLocation(7, EChunkLocation::NotAvailable); C.SetChunkProgress(7, 60.0f); }, EChunkLocation::LocalSlow, 60.0f },
		{ "pending chunk installed is complete", [](FGenericPlatformChunkInstall& C) { C.SetChunkLocation(7, EChunkLocation::LocalSlow); C.SetChunkProgress(7, 30.0f); }, EChunkLocation::LocalFast, 100.0f },
		{ "removed chunk has nothing", [](FGenericPlatformChunkInstall&) {}, EChunkLocation::DoesNotExist, 0.0f },
		{ "removed chunk made pending starts at 0", [](FGenericPlatformChunkInstall& C) { C.SetChunkLocation(7, EChunkLocation::DoesNotExist); }, EChunkLocation::NotAvailable, 0.0f },
	};
	for (const FCase& Case : Cases)
	{
		// Every case uses chunk 7, so the result of the previous case has to go first.
		Chunks.ResetToDefaults();
		Case.Before(Chunks);
		ASSERT_TRUE(Chunks.SetChunkLocation(7, Case.Location)) << Case.Name;
		EXPECT_EQ(Chunks.GetPakchunkLocation(7), Case.Location) << Case.Name;
		EXPECT_EQ(Chunks.GetChunkProgress(7, EChunkProgressReportingType::PercentageComplete), Case.Percent) << Case.Name;
	}

	// Progress below all of it un-installs a chunk; past 100 is clamped.
	Chunks.ResetToDefaults();
	// Chunk 8 starts installed at 100. Setting 50 makes it pending, and adding 80 gives 130, which
	// is cut to 100 and installs it again.
	ASSERT_TRUE(Chunks.SetChunkProgress(8, 50.0f));
	EXPECT_EQ(Chunks.GetPakchunkLocation(8), EChunkLocation::NotAvailable);
	ASSERT_TRUE(Chunks.AdvanceChunkProgress(8, 80.0f));
	EXPECT_EQ(Chunks.GetChunkProgress(8, EChunkProgressReportingType::PercentageComplete), 100.0f);
	EXPECT_EQ(Chunks.GetPakchunkLocation(8), EChunkLocation::LocalFast);
}

TEST_F(ChunkInstallTest, AnUnknownChunkIdWarnsAndChangesNothing)
{
	// One pending and one removed chunk make the table differ from its defaults, so a refused call
	// that reset it would be noticed. Chunk 6 also serves the last call, where the id is in range
	// but the chunk does not exist.
	Chunks.SetChunkLocation(5, EChunkLocation::NotAvailable);
	Chunks.SetChunkLocation(6, EChunkLocation::DoesNotExist);
	const FSnapshot Before = Snapshot();

	struct FCall
	{
		const char* Name;
		std::function<bool()> Call;
	};
	// Every call is reduced to a bool that must be false. For the progress query that means it
	// returned exactly 0.
	const FCall Calls[] = {
		{ "SetChunkLocation(-1)", [this] { return Chunks.SetChunkLocation(-1, EChunkLocation::LocalFast); } },
		{ "SetChunkLocation(100)", [this] { return Chunks.SetChunkLocation(100, EChunkLocation::NotAvailable); } },
		{ "SetChunkProgress(100)", [this] { return Chunks.SetChunkProgress(100, 50.0f); } },
		{ "AdvanceChunkProgress(-7)", [this] { return Chunks.AdvanceChunkProgress(-7, 10.0f); } },
		{ "GetChunkProgress(250)", [this] { return Chunks.GetChunkProgress(250, EChunkProgressReportingType::PercentageComplete) != 0.0f; } },
		{ "SetChunkProgress of a chunk that does not exist", [this] { return Chunks.SetChunkProgress(6, 50.0f); } },
	};
	for (const FCall& Call : Calls)
	{
		// A new capture for each call, so the count of one warning belongs to that call alone.
		FScopedLogCapture Log;
		EXPECT_FALSE(Call.Call()) << Call.Name;
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Call.Name;
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("chunk"))) << Call.Name;
		EXPECT_EQ(Snapshot(), Before) << Call.Name;
	}
}

TEST_F(ChunkInstallTest, TestsCanTakeThePlatformsInstallerAwayAndGiveItBack)
{
	// An override holding a null pointer is still an override: the platform then reports no
	// installer at all.
	FPlatformMisc::SetPlatformChunkInstallOverride(static_cast<IPlatformChunkInstall*>(nullptr));
	EXPECT_EQ(FPlatformMisc::GetPlatformChunkInstall(), nullptr);

	FGenericPlatformChunkInstall Other;
	// Chunk 0 is slow only in this second table, so the answer shows which table was asked.
	Other.SetChunkLocation(0, EChunkLocation::LocalSlow);
	FPlatformMisc::SetPlatformChunkInstallOverride(static_cast<IPlatformChunkInstall*>(&Other));
	EXPECT_EQ(FPlatformMisc::GetPlatformChunkInstall()->GetPakchunkLocation(0), EChunkLocation::LocalSlow);

	// An empty optional, unlike a null pointer, withdraws the override. This also stops the
	// platform from pointing at the local Other once the test returns.
	FPlatformMisc::SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*>());
	EXPECT_EQ(FPlatformMisc::GetPlatformChunkInstall(), &Chunks);
	// Hides the installer again to show that clearing all overrides brings it back too, which the
	// fixture relies on.
	FPlatformMisc::SetPlatformChunkInstallOverride(static_cast<IPlatformChunkInstall*>(nullptr));
	FPlatformMisc::ClearPlatformFactOverrides();
	EXPECT_EQ(FPlatformMisc::GetPlatformChunkInstall(), &Chunks);
}
