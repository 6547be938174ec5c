// One frame of AI groups with 20 leaders of 8 members each against the same frame with 2 such
// leaders, per member: each leader stands at its members' centre, answers its queued request and
// walks its member events (one new free-sector event a frame), and every member asks for a sector
// of the 36-slot ring round its group's target. The ratio (20 leaders over 2) shows whether the
// cost per member stays flat as groups are added.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/BaseAIController.h"
#include "AI/CircleManagerComponent.h"
#include "AI/LeaderTargetInfo.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

namespace AIGroupsBenchmarkPrivate
{
constexpr int32 MembersPerLeader = 8;
constexpr int32 RingSlots = 36;
constexpr float FrameSeconds = 1.f / 60.f;

struct FGroup
{
	AAIGroupLeader* Leader = nullptr;
	TArray<UAIGroupComponent*> Members;
	int32 NextReporter = 0;
};

// A group of members round its own target, far from the other groups, with a fresh ring.
bool MakeGroup(UWorld& World, int32 Index, TArray<AActor*>& Spawned, FGroup& Out)
{
	const FVector Center(double(Index % 10) * 5000.0, double(Index / 10) * 5000.0, 100.0);
	AAICharacter* Target = Cast<AAICharacter>(World.SpawnActor(AAICharacter::StaticClass(), &Center, nullptr));
	Target->AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
	Spawned.Add(Target);
	const FName Tag(*FString::Printf(TEXT("GROUP_Bench%d"), Index));
	for (int32 Member = 0; Member < MembersPerLeader; ++Member)
	{
		const double Angle = FMath::DegreesToRadians(360.0 / MembersPerLeader * Member + 5.0);
		const FVector Location = Center + FVector(FMath::Cos(Angle) * 800.0, FMath::Sin(Angle) * 800.0, 0.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World.SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		Pawn->AIComponent->AIParams.DesiredAngleSpanOnCircle = 30.f;
		Pawn->Tags.Add(Tag);
		ABaseAIController* Controller = Cast<ABaseAIController>(World.SpawnActor(ABaseAIController::StaticClass(), &Location, nullptr));
		Controller->Possess(Pawn);
		Controller->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		Spawned.Add(Pawn);
		Spawned.Add(Controller);
		Out.Members.Add(Controller->AIGroupComponent);
	}
	Out.Leader = Out.Members[0]->GetLeader();
	FLeaderTargetInfo* Record = Out.Leader ? Out.Leader->FindTargetInfo(Target) : nullptr;
	if (!Record)
	{
		return false;
	}
	TArray<FVector> Ring = {Center};
	for (int32 Slot = RingSlots - 1; Slot >= 0; --Slot)
	{
		const double Angle = FMath::DegreesToRadians(360.0 / RingSlots * Slot);
		Ring.Add(Center + FVector(FMath::Cos(Angle) * 600.0, FMath::Sin(Angle) * 600.0, 0.0));
	}
	Out.Leader->CircleManagerComponent->ApplyQueryResult(Ring, *Record);
	return Record->Slots.Num() == RingSlots;
}

// One frame of the groups: the leaders' own work, then every member's sector request.
void RunFrame(TArray<FGroup>& Groups)
{
	for (FGroup& Group : Groups)
	{
		UAIGroupComponent* Reporter = Group.Members[Group.NextReporter];
		Group.NextReporter = (Group.NextReporter + 1) % Group.Members.Num();
		Group.Leader->ReportMemberEvent(Reporter->GetPawnFromActor(), EAIGroupMessageType::FreeSector, 0.f);
		Group.Leader->Tick(FrameSeconds);
		for (UAIGroupComponent* Member : Group.Members)
		{
			benchmark::DoNotOptimize(Member->RequestCircleSector(false, true));
		}
	}
}
}

static void BM_AIGroupsFrame(benchmark::State& State)
{
	using namespace AIGroupsBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AActor*> Spawned;
	TArray<FGroup> Few;
	TArray<FGroup> Many;
	for (int32 Index = 0; Index < 22; ++Index)
	{
		FGroup Group;
		if (!MakeGroup(*World, Index, Spawned, Group))
		{
			State.SkipWithError("a group has no leader or ring");
			return;
		}
		(Index < 2 ? Few : Many).Add(Group);
	}
	// The first requests lock their sectors; from then on each frame is the steady state.
	RunFrame(Few);
	RunFrame(Many);
	BenchmarkRatio::MeasureInterleavedPerItem(
		State, "TwoLeaders", [&]() { RunFrame(Few); }, 2 * MembersPerLeader, "TwentyLeaders", [&]() { RunFrame(Many); }, 20 * MembersPerLeader);

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_AIGroupsFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
