// The input record and replay: the replay file's bytes and its refusals, where files are saved and
// looked for, a recorded run played back to the same place, and the automatic cheat mode.

#include "ReplaySceneSupport.h"

#include "Debug/GameAutoCheatSystem.h"
#include "Components/CapsuleComponent.h"
#include "Debug/ReplayFrame.h"
#include "HAL/FileManager.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "Logging/OnScreenMessages.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ReplaySystemTestsPrivate
{
// Compares whole messages among those still held, so one left from an earlier step would also
// count. Tests that expect the same text twice clear the list in between.
bool ScreenShows(const FString& Text)
{
	for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
	{
		if (Message.Text == Text)
		{
			return true;
		}
	}
	return false;
}

// Writes the low byte first whatever the machine's byte order: 0x00010203 becomes 03 02 01 00. The
// cast to unsigned makes the shifts of a negative value well defined.
void PutInt32(TArray<uint8>& Bytes, int32 Value)
{
	for (int32 Shift = 0; Shift < 32; Shift += 8)
	{
		Bytes.Add(uint8((uint32(Value) >> Shift) & 0xFF));
	}
}

// The bits are copied into an integer, as reading a double through an integer pointer would be
// undefined, and then written low byte first. 1.0 becomes six zero bytes, F0 and 3F.
void PutDouble(TArray<uint8>& Bytes, double Value)
{
	uint64 Raw = 0;
	std::memcpy(&Raw, &Value, sizeof(Raw));
	for (int32 Shift = 0; Shift < 64; Shift += 8)
	{
		Bytes.Add(uint8((Raw >> Shift) & 0xFF));
	}
}

// The bytes of one frame as the file holds them, built by hand.
void PutFrame(TArray<uint8>& Bytes, const FVector& A, const FVector& B, int32 Bits, uint32 BoolWord)
{
	// Six doubles make 48 bytes and the two words below 8 more, 56 in all. Building them apart
	// from ReplayFile::Write keeps a layout mistake shared by Write and Read from going unnoticed.
	for (const FVector& Vector : {A, B})
	{
		PutDouble(Bytes, Vector.X);
		PutDouble(Bytes, Vector.Y);
		PutDouble(Bytes, Vector.Z);
	}
	PutInt32(Bytes, Bits);
	// The flag fills a whole 32-bit word. It is passed as a number so that a test can also write a
	// word that is neither 0 nor 1.
	PutInt32(Bytes, int32(BoolWord));
}

// Frames that walk forward without turning or acting. Tests tell such replays apart by their
// count.
TArray<FReplayFrame> WalkFrames(int32 Count)
{
	TArray<FReplayFrame> Frames;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Frames.Add(FReplayFrame{FVector(1.0, 0.0, 0.0), FVector(0.0, 0.0, 0.0), 0, false});
	}
	return Frames;
}
}

using namespace ReplaySystemTestsPrivate;

TEST(ReplayFile, FramesAreWrittenAsFiftySixLittleEndianBytesAfterTheirCount)
{
	// The action bits of the first frame have four different bytes, so a wrong byte order shows;
	// -1 in the second has all bits set and checks that the sign survives.
	const TArray<FReplayFrame> Frames = {
		{FVector(1.5, -2.0, 3.25), FVector(-10.0, 90.0, 0.5), 0x00010203, true},
		{FVector(0.0, 0.0, -1.0), FVector(1e-3, 2e6, -7.0), -1, false},
	};
	TArray<uint8> Expected;
	PutInt32(Expected, 2);
	PutFrame(Expected, Frames[0].MovementInput, Frames[0].ControlRotation, Frames[0].ActionBits, 1);
	PutFrame(Expected, Frames[1].MovementInput, Frames[1].ControlRotation, Frames[1].ActionBits, 0);

	const TArray<uint8> Bytes = ReplayFile::Write(Frames);
	// 4 bytes for the count and 2 * 56 for the frames make 116.
	ASSERT_EQ(Bytes.Num(), 4 + 2 * FReplayFrame::SerializedSize);
	EXPECT_EQ(Bytes, Expected);

	TArray<FReplayFrame> Read;
	ASSERT_TRUE(ReplayFile::Read(Bytes, Read));
	EXPECT_EQ(Read, Frames);
}

