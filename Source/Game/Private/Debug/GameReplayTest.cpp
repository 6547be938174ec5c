/*
 * Plays a replay with cheats running and turns the samples taken on each tick into a bitmap in the
 * project's saved folder. OnLevelLoaded starts both systems, TickTest fills Samples while the
 * replay runs, and WriteStats stops whatever is still running before it draws. ResetTest empties
 * Samples, which would otherwise carry over into the next graph.
 */
#include "Debug/GameReplayTest.h"

#include "Debug/GameAutoCheatSystem.h"
#include "Debug/GamePerformanceTest.h"
#include "Debug/GameReplaySystem.h"
#include "Engine/World.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

void UGameReplayTest::ResetTest(bool /*bResume*/)
{
	Samples.Empty();
}

void UGameReplayTest::OnLevelLoaded(int32 /*LevelIndex*/, const FString& /*LevelName*/, float /*LoadingTime*/)
{
	if (AutoCheatSystem)
	{
		AutoCheatSystem->AutoCheats(true);
	}
	if (ReplaySystem)
	{
		ReplaySystem->PlayReplay();
	}
}

bool UGameReplayTest::IsTestFinished() const
{
	// A missing replay system counts as finished, so a test without one has nothing to wait for.
	return !ReplaySystem || !ReplaySystem->IsReplaying();
}

void UGameReplayTest::TickTest(float /*DeltaTime*/)
{
	const UGamePerformanceTest* Owner = GetTypedOuter<UGamePerformanceTest>();
	Samples.Add(Owner ? Owner->TakeSample() : FPerformanceSample());
}

TArray<FColor> UGameReplayTest::DrawGraph(const TArray<FPerformanceSample>& Samples)
{
	TArray<FColor> Pixels;
	Pixels.Init(FColor::White, GraphWidth * GraphHeight);
	if (Samples.IsEmpty())
	{
		return Pixels;
	}
	// Each bucket holds the frame rate weighted by time over 1/4096 of the run.
	const float Span = Samples.Last().TimeSeconds;
	TArray<float> Buckets;
	float Width = 0.f;
	float Value = 0.f;
	float Largest = 0.f;
	for (int32 Index = 1; Index < Samples.Num() && Buckets.Num() < GraphWidth; ++Index)
	{
		const float Step = Samples[Index].TimeSeconds - Samples[Index - 1].TimeSeconds;
		Width += Step;
		Value += Step * Samples[Index].FPS;
		// Only whole steps are added: over 409.6 s the limit is 0.1 s, so steps of 0.016 s close a
		// bucket on the seventh, at 0.112 s. A remainder too short to close one is dropped.
		if (Width > Span / float(GraphWidth))
		{
			Buckets.Add(Value);
			Largest = FMath::Max(Largest, Value);
			Width = 0.f;
			Value = 0.f;
		}
	}
	// A single sample has no step and ends here too; going on would divide by zero.
	if (Largest <= 0.f)
	{
		return Pixels;
	}
	for (int32 Column = 0; Column < Buckets.Num(); ++Column)
	{
		// The largest bucket scales to 512, one past the last row, hence the clamp to 511; half of
		// it lands on row 256.
		const int32 Row = FMath::Clamp(int32(Buckets[Column] * float(GraphHeight) / Largest), 0, GraphHeight - 1);
		Pixels[Row * GraphWidth + Column] = Buckets[Column] >= 30.f ? FColor::Red : FColor::Green;
	}
	return Pixels;
}

void UGameReplayTest::WriteStats(int32 /*LevelIndex*/, const FString& LevelName, float /*LoadingTime*/)
{
	if (AutoCheatSystem)
	{
		AutoCheatSystem->AutoCheats(false);
	}
	if (ReplaySystem && ReplaySystem->IsReplaying())
	{
		ReplaySystem->StopReplay();
	}
	const TArray<FColor> Pixels = DrawGraph(Samples);
	const FString Path = FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), LevelName + TEXT(".bmp")));
	FFileHelper::CreateBitmap(*Path, GraphWidth, GraphHeight, Pixels.GetData());
}
