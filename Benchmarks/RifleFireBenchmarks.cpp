// A frame of rifle fire against the bare traces it stands on: 100 AI holders, each with an
// automatic rifle at 1,200 shots a minute, fire at a wall for one frame of 1/20 s (one shot each:
// the rifle's tick, its shot and its asynchronous weapon trace), and the frame's traces are
// answered (the rifle's hit processing and the wall's damage). The bare side asks the same 100
// asynchronous line traces, from the same muzzles along the same aim with the same query, and has
// them answered into a receiver that reads the first hit. The ratio is rifles over bare traces.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "Animation/Skeleton.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "RifleFireBenchmarkTypes.h"
#include "UObject/StrongObjectPtr.h"

#include <benchmark/benchmark.h>

namespace RifleFireBenchmarksPrivate
{
constexpr float FrameSeconds = 0.05f;
constexpr ECollisionChannel WeaponTraceChannel = ECC_GameTraceChannel3;

// A new frame begins and the previous frame's asynchronous queries are answered, as at the end of
// a world tick.
void AnswerFrame(UWorld& World)
{
	FWorldDelegates::OnWorldTickStart.Broadcast(&World, LEVELTICK_All, FrameSeconds);
	World.ProcessAsyncCollisionQueries();
}

// A rifle mesh with its muzzle socket 60 units ahead of the grip, as the game's rifles have.
USkeletalMesh* RifleMesh()
{
	static USkeletalMesh* Made = []
	{
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		Skeleton->AddToRoot();
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
		Mesh->SetSkeleton(Skeleton);
		Mesh->AddSocket(TEXT("Muzzle"), TEXT("root"), FTransform(FVector(60.0, 0.0, 0.0)));
		Mesh->AddToRoot();
		return Mesh;
	}();
	return Made;
}

struct FShooter
{
	ABenchRifleHolder* Holder = nullptr;
	ABenchRifle* Rifle = nullptr;
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	FCollisionQueryParams Params;
};
}

static void BM_RifleFireVsBareAsyncTraces(benchmark::State& State)
{
	using namespace RifleFireBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	const FVector WallLocation(2500.0, 0.0, 100.0);
	ABenchRifleWall* Wall = Cast<ABenchRifleWall>(World->SpawnActor(ABenchRifleWall::StaticClass(), &WallLocation, nullptr));

	TArray<FShooter> Shooters;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Five rows of twenty, each row higher than the one in front, so every shot reaches the wall.
		const FVector Location(double(Index / 20) * -150.0, double(Index % 20) * 150.0 - 1425.0, 100.0 + double(Index / 20) * 200.0);
		FShooter Shooter;
		Shooter.Holder = Cast<ABenchRifleHolder>(World->SpawnActor(ABenchRifleHolder::StaticClass(), &Location, nullptr));
		FActorSpawnParameters Parameters;
		Parameters.Owner = Shooter.Holder;
		Shooter.Rifle = Cast<ABenchRifle>(World->SpawnActor(ABenchRifle::StaticClass(), &Location, nullptr, Parameters));
		if (!Shooter.Holder || !Shooter.Rifle)
		{
			State.SkipWithError("a shooter could not be spawned");
			return;
		}
		Shooter.Rifle->WeaponMesh->SetSkeletalMeshAsset(RifleMesh());
		Shooter.Rifle->MuzzleAttachPoint = TEXT("Muzzle");
		Shooter.Rifle->AssignWeaponComponent(Shooter.Holder->Weapons);
		Shooter.Holder->Weapons->SwitchWeaponTo(Shooter.Rifle);
		Shooters.Add(MoveTemp(Shooter));
	}
	// Equipped, then the trigger held.
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Loop.Tick();
	}
	for (FShooter& Shooter : Shooters)
	{
		Shooter.Rifle->SetActorTickEnabled(false);
		Shooter.Rifle->StartShooting();
		Shooter.Start = Shooter.Rifle->GetAimOrigin();
		Shooter.End = Shooter.Start + Shooter.Rifle->GetAimDirection() * double(Shooter.Rifle->GetWeaponConfig().WeaponRange);
		Shooter.Params = FCollisionQueryParams(TEXT("WeaponTrace"), true, Shooter.Rifle);
		Shooter.Params.AddIgnoredActor(Shooter.Holder);
		Shooter.Params.bReturnPhysicalMaterial = true;
	}

	TStrongObjectPtr<UBenchTraceReceiver> Receiver(NewObject<UBenchTraceReceiver>(GetTransientPackage()));
	FTraceDelegate ReceiverDelegate;
	ReceiverDelegate.BindUObject(Receiver.Get(), &UBenchTraceReceiver::OnTraceDone);

	const auto FireRifles = [&]()
	{
		for (const FShooter& Shooter : Shooters)
		{
			Shooter.Rifle->Tick(FrameSeconds);
		}
		AnswerFrame(*World);
	};
	const auto BareTraces = [&]()
	{
		for (const FShooter& Shooter : Shooters)
		{
			World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Shooter.Start, Shooter.End, WeaponTraceChannel, Shooter.Params,
				FCollisionResponseParams::DefaultResponseParam, &ReceiverDelegate);
		}
		AnswerFrame(*World);
	};
	// A few frames of each first, so both sides start warm.
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		FireRifles();
		BareTraces();
	}

	int64 ShotsBefore = 0;
	for (const FShooter& Shooter : Shooters)
	{
		ShotsBefore += Shooter.Rifle->GetShootedAmmo();
	}
	const int64 WallHitsBefore = Wall->Hits;
	const int64 BareHitsBefore = Receiver->Hits;
	int64 RifleFrames = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"BareTraces", BareTraces,
		"Rifles", [&]()
		{
			FireRifles();
			++RifleFrames;
		},
		int64(Count));

	int64 ShotsAfter = 0;
	for (const FShooter& Shooter : Shooters)
	{
		ShotsAfter += Shooter.Rifle->GetShootedAmmo();
	}
	const double Frames = double(FMath::Max<int64>(RifleFrames, 1));
	State.counters["rifles"] = double(Count);
	State.counters["shotsPerRifleFrame"] = double(ShotsAfter - ShotsBefore) / (Frames * double(Count));
	State.counters["wallHitsPerRifleFrame"] = double(Wall->Hits - WallHitsBefore) / Frames;
	State.counters["bareHitsPerFrame"] = double(Receiver->Hits - BareHitsBefore) / Frames;

	for (FShooter& Shooter : Shooters)
	{
		Shooter.Rifle->StopShooting(true);
		Shooter.Rifle->Destroy();
		if (AController* Controller = Shooter.Holder->GetController())
		{
			Controller->Destroy();
		}
		Shooter.Holder->Destroy();
	}
	Wall->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_RifleFireVsBareAsyncTraces)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(400);