TEST(ReplayFile, BrokenFilesFailWithoutFrames)
{
	const FVector A(1.0, 2.0, 3.0);
	struct FCase
	{
		const char* Name;
		int32 Count;
		int32 FramesPresent;
		uint32 BoolWord;
	};
	// Three frames take 4 + 168 = 172 bytes, and (172 - 4) / 56 = 3, so a count of 4 is the
	// smallest one too large. The huge count times 56 would wrap to -56 in 32 bits, so comparing a
	// 32-bit product with the file size would let it through.
	const FCase Cases[] = {
		{"negative count", -1, 1, 0},
		{"bool word of 2", 1, 1, 2},
		{"count beyond the bytes", 2, 1, 0},
		{"huge count", 0x7FFFFFFF, 1, 1},
		{"count just past (size - 4) / 56", 4, 3, 0},
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes;
		PutInt32(Bytes, Case.Count);
		for (int32 Index = 0; Index < Case.FramesPresent; ++Index)
		{
			PutFrame(Bytes, A, A, 7, Case.BoolWord);
		}
		// Read starts with three frames, so finding it empty shows that the failed call cleared
		// it.
		TArray<FReplayFrame> Read = WalkFrames(3);
		EXPECT_FALSE(ReplayFile::Read(Bytes, Read)) << Case.Name;
		EXPECT_TRUE(Read.IsEmpty()) << Case.Name;
	}
}

TEST(ReplaySystem, RecordingTwiceSavesTheMapsReplayInTheSavedFolderWhichPlayingThenLoads)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGameReplaySystem* Replay = Scene.Replay();
	Scene.World.Step();

	Scene.World.ConsoleCommand(TEXT("RequestRecording"));
	EXPECT_TRUE(Replay->IsRecording());
	EXPECT_TRUE(ScreenShows(TEXT("Recording...")));
	Scene.World.PressKey(EKeys::W);
	// One frame is recorded for each step: 20 with the key down and 5 after its release give the
	// 25 expected below.
	Scene.World.Step(20);
	Scene.World.ReleaseKey(EKeys::W);
	Scene.World.Step(5);
	// The same command starts and stops a recording, depending on whether one is running.
	Scene.World.ConsoleCommand(TEXT("RequestRecording"));
	EXPECT_FALSE(Replay->IsRecording());
	EXPECT_TRUE(ScreenShows(TEXT("Saving recorded data...")));

	const FString Path = Scene.Saved.Dir() + Scene.World.GetWorld()->GetMapName() + TEXT(".replay");
	EXPECT_EQ(Replay->GetSavedReplayPath(), FPaths::ConvertRelativePathToFull(Path));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Path));
	EXPECT_EQ(Bytes.Num(), 4 + 25 * FReplayFrame::SerializedSize) << "one frame for each frame recorded";
	TArray<FReplayFrame> Frames;
	ASSERT_TRUE(ReplayFile::Read(Bytes, Frames));
	ASSERT_EQ(Frames.Num(), 25);
	// Frame 10 lies within the 20 steps with W held, and frame 24, the last, after the release.
	EXPECT_GT(Frames[10].MovementInput.X, 0.5) << "W walks forward";
	EXPECT_TRUE(Frames[24].MovementInput.IsZero());

	Scene.World.ConsoleCommand(TEXT("RequestReplaying"));
	EXPECT_TRUE(Replay->IsReplaying());
	EXPECT_EQ(Replay->GetFrames().Num(), 25);
	EXPECT_EQ(Replay->GetCurrentFrameIndex(), 0);
	EXPECT_TRUE(ScreenShows(TEXT("Replaying...")));
	// While a replay plays, the player flies and its capsule stops colliding with pawns and
	// dynamic objects. The second request has to undo this, as checked further down.
	EXPECT_EQ(Scene.Player->GetCharacterMovement()->MovementMode, MOVE_Flying);
	EXPECT_EQ(Scene.Player->GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
	EXPECT_EQ(Scene.Player->GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Overlap);

	// Asked for again while playing, the command stops the replay, lets the loaded frames go and
	// brings back walking and the blocking capsule.
	Scene.World.ConsoleCommand(TEXT("RequestReplaying"));
	EXPECT_FALSE(Replay->IsReplaying());
	EXPECT_TRUE(Replay->GetFrames().IsEmpty());
	EXPECT_EQ(Scene.Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
	EXPECT_EQ(Scene.Player->GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
}

TEST(ReplaySystem, MissingAndEmptyReplaysAreNotPlayed)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGameReplaySystem* Replay = Scene.Replay();
	// The order matters: the second pass saves a file, after which the case without one could no
	// longer be tested in this scene.
	for (const bool bEmptyFile : {false, true})
	{
		SCOPED_TRACE(bEmptyFile ? "zero frames" : "no file");
		if (bEmptyFile)
		{
			// No frames still make a file of 4 bytes, a count of 0. It reads without error but is
			// reported like a missing one.
			ASSERT_TRUE(FFileHelper::SaveArrayToFile(ReplayFile::Write({}), *Replay->GetSavedReplayPath()));
		}
		// Otherwise the message of the first pass would satisfy the check in the second.
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		Replay->PlayReplay();
		EXPECT_FALSE(Replay->IsReplaying());
		EXPECT_TRUE(ScreenShows(TEXT("Could not find a file with replays...")));
		// A replay that does not start must not leave the automatic cheats on.
		EXPECT_FALSE(Replay->GetAutoCheatSystem()->GetAutoCheatsOn());
	}
	// Stopping when nothing plays changes nothing: the player keeps flying.
	Scene.Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	// Ending a real replay sets the player walking, so a stop that did not first check for a
	// running replay would change the mode here.
	Replay->StopReplay();
	EXPECT_FALSE(Replay->IsReplaying());
	EXPECT_EQ(Scene.Player->GetCharacterMovement()->MovementMode, MOVE_Flying);
}

TEST(ReplaySystem, TheContentReplaysFolderIsSearchedFirst)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGameReplaySystem* Replay = Scene.Replay();
	// Five frames in the saved file and three in the content file: the count alone tells which one
	// was loaded.
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(ReplayFile::Write(WalkFrames(5)), *Replay->GetSavedReplayPath()));

	// The folder is declared before the project override, so at the end of the scope the old
	// project folder is back before this one is removed.
	FReplayTempFolder Project("ReplayProject_");
	FScopedProjectDir ProjectDir(Project.Dir());
	const FString ContentPath = Replay->GetContentReplayPath();
	EXPECT_TRUE(ContentPath.StartsWith(FPaths::ConvertRelativePathToFull(Project.Dir() + TEXT("Content/Replays/")))) << *ContentPath;
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(ReplayFile::Write(WalkFrames(3)), *ContentPath));

	Replay->PlayReplay();
	EXPECT_EQ(Replay->GetFrames().Num(), 3);
	Replay->StopReplay();

	// Without the content file, the saved one is played.
	ASSERT_TRUE(IFileManager::Get().Delete(*ContentPath));
	Replay->PlayReplay();
	EXPECT_EQ(Replay->GetFrames().Num(), 5);
	Replay->StopReplay();
}

