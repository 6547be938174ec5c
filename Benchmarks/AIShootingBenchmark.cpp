// One frame of the AI's shooting decisions against the raw traces of that frame.
//
// The fixture: 100 AIs, each with two AI weapon holders whose rifles hang from the hand sockets of
// the pawn's skeleton (right and left, as the twin rifleman carries them, the muzzle on the rifle's
// own mesh), a hostile target 200 units ahead, and the decisions' traces run synchronously.
//
// UpdateShooting side: UpdateShooting of every AI, the whole decision chain with its own traces:
// per AI the eye line from the pawn's view to the target (a test trace on the visibility channel,
// once for both weapons), and per weapon the line of sight from the muzzle to the target (a single
// trace on the visibility channel, the target ignored) and the shooting line from the muzzle along
// the pawn's looking direction for the eye-to-target distance (a single trace on the pawn channel).
//
// RawTraces side: exactly those traces, in the same number and order, with the same query kind,
// start and end points, channel, complexity, tags and ignored actors, computed after a warm-up
// frame by the same functions the decisions use, and nothing else.
//
// The ratio (decisions over raw traces, per weapon) is what the decision chain costs on top of the
// traces it cannot do without.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Weapons/Firearms/AIRifle.h"

#include <benchmark/benchmark.h>

namespace AIShootingBenchmarkPrivate
{
constexpr int32 AICount = 100;
constexpr int32 WeaponsPerAI = 2;
constexpr float FrameTime = 1.f / 60.f;

struct FShooter
{
	ABaseAIController* Controller = nullptr;
	APawn* Pawn = nullptr;
	APawn* Target = nullptr;
};

struct FSegment
{
	FVector Start;
	FVector End;
	ECollisionChannel Channel;
	FCollisionQueryParams Params;
	// A test trace (whether anything blocks) rather than a single trace (the first block).
	bool bTest;
};

// What the pawn, its holders and its rifles carry in play.
const TCHAR* const PawnMeshPath = TEXT("/Game/Characters/Dev/SK_DevWalker");
const TCHAR* const RifleMeshPath = TEXT("/Game/Maps/Dev/SK_DevRangeRifle");
const FName HandSockets[WeaponsPerAI] = {FName(TEXT("hand_r")), FName(TEXT("hand_l"))};
const FName MuzzleSocket(TEXT("Muzzle"));
const FVector PawnMeshOffset(0.0, 0.0, -90.0);

// The tags the decisions give their traces.
const FName LineOfSightTag(TEXT("AIShootingControl_LineOfSight"));
const FName ShootingLineTag(TEXT("AIShootingControl_CanShoot"));
const FName EyeLineTag(TEXT("LineOfSight"));
} // namespace AIShootingBenchmarkPrivate

