// One frame of the player's interaction search over 200 detected objects spread in front of the
// camera (every one passes the cheap tests, so each gets its line of sight and its projection),
// against what that frame cannot do without: the forward aim trace, and one line trace and one
// screen projection per object, interleaved. The ratio is the search over the raw work.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "Camera/CameraComponent.h"
#include "CollisionQueryParams.h"
#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"

#include <benchmark/benchmark.h>

namespace InteractionSearchBenchmarkPrivate
{
// Fills the grid of ObjectPlace exactly. A larger count would add rows that lie higher and farther
// out than the ten described there.
constexpr int32 ObjectCount = 200;

// A 20 by 10 grid ahead of the eye, well inside the central screen box.
FVector ObjectPlace(const FVector& Eye, int32 Index)
{
	// Index 0 is column 0, row 0, at (450, -95, -45) from the eye; index 199 is column 19, row 9,
	// at (468, 95, 45). Neighbours are 10 apart and the boxes reach 3 each way, which leaves a gap
	// of 4 between them.
	const int32 Column = Index % 20;
	const int32 Row = Index / 20;
	return Eye + FVector(450.0 + 2.0 * Row, -95.0 + 10.0 * Column, -45.0 + 10.0 * Row);
}
}

static void BM_InteractionSearchVsRawTracesAndProjections(benchmark::State& State)
{
	using namespace InteractionSearchBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (!World || !Controller)
	{
		State.SkipWithError("the engine or the player is missing");
		return;
	}
	// Remembered so that the controller can get its own pawn back at the end, which also gives
	// every repetition the same starting point.
	APawn* PreviousPawn = Controller->GetPawn();
	AFPPCharacter* Player = Cast<AFPPCharacter>(World->SpawnActor(AFPPCharacter::StaticClass()));
	UFPPPawnInteractionComponent* Interaction = Player ? Player->PawnInteractionComponent.Get() : nullptr;
	if (!Interaction || !Player->Camera)
	{
		State.SkipWithError("no player character with its interaction");
		return;
	}
	Controller->Possess(Player);
	// Zero rotation looks along +X, the direction in which ObjectPlace sets the grid.
	Controller->SetControlRotation(FRotator::ZeroRotator);
	// Runs a frame with the new pawn and rotation before the eye is read; every object and trace
	// is placed from that one reading.
	Loop.Tick();

	const FVector Eye = Player->Camera->GetComponentLocation();
	TArray<AActor*> Objects;
	TArray<FVector> Places;
	for (int32 Index = 0; Index < ObjectCount; ++Index)
	{
		const FVector Place = ObjectPlace(Eye, Index);
		AActor* Object = BenchmarkEngine::SpawnShapeActor(World, Place, [](AActor& Owner) -> UShapeComponent* {
			UBoxComponent* Box = NewObject<UBoxComponent>(&Owner, TEXT("Box"));
			Box->SetBoxExtent(FVector(3.0));
			return Box;
		}, FName(TEXT("OverlapAll")));
		if (!Object)
		{
			// A failed spawn is only passed over here; the count check after the loop then skips
			// the benchmark.
			continue;
		}
		UPrimitiveComponent* Box = Cast<UPrimitiveComponent>(Object->GetRootComponent());
		// The order matters: ignoring all channels last would wipe the overlap set for the one
		// channel. With no blocking response left, the boxes do not stop each other's lines of
		// sight.
		Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		Box->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Overlap);
		UInteractiveComponent* Interactive = NewObject<UInteractiveComponent>(Object, TEXT("Interactive"));
		// Set before registration, which is when a component looks at its auto-activation flag.
		Interactive->bAutoActivate = true;
		Interactive->RegisterComponent();
		// Handed over directly, so the candidate list does not wait for a physics overlap.
		Interaction->AddOverlappingActor(Object);
		Objects.Add(Object);
		Places.Add(Place);
	}
	// Both counts must be full. With fewer candidates the search would do less work than the raw
	// side and the ratio would look too good.
	if (Objects.Num() != ObjectCount || Interaction->GetInteractiveCandidates().Num() != ObjectCount)
	{
		State.SkipWithError("the objects did not spawn");
		return;
	}

	const FVector Start = Eye;
	const FVector Forward = Player->Camera->GetForwardVector();
	const FCollisionResponseParams Responses(ECR_Block);
	int32 Listed = 0;
	// One aim trace, then a trace and a projection per object: 201 traces and 200 projections in a
	// round.
	const auto Raw = [&] {
		FCollisionQueryParams Params(TEXT("LineOfSight"), true, Player);
		FHitResult Hit;
		World->LineTraceSingleByChannel(Hit, Start, Start + Forward * Interaction->ForwardInteractionDetectionDistance, ECC_GameTraceChannel2, Params, Responses);
		for (int32 Index = 0; Index < Places.Num(); ++Index)
		{
			// A fresh copy for each object, so that only its own target is ignored. Adding to
			// Params itself would make the ignore list grow to 200 entries.
			FCollisionQueryParams Sight = Params;
			Sight.AddIgnoredActor(Objects[Index]);
			benchmark::DoNotOptimize(World->LineTraceSingleByChannel(Hit, Start, Places[Index], ECC_Visibility, Sight, Responses));
			FVector2D Screen;
			benchmark::DoNotOptimize(Controller->ProjectWorldLocationToScreen(Places[Index], Screen, true));
			benchmark::DoNotOptimize(Screen);
		}
	};
	// Keeps the size of the last result, reported as Listed, so a search that suddenly finds less
	// can be told from one that got faster.
	const auto Search = [&] { Listed = Interaction->CollectInteractionCandidates().Num(); };
	BenchmarkRatio::MeasureInterleaved(State, "Raw", Raw, "Search", Search);
	State.counters["Listed"] = double(Listed);

	for (AActor* Object : Objects)
	{
		Object->Destroy();
	}
	// The controller lets go of the player before it is destroyed, and only then takes back the
	// earlier pawn.
	Controller->UnPossess();
	Player->Destroy();
	if (PreviousPawn)
	{
		Controller->Possess(PreviousPawn);
	}
	Loop.Tick();
}
BENCHMARK(BM_InteractionSearchVsRawTracesAndProjections)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