TEST(ReplaySystem, ARecordedRunPlayedBackEndsWhereTheRecordingEndedAndTwoReplaysAgree)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGameReplaySystem* Replay = Scene.Replay();
	AFPPCharacter* Player = Scene.Player;
	// Flying about as fast as walking, so the replayed run, which flies, can be set beside the
	// recorded one, which walked (flight damps a little more, so it falls a little short).
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	Movement->MaxFlySpeed = Movement->MaxWalkSpeed;
	Movement->BrakingDecelerationFlying = Movement->BrakingDecelerationWalking;
	// The scene puts the player above the floor, so it needs a few steps to come down before Start
	// is taken.
	Scene.World.Step(10);
	const FVector Start = Player->GetActorLocation();

	Replay->StartRecordingReplay();
	Scene.World.PressKey(EKeys::W);
	Scene.World.Step(30);
	Scene.World.ReleaseKey(EKeys::W);
	Scene.World.PressKey(EKeys::D);
	Scene.World.Step(20);
	Scene.World.ReleaseKey(EKeys::D);
	// Steps without a key are recorded as well and give the walk time to brake, so the replay
	// covers the slowing down too. The recording is 30 + 20 + 40 = 90 frames.
	Scene.World.Step(40);
	Replay->StopRecordingReplay();
	const FVector Recorded = Player->GetActorLocation();
	// The comparison below is relative to the distance walked and would say little about a player
	// that hardly moved.
	ASSERT_GT(FVector::Dist2D(Recorded, Start), 100.0);

	TArray<FVector> Ends;
	TArray<FRotator> Rotations;
	for (int32 Run = 0; Run < 2; ++Run)
	{
		// Place, velocity and view are all put back before each run, because whatever remained of
		// the previous one would move the end point.
		Player->SetActorLocation(Start);
		Movement->Velocity = FVector::ZeroVector;
		Scene.Controller->SetControlRotation(FRotator::ZeroRotator);
		Replay->PlayReplay();
		ASSERT_TRUE(Replay->IsReplaying());
		int32 Frames = 0;
		// The limit of 500 keeps a replay that fails to stop from hanging the test.
		while (Replay->IsReplaying() && Frames < 500)
		{
			Scene.World.Step();
			++Frames;
		}
		// 90 recorded frames take 90 steps, and the replay stops on the step after the last one.
		EXPECT_EQ(Frames, 91) << "one frame each, then the stop";
		Ends.Add(Player->GetActorLocation());
		Rotations.Add(Scene.Controller->GetControlRotation());
	}
	// Height is left out, since a flying player need not keep the height of a walking one.
	const FVector Walked = (Recorded - Start) * FVector(1.0, 1.0, 0.0);
	const FVector Flown = (Ends[0] - Start) * FVector(1.0, 1.0, 0.0);
	EXPECT_NEAR(Flown.Size(), Walked.Size(), 0.2 * Walked.Size()) << *Ends[0].ToString() << " vs " << *Recorded.ToString();
	EXPECT_GT(FVector::DotProduct(Flown.GetSafeNormal(), Walked.GetSafeNormal()), 0.99) << "the same way";
	// Compared without a tolerance: both runs take the same steps from the same state, so a
	// difference would mean that something outside the replay had an influence.
	EXPECT_EQ(Ends[0], Ends[1]) << "the same replay from the same start ends in the same place";
	EXPECT_EQ(Rotations[0], Rotations[1]);
}

