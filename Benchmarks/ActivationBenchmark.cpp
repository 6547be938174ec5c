// Freezing and restoring 200 AI characters with their controllers through their activation
// components (a manual switch off and on, done at once) against the same engine setters called
// directly on the same components: actor tick and collision, each component's tick and activity,
// primitives' collision, physics and overlaps, the meshes' anim classes, and the controllers. The
// ratio (activation component over direct calls) has a goal of at most 1.5.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/MovementComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"

#include <benchmark/benchmark.h>

namespace ActivationBenchmarkPrivate
{
constexpr int32 NumCharacters = 200;

// A primitive's settings as they were before the freeze. Both the profile name and the collision
// mode are kept, because the restore picks one of them depending on the profile.
struct FPrimitiveState
{
	UPrimitiveComponent* Primitive = nullptr;
	ECollisionEnabled::Type Collision = ECollisionEnabled::NoCollision;
	FName Profile;
	bool bPhysics = false;
	bool bOverlaps = false;
};

// Activity and tick are stored separately, since a component can be active with its tick off.
struct FComponentState
{
	UActorComponent* Component = nullptr;
	bool bActive = false;
	bool bTick = false;
};

// What the direct side records for one actor, as the activation component would.
struct FDirectRecord
{
	TArray<FComponentState> Components;
	TArray<FPrimitiveState> Primitives;
	TArray<TPair<USkeletalMeshComponent*, UClass*>> Anims;
	bool bTick = false;
	bool bCollision = false;
};

// Fills the record while it switches things off, so each value must be read before the setter that
// overwrites it. Reset keeps the arrays' memory, which lets repeated freezes into the same record
// reuse it.
void FreezeDirect(AActor* Actor, FDirectRecord& Record)
{
	Record.Components.Reset();
	Record.Primitives.Reset();
	Record.Anims.Reset();
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// The activation component is left out of the record and keeps its own tick and activity,
		// so the direct side does not switch off the component the other side works through.
		if (Component->IsA<UGameplayActivationComponent>())
		{
			continue;
		}
		if (USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Component))
		{
			Mesh->SuspendClothingSimulation();
			if (UClass* Anim = Mesh->GetAnimClass())
			{
				Record.Anims.Add({Mesh, Anim});
				Mesh->SetAnimInstanceClass(nullptr);
			}
		}
		if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			// This has to come before the three setters below: changing the collision mode also
			// turns the profile name into "Custom", and the original profile could no longer be
			// restored by name.
			Record.Primitives.Add({Primitive, Primitive->GetCollisionEnabled(), Primitive->GetCollisionProfileName(), Primitive->IsSimulatingPhysics(),
				Primitive->GetGenerateOverlapEvents()});
			Primitive->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			Primitive->SetSimulatePhysics(false);
			Primitive->SetGenerateOverlapEvents(false);
		}
		// Deactivate clears the active flag and the tick, so both are read first.
		Record.Components.Add({Component, Component->IsActive(), Component->IsComponentTickEnabled()});
		Component->SetComponentTickEnabled(false);
		Component->Deactivate();
	}
	Record.bTick = Actor->IsActorTickEnabled();
	Actor->SetActorTickEnabled(false);
	Record.bCollision = Actor->GetActorEnableCollision();
	Actor->SetActorEnableCollision(false);
}