namespace RifleFireBenchmarksPrivate
{
// Five rows of twenty holders, each row higher than the one in front, facing a wall at Offset;
// every rifle of RifleClass is equipped.
template<class TRifle>
bool SpawnShooters(UWorld& World, int32 Count, const FVector& Offset, TArray<TRifle*>& OutRifles, TArray<AActor*>& OutActors)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location = Offset + FVector(double(Index / 20) * -150.0, double(Index % 20) * 150.0 - 1425.0, 100.0 + double(Index / 20) * 200.0);
		ABenchRifleHolder* Holder = Cast<ABenchRifleHolder>(World.SpawnActor(ABenchRifleHolder::StaticClass(), &Location, nullptr));
		FActorSpawnParameters Parameters;
		Parameters.Owner = Holder;
		TRifle* Rifle = Cast<TRifle>(World.SpawnActor(TRifle::StaticClass(), &Location, nullptr, Parameters));
		if (!Holder || !Rifle)
		{
			return false;
		}
		Rifle->WeaponMesh->SetSkeletalMeshAsset(RifleMesh());
		Rifle->MuzzleAttachPoint = TEXT("Muzzle");
		Rifle->AssignWeaponComponent(Holder->Weapons);
		Holder->Weapons->SwitchWeaponTo(Rifle);
		OutRifles.Add(Rifle);
		OutActors.Add(Holder);
		OutActors.Add(Rifle);
	}
	return true;
}
}

// One frame of 100 AI rifles firing a burst (difficulty damage, miss counting, the tuning's spread,
// the reload count) against one frame of 100 rifles of the rifle's own cycle firing the same shots
// at the same rate into a wall of their own; both frames answer their traces. The ratio is AI
// rifles over base rifles.
static void BM_AIRifleBurstsVsBaseRifles(benchmark::State& State)
{
	using namespace RifleFireBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	const FVector AIOffset(0.0, 9000.0, 0.0);
	const FVector BaseWallLocation(2500.0, 0.0, 100.0);
	const FVector AIWallLocation = BaseWallLocation + AIOffset;
	ABenchRifleWall* BaseWall = Cast<ABenchRifleWall>(World->SpawnActor(ABenchRifleWall::StaticClass(), &BaseWallLocation, nullptr));
	ABenchRifleWall* AIWall = Cast<ABenchRifleWall>(World->SpawnActor(ABenchRifleWall::StaticClass(), &AIWallLocation, nullptr));
	TArray<ABenchRifle*> BaseRifles;
	TArray<ABenchAIRifle*> AIRifles;
	TArray<AActor*> Spawned;
	if (!BaseWall || !AIWall || !SpawnShooters(*World, Count, FVector::ZeroVector, BaseRifles, Spawned) || !SpawnShooters(*World, Count, AIOffset, AIRifles, Spawned))
	{
		State.SkipWithError("a shooter could not be spawned");
		return;
	}
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Loop.Tick();
	}
	for (ABenchRifle* Rifle : BaseRifles)
	{
		Rifle->SetActorTickEnabled(false);
		Rifle->StartShooting();
	}
	for (ABenchAIRifle* Rifle : AIRifles)
	{
		Rifle->SetActorTickEnabled(false);
		Rifle->TimeSinceShootingEnded = -1.f;
		Rifle->StartShooting();
	}
	const auto FireBase = [&]()
	{
		for (ABenchRifle* Rifle : BaseRifles)
		{
			Rifle->Tick(FrameSeconds);
		}
		AnswerFrame(*World);
	};
	const auto FireAI = [&]()
	{
		for (ABenchAIRifle* Rifle : AIRifles)
		{
			Rifle->Tick(FrameSeconds);
		}
		AnswerFrame(*World);
	};
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		FireBase();
		FireAI();
	}
	const int64 BaseHitsBefore = BaseWall->Hits;
	const int64 AIHitsBefore = AIWall->Hits;
	int64 Frames = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"BaseRifles", FireBase,
		"AIRifles", [&]()
		{
			FireAI();
			++Frames;
		},
		int64(Count));
	const double Measured = double(FMath::Max<int64>(Frames, 1));
	State.counters["rifles"] = double(Count);
	State.counters["aiWallHitsPerFrame"] = double(AIWall->Hits - AIHitsBefore) / Measured;
	State.counters["baseWallHitsPerFrame"] = double(BaseWall->Hits - BaseHitsBefore) / Measured;

	for (AActor* Actor : Spawned)
	{
		if (const APawn* Pawn = Cast<APawn>(Actor); Pawn && Pawn->GetController())
		{
			Pawn->GetController()->Destroy();
		}
		Actor->Destroy();
	}
	BaseWall->Destroy();
	AIWall->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_AIRifleBurstsVsBaseRifles)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