TEST(ReplaySystem, AutoCheatsSetTheSkippingSwitchesButSavingAndMakeThePlayerInvulnerable)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	USkippingComponent* Skipping = Scene.GameInstance->SkippingComponent;
	ASSERT_NE(Skipping, nullptr);
	UGameAutoCheatSystem* Cheats = Scene.Replay()->GetAutoCheatSystem();
	ASSERT_NE(Cheats, nullptr);
	// Pointers to the switches themselves, so the loop reads their current values after each
	// command. The saving switch is left out because the cheats must not touch it.
	bool* const Switches[] = {&Skipping->bIgnoreCutsceneMovies, &Skipping->bIgnoreEndLevelPopup, &Skipping->bIgnoreLockpicking,
		&Skipping->bIgnoreTutorials, &Skipping->bIgnoreHacking, &Skipping->bIgnoreLootWindow, &Skipping->bDoNotWaitForPlayerInput};
	Skipping->bIgnoreSaving = false;
	ASSERT_TRUE(Scene.Player->CanBeDamaged());

	struct FStep
	{
		const TCHAR* Line;
		bool bOn;
	};
	// Enabling twice keeps the player invulnerable; the console toggle would have undone it.
	for (const FStep& Step : {FStep{TEXT("AutoCheats 1"), true}, FStep{TEXT("AutoCheats 1"), true}, FStep{TEXT("AutoCheats 0"), false},
			 FStep{TEXT("AutoCheats 0"), false}})
	{
		SCOPED_TRACE(*FString(Step.Line));
		// Both texts are expected twice in a row, so an old message has to go before each command.
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
		Scene.World.ConsoleCommand(Step.Line);
		EXPECT_EQ(Cheats->GetAutoCheatsOn(), Step.bOn);
		for (bool* Switch : Switches)
		{
			EXPECT_EQ(*Switch, Step.bOn);
		}
		EXPECT_FALSE(Skipping->bIgnoreSaving);
		// Checked on the second "AutoCheats 1" as well, where flipping the state instead of
		// setting it would make the player vulnerable again.
		EXPECT_EQ(Scene.Player->CanBeDamaged(), !Step.bOn);
		EXPECT_TRUE(ScreenShows(Step.bOn ? TEXT("Auto-cheas ON") : TEXT("Auto-cheat OFF")));
	}
}