// Expects a record filled by FreezeDirect for the same actor, whose components must still exist
// because the record holds raw pointers. The record is not changed, and the next freeze overwrites
// it.
void RestoreDirect(AActor* Actor, const FDirectRecord& Record)
{
	for (const TPair<USkeletalMeshComponent*, UClass*>& Anim : Record.Anims)
	{
		// Clearing the class dropped the anim instance, so setting it again creates a new one
		// instead of resuming the old one.
		Anim.Key->SetAnimInstanceClass(Anim.Value);
		Anim.Key->ResumeClothingSimulation();
	}
	for (const FPrimitiveState& State : Record.Primitives)
	{
		State.Primitive->SetSimulatePhysics(State.bPhysics);
		// A named profile brings back the collision mode and the channel responses together.
		// "Custom" names no profile to load, so there the recorded mode is set directly.
		if (State.Profile == FName(TEXT("Custom")))
		{
			State.Primitive->SetCollisionEnabled(State.Collision);
		}
		else
		{
			State.Primitive->SetCollisionProfileName(State.Profile, true);
		}
		State.Primitive->SetGenerateOverlapEvents(State.bOverlaps);
	}
	for (const FComponentState& State : Record.Components)
	{
		if (State.bActive)
		{
			State.Component->Activate(true);
		}
		// Must follow Activate, which turns the tick on by itself. For a component recorded with
		// bActive true and bTick false, Activate enables the tick and this line switches it off
		// again.
		State.Component->SetComponentTickEnabled(State.bTick);
	}
	Actor->SetActorTickEnabled(Record.bTick);
	Actor->SetActorEnableCollision(Record.bCollision);
}
}

static void BM_FreezeAndRestoreCharacters(benchmark::State& State)
{
	using namespace ActivationBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AAICharacter*> Characters;
	TArray<AActor*> Spawned;
	for (int32 Index = 0; Index < NumCharacters; ++Index)
	{
		const FVector Location(double(Index % 20) * 300.0, double(Index / 20) * 300.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		ABaseAIController* Controller = Cast<ABaseAIController>(World->SpawnActor(ABaseAIController::StaticClass(), &Location, nullptr));
		// The component is checked here once, because the measured loop calls it on every pawn
		// without a test.
		if (!Pawn || !Controller || !Pawn->GameplayActivationComponent)
		{
			State.SkipWithError("the characters could not be spawned");
			return;
		}
		Controller->Possess(Pawn);
		Characters.Add(Pawn);
		Spawned.Add(Pawn);
		Spawned.Add(Controller);
	}
	TArray<FDirectRecord> PawnRecords;
	TArray<FDirectRecord> ControllerRecords;
	// Sized up front so that a character's index also selects its pawn and controller records, and
	// no array of records grows while measured.
	PawnRecords.SetNum(NumCharacters);
	ControllerRecords.SetNum(NumCharacters);

	// Freezes all the characters before restoring the first, the same order as the other side.
	// Each pass ends with everything restored, so the next one, of either side, starts from
	// running characters.
	const auto Direct = [&]()
	{
		for (int32 Index = 0; Index < NumCharacters; ++Index)
		{
			AAICharacter* Pawn = Characters[Index];
			FreezeDirect(Pawn, PawnRecords[Index]);
			if (AController* Controller = Pawn->GetController())
			{
				FreezeDirect(Controller, ControllerRecords[Index]);
			}
		}
		for (int32 Index = 0; Index < NumCharacters; ++Index)
		{
			AAICharacter* Pawn = Characters[Index];
			RestoreDirect(Pawn, PawnRecords[Index]);
			if (AController* Controller = Pawn->GetController())
			{
				RestoreDirect(Controller, ControllerRecords[Index]);
			}
		}
	};
	// Only the pawn's component is called, with the same reason for switching off and on.
	const auto ThroughComponent = [&]()
	{
		for (AAICharacter* Pawn : Characters)
		{
			Pawn->GameplayActivationComponent->PerformDeactivation(EActivationReason::Manual);
		}
		for (AAICharacter* Pawn : Characters)
		{
			Pawn->GameplayActivationComponent->PerformActivation(EActivationReason::Manual);
		}
	};
	// One item is one character frozen and restored once, so both sides are divided by the same
	// 200.
	BenchmarkRatio::MeasureInterleavedPerItem(State, "Direct", Direct, NumCharacters, "Activation", ThroughComponent, NumCharacters, "Activation");
	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
}
BENCHMARK(BM_FreezeAndRestoreCharacters)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
