// One frame of 200 look-at components, each tracking its own moving target (re-aim with lead,
// interpolation, and the animation's read of the aim with the head compensation), against the
// socket reads that frame makes, done bare: per component four look-from socket locations (the
// lead, the aim, the precise aim and the tracking distance) and one socket rotation (the look
// rotation of the head compensation). The ratio (look-at over bare) is per component; the targets
// move between iterations, outside the timing.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "Animation/AnimInstance.h"
#include "Animation/Skeleton.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace LookAtBenchmarkPrivate
{
// Also the divisor for the times per component, so it must match the number of pawns spawned.
constexpr int32 Count = 200;
const FName LookFrom(TEXT("LookFrom"));
// The same step drives the look-at tick and the targets' movement, so distance covered and time
// passed agree.
constexpr float FrameSeconds = 1.f / 60.f;

// Builds a bare skeleton of three bones, each naming its parent by index, so parents must be added
// first. The offsets add up: 100 for the spine and 60 more put LookFrom 160 above the root.
USkeletalMesh* MakeMesh()
{
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("spine"), 0, FTransform(FVector(0.0, 0.0, 100.0)));
	// No socket is defined; the socket reads find this bone by its name.
	Bones.AddRawBone(LookFrom, 1, FTransform(FVector(0.0, 0.0, 60.0)));
	// Nothing but raw pointers and other objects refer to the skeleton and the mesh here, so both
	// are rooted against garbage collection.
	Skeleton->AddToRoot();
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
	Mesh->SetSkeleton(Skeleton);
	Mesh->AddToRoot();
	return Mesh;
}
}

static void BM_LookAtFrame(benchmark::State& State)
{
	using namespace LookAtBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	USkeletalMesh* Body = MakeMesh();
	TArray<AActor*> Spawned;
	TArray<ULookAtComponent*> LookAts;
	TArray<USkeletalMeshComponent*> Meshes;
	TArray<AActor*> Targets;
	TArray<FVector> Velocities;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Rows of 20, 400 apart: index 45 is column 5, row 2, at (2000, 800, 100).
		const FVector Location(double(Index % 20) * 400.0, double(Index / 20) * 400.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		// Keeps the pawns where they were spawned, with no falling or walking during the engine's
		// frames.
		Pawn->GetCharacterMovement()->SetComponentTickEnabled(false);
		USkeletalMeshComponent* Mesh = Pawn->GetMesh();
		Mesh->SetSkeletalMesh(Body);
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
		ULookAtComponent* LookAt = NewObject<ULookAtComponent>(Pawn, TEXT("LookAt"));
		// The socket names and the rotation flag are set before the component is registered and
		// initialized, so both steps see the final settings.
		LookAt->LookFromSocket = LookFrom;
		LookAt->EyesSocketName = LookFrom;
		LookAt->bAllowActorRotation = false;
		LookAt->RegisterComponent();
		LookAt->InitializeComponent();
		// The frame is driven by hand below.
		LookAt->SetComponentTickEnabled(false);
		const FVector TargetLocation = Location + FVector(600.0, 100.0 * double(Index % 5), 50.0);
		AActor* Target = World->SpawnActor(AActor::StaticClass(), &TargetLocation, nullptr);
		// A plain actor has no root component and so no place of its own. It gets one here, and
		// the location is then set again on that root.
		USceneComponent* Root = NewObject<USceneComponent>(Target, TEXT("Root"));
		Target->SetRootComponent(Root);
		Root->RegisterComponent();
		Root->SetWorldLocation(TargetLocation);
		const FVector Velocity(0.0, Index % 2 == 0 ? 150.0 : -150.0, 0.0);
		// Written by hand because SetWorldLocation moves the target without giving it a velocity,
		// and the lead needs one. Move uses the same value, so the stated velocity matches the
		// real motion.
		Root->ComponentVelocity = Velocity;
		LookAt->LookAtTarget(Target);
		LookAts.Add(LookAt);
		Meshes.Add(Mesh);
		Targets.Add(Target);
		Velocities.Add(Velocity);
		Spawned.Add(Pawn);
		Spawned.Add(Target);
	}
	Loop.Tick();
	if (!Meshes[0]->GetAnimInstance())
	{
		State.SkipWithError("the meshes have no animation instance");
		return;
	}

	double Sink = 0.0;
	// Ticks each component before reading its aim, so the read sees this frame's result. Sink
	// collects values from both sides and is consumed after the loop, which keeps the reads from
	// being optimized away.
	const auto Frame = [&]()
	{
		for (ULookAtComponent* LookAt : LookAts)
		{
			LookAt->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
			Sink += LookAt->GetAimOffsetConsideringHeadAnimation(FrameSeconds, false).Yaw;
		}
	};
	const auto Bare = [&]()
	{
		for (USkeletalMeshComponent* Mesh : Meshes)
		{
			for (int32 Read = 0; Read < 4; ++Read)
			{
				Sink += Mesh->GetSocketLocation(LookFrom).X;
			}
			Sink += Mesh->GetSocketRotation(LookFrom).Yaw;
		}
	};
	// At 150 units a second a target moves 2.5 units per iteration, 750 over the 300 iterations,
	// so the aim has something new to follow each time.
	const auto Move = [&]()
	{
		for (int32 Index = 0; Index < Targets.Num(); ++Index)
		{
			AActor* Target = Targets[Index];
			FVector Next = Target->GetActorLocation() + Velocities[Index] * FrameSeconds;
			Target->GetRootComponent()->SetWorldLocation(Next);
		}
	};
	// One untimed pass, so that work done only on the first run stays out of the samples.
	Frame();

	std::vector<double> Ratios;
	std::vector<double> BareNs;
	std::vector<double> LookAtNs;
	// The side that runs first changes every iteration, so warm caches or a drifting clock speed
	// do not favour one of them.
	bool bLookAtFirst = false;
	for (auto _ : State)
	{
		double TimeBare = 0.0;
		double TimeLookAt = 0.0;
		if (bLookAtFirst)
		{
			TimeLookAt = BenchmarkRatio::TimeNs(Frame);
			TimeBare = BenchmarkRatio::TimeNs(Bare);
		}
		else
		{
			TimeBare = BenchmarkRatio::TimeNs(Bare);
			TimeLookAt = BenchmarkRatio::TimeNs(Frame);
		}
		bLookAtFirst = !bLookAtFirst;
		// The pause affects only the library's own time. The ratios rest on TimeNs, which wraps
		// just the two calls above.
		State.PauseTiming();
		Move();
		State.ResumeTiming();
		// Taken from the two times of the same iteration, so a slow spell that hits both largely
		// cancels out. Both sides cover all components, so the ratio needs no division by Count.
		Ratios.push_back(TimeLookAt / TimeBare);
		BareNs.push_back(TimeBare / Count);
		LookAtNs.push_back(TimeLookAt / Count);
	}
	benchmark::DoNotOptimize(Sink);
	State.counters["RatioMedian"] = BenchmarkRatio::Median(Ratios);
	// Reading through the iterator needs at least one sample, which the fixed iteration count
	// provides.
	State.counters["RatioMin"] = *std::min_element(Ratios.begin(), Ratios.end());
	State.counters["RatioMax"] = *std::max_element(Ratios.begin(), Ratios.end());
	State.counters["BareNsPerLookAt"] = BenchmarkRatio::Median(BareNs);
	State.counters["LookAtNsPerLookAt"] = BenchmarkRatio::Median(LookAtNs);
	State.counters["lookats"] = Count;

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_LookAtFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
