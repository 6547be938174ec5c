// One animation frame of 100 meshes of 60 bones whose head runs the bone look-at node (blending,
// clamped, re-blending on a target that changes every 30 frames), against the same meshes on a
// plain animation instance. Both sides update and evaluate their poses; the ratio (with the node
// over without) is per mesh. The targets are worked out before timing: the look-at side only
// hands each node its target, so both sides time the same work but the node.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "BoneLookAtBenchmarkTypes.h"
#include "Animation/AnimInstance.h"
#include "Animation/Skeleton.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

namespace BoneLookAtBenchmarkPrivate
{
constexpr int32 Count = 100;
constexpr int32 Bones = 60;
constexpr float FrameSeconds = 1.f / 60.f;
const FName Head(TEXT("bone_30"));

// A spine of 30 bones up to the head, then limbs of 30 more hanging off the chest.
USkeletalMesh* MakeMesh()
{
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	FReferenceSkeleton& RefSkeleton = Skeleton->GetMutableReferenceSkeleton();
	RefSkeleton.AddRawBone(TEXT("bone_0"), INDEX_NONE, FTransform::Identity);
	for (int32 Index = 1; Index < Bones; ++Index)
	{
		const int32 Parent = Index <= 30 ? Index - 1 : (Index == 31 ? 20 : Index - 1);
		const FVector Offset = Index <= 30 ? FVector(0.0, 0.0, 5.0) : FVector(0.0, 4.0, -1.0);
		RefSkeleton.AddRawBone(FName(*FString::Printf(TEXT("bone_%d"), Index)), Parent, FTransform(Offset));
	}
	Skeleton->AddToRoot();
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
	Mesh->SetSkeleton(Skeleton);
	Mesh->AddToRoot();
	return Mesh;
}

USkeletalMeshComponent* SpawnMesh(UWorld* World, USkeletalMesh* Asset, UClass* AnimClass, const FVector& Location, TArray<AActor*>& Spawned)
{
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location, nullptr);
	USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
	Actor->SetRootComponent(Root);
	Root->RegisterComponent();
	Root->SetWorldLocation(Location);
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
	Mesh->SetSkeletalMesh(Asset);
	Mesh->SetupAttachment(Root);
	Actor->AddInstanceComponent(Mesh);
	Mesh->RegisterComponent();
	Mesh->SetAnimInstanceClass(AnimClass);
	// The frame is driven by hand below.
	Mesh->SetComponentTickEnabled(false);
	Spawned.Add(Actor);
	return Mesh;
}
}

static void BM_BoneLookAtFrame(benchmark::State& State)
{
	using namespace BoneLookAtBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	USkeletalMesh* Asset = MakeMesh();
	TArray<AActor*> Spawned;
	TArray<USkeletalMeshComponent*> Plain;
	TArray<USkeletalMeshComponent*> Looking;
	TArray<UBenchBoneLookAtAnimInstance*> Instances;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(double(Index % 10) * 300.0, double(Index / 10) * 300.0, 0.0);
		Plain.Add(SpawnMesh(World, Asset, UAnimInstance::StaticClass(), Location, Spawned));
		USkeletalMeshComponent* Mesh = SpawnMesh(World, Asset, UBenchBoneLookAtAnimInstance::StaticClass(), Location + FVector(0.0, 0.0, 1000.0), Spawned);
		UBenchBoneLookAtAnimInstance* Instance = Cast<UBenchBoneLookAtAnimInstance>(Mesh->GetAnimInstance());
		if (!Instance)
		{
			State.SkipWithError("the meshes have no animation instance");
			return;
		}
		FAnimNode_MyLookAt& Node = Instance->Node;
		Node.BoneToModify = FBoneReference(Head);
		Node.bInitialBlendInOutSwitch = true;
		Node.bHasTargetActor = true;
		Node.bUseAngleClamp = true;
		Node.MaxAngleDuringFreeRotation = 70.f;
		Node.bFollowInterpolation = true;
		Node.InterpolationType = EBoneInterpolationType::Cubic;
		Instance->AddSkeletalControl(&Node);
		Looking.Add(Mesh);
		Instances.Add(Instance);
	}
	Loop.Tick();

	// Each mesh's target for each stretch of 30 frames, for every frame the run reaches.
	constexpr int32 FramesPerTarget = 30;
	const int32 Stretches = int32(State.max_iterations) / FramesPerTarget + 2;
	TArray<FVector> Targets;
	Targets.Reserve(Stretches * Count);
	for (int32 Stretch = 0; Stretch < Stretches; ++Stretch)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const double Angle = double(Stretch + Index) * 0.7;
			Targets.Add(Looking[Index]->GetComponentLocation() + FVector(FMath::Cos(Angle) * 200.0, FMath::Sin(Angle) * 200.0, 150.0));
		}
	}

	int32 Frame = 0;
	const auto Evaluate = [](const TArray<USkeletalMeshComponent*>& Meshes)
	{
		for (USkeletalMeshComponent* Mesh : Meshes)
		{
			Mesh->TickAnimation(FrameSeconds);
			Mesh->RefreshBoneTransforms();
		}
	};
	const auto Retarget = [&]()
	{
		++Frame;
		const int32 Stretch = (Frame / FramesPerTarget) % Stretches;
		for (int32 Index = 0; Index < Instances.Num(); ++Index)
		{
			FAnimNode_MyLookAt& Node = Instances[Index]->Node;
			Node.LookAtLocation = Targets[Stretch * Count + Index];
			if (Frame % FramesPerTarget == 0)
			{
				Node.bTargetChangedInterpolationFlipFlop = !Node.bTargetChangedInterpolationFlipFlop;
			}
		}
	};
	Retarget();
	Evaluate(Plain);
	Evaluate(Looking);

	BenchmarkRatio::MeasureInterleavedPerItem(
		State, "Plain", [&]() { Evaluate(Plain); }, Count, "LookAt",
		[&]()
		{
			Evaluate(Looking);
			Retarget();
		},
		Count);
	State.counters["meshes"] = Count;
	State.counters["bones"] = Bones;

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_BoneLookAtFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
