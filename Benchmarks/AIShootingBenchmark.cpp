// One frame of the AI's shooting decisions: UpdateShooting for 100 AIs with two AI weapon holders
// each, rifles in hand and a target in front, the traces run synchronously, against the same
// number of raw world line traces along the same segments (the eye line, the weapon's line of
// sight and the shooting line of every weapon). The ratio (decisions over raw traces) shows what
// the decision chain costs on top of its traces.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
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
	// The same ignores the decisions use: a ray that stops in the shooter's own capsule would make
	// the raw side cheaper than any real trace.
	FCollisionQueryParams Params;
};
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
		for (int32 Weapon = 0; Weapon < WeaponsPerAI; ++Weapon)
		{
			UAIWeaponComponent* Holder = NewObject<UAIWeaponComponent>(Pawn);
			Holder->RegisterComponent();
			FActorSpawnParameters Params;
			Params.Owner = Pawn;
			AAIRifle* Rifle = World->SpawnActor<AAIRifle>(AAIRifle::StaticClass(), Pawn->GetActorTransform(), Params);
			Rifle->WeaponRange = 3000.f;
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
	// The segments the decisions trace: the eye line, the line of sight and the shooting line.
	Decide();
	TArray<FSegment> Segments;
	int32 CanShoot = 0;
	for (const FShooter& Shooter : Shooters)
	{
		const FVector Eye = UPawnFunctionLibrary::GetEyePoint(Shooter.Pawn);
		const FVector Aim = Shooter.Target->GetTargetLocation(Shooter.Pawn);
		for (const FWeaponShootingState& Entry : Shooter.Controller->AIShootingControlComponent->GetWeaponStates())
		{
			CanShoot += Entry.Result == ECanShootResult::CanShoot ? 1 : 0;
			FCollisionQueryParams SightParams(NAME_None, true, Shooter.Pawn);
			SightParams.AddIgnoredActor(Shooter.Target);
			const FCollisionQueryParams LineParams(NAME_None, true, Shooter.Pawn);
			Segments.Add({Shooter.Pawn->GetPawnViewLocation(), Aim, ECC_Visibility, SightParams});
			Segments.Add({Eye, Aim, ECC_Visibility, SightParams});
			Segments.Add({Eye, Aim, ECC_Pawn, LineParams});
		}
	}
	auto RawTraces = [&]()
	{
		FHitResult Hit;
		for (const FSegment& Segment : Segments)
		{
			World->LineTraceSingleByChannel(Hit, Segment.Start, Segment.End, Segment.Channel, Segment.Params);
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
