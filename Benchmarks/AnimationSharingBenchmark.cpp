// Frame cost of animation sharing: one manager frame for 500 registered actors (each asked its
// state by the skeleton's state processor, about one in twenty changing state in a frame, the
// shared poses moving on and pushing their pose to every follower mesh). The goal is at most
// 0.3 ms a frame; the per-frame time is reported as its median and range over the iterations.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "AnimationSharingManager.h"
#include "AnimationSharingSetup.h"
#include "AnimationSharingBenchmarkTypes.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace AnimationSharingBenchmarkPrivate
{
// Each tick advances by this fixed step, whatever the real frame took, so 2000 iterations simulate
// about 33.3 s.
constexpr float FrameSeconds = 1.f / 60.f;
// Both the registered states and the wrap of the wanted state use this count, so a wanted state
// always has an entry in the setup.
constexpr int32 NumStates = 4;
constexpr int32 NumBones = 20;

USkeleton* MakeSkeleton(USkeletalMesh*& OutMesh)
{
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	for (int32 Bone = 0; Bone < NumBones; ++Bone)
	{
		// The parent index is Bone - 1, so bone_00 gets -1 and becomes the root, and the others
		// form a single chain.
		Bones.AddRawBone(FName(*FString::Printf(TEXT("bone_%02d"), Bone)), Bone - 1, FTransform(FVector(0.0, 0.0, 10.0)));
	}
	OutMesh = NewObject<USkeletalMesh>(GetTransientPackage());
	OutMesh->SetSkeleton(Skeleton);
	return Skeleton;
}

UAnimSequence* MakeSequence(USkeleton* Skeleton, int32 Index)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SetSkeleton(Skeleton);
	Sequence->SequenceLength = 1.f + float(Index);
	// Starts at 1, so the root bone has no track. The names must match the format used in
	// MakeSkeleton.
	for (int32 Bone = 1; Bone < NumBones; ++Bone)
	{
		FAnimBoneTrack& Track = Sequence->BoneTracks.AddDefaulted_GetRef();
		Track.BoneName = FName(*FString::Printf(TEXT("bone_%02d"), Bone));
		Track.Keys.Add({0.f, FRotator::ZeroRotator});
		// Yaw grows with the length: index 0 turns 10 degrees in 1 s and index 3 turns 40 degrees
		// in 4 s, so every sequence turns at 10 degrees per second.
		Track.Keys.Add({Sequence->SequenceLength, FRotator(0.0, 10.0 * double(Index + 1), 0.0)});
	}
	Sequence->RawCurveData.FindOrAddCurve(TEXT("RootMotion_MoveSpeed")).FloatCurve.AddKey(0.f, 100.f);
	return Sequence;
}
}

static void BM_AnimationSharingFrame(benchmark::State& State)
{
	using namespace AnimationSharingBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	USkeletalMesh* Mesh = nullptr;
	USkeleton* Skeleton = MakeSkeleton(Mesh);
	UAnimationSharingSetup* Setup = NewObject<UAnimationSharingSetup>(GetTransientPackage());
	// Rooted because only a local pointer holds the setup here; the early return above comes
	// before this, so the RemoveFromRoot at the end always pairs with it.
	Setup->AddToRoot();
	FPerSkeletonAnimationSharingSetup& Entry = Setup->SkeletonSettings.AddDefaulted_GetRef();
	Entry.Skeleton = Skeleton;
	Entry.SkeletalMesh = Mesh;
	Entry.StateProcessorClass = UBenchSharingStateProcessor::StaticClass();
	for (int32 Index = 0; Index < NumStates; ++Index)
	{
		FAnimationStateEntry& StateEntry = Entry.AnimationStates.AddDefaulted_GetRef();
		StateEntry.State = uint8(Index);
		StateEntry.AnimationSetups.Add({MakeSequence(Skeleton, Index), 3, true});
	}
	UAnimationSharingManager* Manager = UAnimationSharingManager::GetAnimationSharingManager(World);
	if (Manager)
	{
		Manager->Initialise(Setup);
	}
	else
	{
		UAnimationSharingManager::CreateAnimationSharingManager(World, Setup);
		Manager = UAnimationSharingManager::GetAnimationSharingManager(World);
	}

	const int32 NumActors = int32(State.range(0));
	TArray<AActor*> Actors;
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		const FVector Location(double(Index % 25) * 100.0, double(Index / 25) * 100.0, 0.0);
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location, nullptr);
		USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		Actor->SetRootComponent(Component);
		Component->SetSkeletalMesh(Mesh);
		Component->RegisterComponent();
		Manager->RegisterActor(Actor, FUpdateActorHandle());
		// The entry must exist before the first frame: FindChecked below asserts on a missing key,
		// and the state processor skips an actor that has none.
		WantedStates().Add(Actor, 0);
		Actors.Add(Actor);
	}

	std::vector<double> FrameMs;
	int64 Frame = 0;
	for (auto _ : State)
	{
		// One actor in twenty wants another state this frame.
		for (int32 Index = int32(Frame % 20); Index < Actors.Num(); Index += 20)
		{
			int32& Wanted = WantedStates().FindChecked(Actors[Index]);
			// With 500 actors, frame 3 advances indices 3, 23, ... 483, which is 25 actors. Each
			// actor changes once in 20 frames and wraps from state 3 to 0.
			Wanted = (Wanted + 1) % NumStates;
		}
		// The clock starts after the table changes, so FrameMs holds the manager's tick alone,
		// while the library's own time covers the whole loop body.
		const auto Start = std::chrono::steady_clock::now();
		Manager->Tick(FrameSeconds);
		const auto End = std::chrono::steady_clock::now();
		FrameMs.push_back(std::chrono::duration<double, std::milli>(End - Start).count());
		++Frame;
	}
	// Dereferencing min_element or max_element of an empty range would be undefined.
	if (!FrameMs.empty())
	{
		State.counters["FrameMsMedian"] = BenchmarkRatio::Median(FrameMs);
		State.counters["FrameMsMin"] = *std::min_element(FrameMs.begin(), FrameMs.end());
		State.counters["FrameMsMax"] = *std::max_element(FrameMs.begin(), FrameMs.end());
	}
	// Read before the cleanup loop, which would lower the count.
	State.counters["actors"] = double(Manager->GetNumRegisteredActors());

	for (AActor* Actor : Actors)
	{
		Manager->UnregisterActor(Actor);
		// The table is a function-local static that outlives this run, so entries left behind
		// would keep pointers to destroyed actors.
		WantedStates().Remove(Actor);
		Actor->Destroy();
	}
	Setup->RemoveFromRoot();
}
// The fixed iteration count gives 2000 frame samples, in which each actor changes state 100 times.
BENCHMARK(BM_AnimationSharingFrame)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int ArgC, char** ArgV)
{
	// Unrecognised arguments return 1 before any benchmark runs; otherwise the engine is shut down
	// after the last one.
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