static void BM_AIShootingDecisionsAgainstRawTraces(benchmark::State& State)
{
	using namespace AIShootingBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	USkeletalMesh* PawnMesh = LoadObject<USkeletalMesh>(nullptr, PawnMeshPath);
	USkeletalMesh* RifleMesh = LoadObject<USkeletalMesh>(nullptr, RifleMeshPath);
	if (!PawnMesh || !RifleMesh)
	{
		State.SkipWithError("the pawn's or the rifle's mesh did not load");
		return;
	}
	TArray<FShooter> Shooters;
	TArray<AActor*> Spawned;
	for (int32 Index = 0; Index < AICount; ++Index)
	{
		const FVector Location(double(Index % 10) * 400.0, double(Index / 10) * 400.0 + 10000.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		ABaseAIController* Controller = Cast<ABaseAIController>(World->SpawnActor(ABaseAIController::StaticClass(), &Location, nullptr));
		Controller->bSkipExtraLOSChecks = true;
		Controller->Possess(Pawn);
		const FVector TargetLocation = Location + FVector(200.0, 0.0, 0.0);
		AAICharacter* Target = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &TargetLocation, nullptr));
		Target->AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
		// The pawn's skeleton and the rifle's own mesh give the hand and muzzle sockets; without them
		// the muzzle falls back to the pawn's root, at the capsule's centre.
		Pawn->GetMesh()->SetSkeletalMeshAsset(PawnMesh);
		Pawn->GetMesh()->SetRelativeLocation(PawnMeshOffset);
		for (int32 Weapon = 0; Weapon < WeaponsPerAI; ++Weapon)
		{
			UAIWeaponComponent* Holder = NewObject<UAIWeaponComponent>(Pawn);
			Holder->WeaponAttachPoint = HandSockets[Weapon];
			Holder->RegisterComponent();
			FActorSpawnParameters Params;
			Params.Owner = Pawn;
			Params.Instigator = Pawn;
			Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			AAIRifle* Rifle = World->SpawnActor<AAIRifle>(AAIRifle::StaticClass(), Pawn->GetActorTransform(), Params);
			Rifle->WeaponRange = 3000.f;
			Rifle->WeaponMesh->SetSkeletalMeshAsset(RifleMesh);
			Rifle->MuzzleAttachPoint = MuzzleSocket;
			// The holder hangs the rifle's mesh from its hand socket.
			Rifle->AssignWeaponComponent(Holder);
			Holder->SwitchWeaponTo(Rifle);
			Spawned.Add(Rifle);
		}
		Controller->AITargetsComponent->SetNewTarget(Target, true, false, false, false);
		Controller->AITargetsComponent->SetComponentTickEnabled(false);
		Shooters.Add({Controller, Pawn, Target});
		Spawned.Add(Pawn);
		Spawned.Add(Controller);
		Spawned.Add(Target);
	}
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Loop.Tick();
	}
	for (FShooter& Shooter : Shooters)
	{
		TArray<UAIWeaponComponent*> Holders;
		Shooter.Pawn->GetComponents(Holders);
		for (UAIWeaponComponent* Holder : Holders)
		{
			Holder->SetWeaponEquipState(EWeaponEquipState::Equipped);
			Holder->SetComponentTickEnabled(false);
		}
		UAIShootingControlComponent* Control = Shooter.Controller->AIShootingControlComponent;
		Control->bUseAnynchronousTraceChecks = false;
		Control->ConnectToPawn(Shooter.Pawn);
		Control->SetShootingEnabled(true);
	}

	auto Decide = [&]()
	{
		for (const FShooter& Shooter : Shooters)
		{
			Shooter.Controller->AIShootingControlComponent->UpdateShooting(FrameTime);
		}
	};
	// The traces of one frame of decisions, found the way the decisions find them. Every weapon
	// must go the whole chain (a clear eye line, a clear line of sight, no ally on the shooting
	// line): then the frame traces exactly these, and the raw side's verdicts must agree.
	Decide();
	TArray<FSegment> Segments;
	int32 CanShoot = 0;
	for (const FShooter& Shooter : Shooters)
	{
		UAIShootingControlComponent* Control = Shooter.Controller->AIShootingControlComponent;
		FCollisionQueryParams EyeParams(EyeLineTag, true, Shooter.Pawn);
		EyeParams.AddIgnoredActor(Shooter.Target);
		Segments.Add({Shooter.Pawn->GetPawnViewLocation(), Shooter.Target->GetTargetLocation(Shooter.Pawn), ECC_Visibility, EyeParams, true});
		for (const FWeaponShootingState& Entry : Control->GetWeaponStates())
		{
			CanShoot += Entry.Result == ECanShootResult::CanShoot ? 1 : 0;
			const ULookAtComponent* LookAt = Control->GetEntryLookAt(Entry);
			const FVector Origin = Control->GetShootingOrigin(Entry, LookAt);
			FCollisionQueryParams SightParams(LineOfSightTag, true, Shooter.Pawn);
			SightParams.AddIgnoredActor(Shooter.Target);
			Segments.Add({Origin, Shooter.Target->GetTargetLocation(Shooter.Pawn), ECC_Visibility, SightParams, false});
			FVector Direction = UPawnFunctionLibrary::GetLookingRotation(Shooter.Pawn, LookAt).Vector();
			if (Direction.SizeSquared() > 1e-8)
			{
				Direction.Normalize();
			}
			const float DistSq = Control->GetSquaredDistanceToTarget(Shooter.Target, LookAt);
			Segments.Add({Origin, Origin + Direction * FMath::Sqrt(DistSq), ECC_Pawn, FCollisionQueryParams(ShootingLineTag, true, Shooter.Pawn), false});
		}
	}
	if (CanShoot != AICount * WeaponsPerAI)
	{
		State.SkipWithError("not every weapon went the whole chain");
		return;
	}
	auto Trace = [World](const FSegment& Segment, FHitResult& Hit)
	{
		return Segment.bTest ? World->LineTraceTestByChannel(Segment.Start, Segment.End, Segment.Channel, Segment.Params)
							 : World->LineTraceSingleByChannel(Hit, Segment.Start, Segment.End, Segment.Channel, Segment.Params);
	};
	for (const FSegment& Segment : Segments)
	{
		FHitResult Hit;
		// Only the shooting line may hit, and only the hostile target it aims at.
		if (Trace(Segment, Hit) && (Segment.Channel != ECC_Pawn || !Shooters.ContainsByPredicate([&Hit](const FShooter& Shooter) { return Shooter.Target == Hit.GetActor(); })))
		{
			State.SkipWithError("a raw trace disagrees with the decisions' verdict");
			return;
		}
	}
	auto RawTraces = [&]()
	{
		FHitResult Hit;
		for (const FSegment& Segment : Segments)
		{
			benchmark::DoNotOptimize(Trace(Segment, Hit));
		}
	};
	const int64_t Weapons = int64_t(AICount) * WeaponsPerAI;
	BenchmarkRatio::MeasureInterleavedPerItem(State, "RawTraces", RawTraces, Weapons, "UpdateShooting", Decide, Weapons);
	State.counters["WeaponsCanShoot"] = double(CanShoot);
	State.counters["TracesPerWeapon"] = double(Segments.Num()) / double(Weapons);

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_AIShootingDecisionsAgainstRawTraces)->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
