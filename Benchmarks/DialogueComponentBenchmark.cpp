// One frame of 200 idle dialogue components in press mode, each on an NPC with a dialogue look-at
// and a topic dialogue held by the game's game state (as in the game), with the player's pawn far
// beyond every NPC's radii, against 200 components whose tick only reads the owner's location. Both sides run their component ticks by
// hand, interleaved in every iteration; the ratio (dialogue over bare) is per component.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Core/Framework/MyGameState.h"
#include "DialogueBenchmarkTypes.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"

#include <benchmark/benchmark.h>

namespace DialogueComponentBenchmarkPrivate
{
constexpr int32 Count = 200;
constexpr float FrameSeconds = 1.f / 60.f;
}

static void BM_IdleDialogueComponentFrame(benchmark::State& State)
{
	using namespace DialogueComponentBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	// The game's game state keeps the dialogue data actors, as it does in the game.
	AGameStateBase* PreviousGameState = World->GetGameState();
	AMyGameState* GameState = Cast<AMyGameState>(World->SpawnActor(AMyGameState::StaticClass(), nullptr, nullptr));
	World->SetGameState(GameState);
	TArray<AActor*> Spawned;
	// The player stands far away from every NPC.
	APlayerController* Controller = World->GetFirstPlayerController();
	APawn* PreviousPawn = Controller ? Controller->GetPawn() : nullptr;
	const FVector FarAway(1.0e6, 1.0e6, 100.0);
	ACharacter* Player = Cast<ACharacter>(World->SpawnActor(ACharacter::StaticClass(), &FarAway, nullptr));
	if (!Controller || !Player)
	{
		State.SkipWithError("no player to stand far away");
		return;
	}
	Player->GetCharacterMovement()->SetComponentTickEnabled(false);
	Controller->Possess(Player);
	TArray<UDialogueInteractiveComponent*> Dialogues;
	TArray<UBenchOwnerLocationComponent*> Bare;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(double(Index % 20) * 400.0, double(Index / 20) * 400.0, 100.0);
		ABenchDialogueNPC* Npc = Cast<ABenchDialogueNPC>(World->SpawnActor(ABenchDialogueNPC::StaticClass(), &Location, nullptr));
		Npc->GetCharacterMovement()->SetComponentTickEnabled(false);
		Npc->LookAt->SetComponentTickEnabled(false);
		Npc->Dialogue->SetInteractionTopicDialogue(AInteractiveDialogueTopicData::StaticClass());
		Npc->Dialogue->Activate();
		Npc->Dialogue->SetComponentTickEnabled(false);
		Dialogues.Add(Npc->Dialogue);
		Spawned.Add(Npc);

		AActor* Plain = World->SpawnActor(AActor::StaticClass(), &Location, nullptr);
		USceneComponent* Root = NewObject<USceneComponent>(Plain, TEXT("Root"));
		Plain->SetRootComponent(Root);
		Root->RegisterComponent();
		UBenchOwnerLocationComponent* Reader = NewObject<UBenchOwnerLocationComponent>(Plain, TEXT("Reader"));
		Reader->RegisterComponent();
		Reader->SetComponentTickEnabled(false);
		Bare.Add(Reader);
		Spawned.Add(Plain);
	}
	Loop.Tick();

	const auto DialogueFrame = [&]()
	{
		for (UDialogueInteractiveComponent* Dialogue : Dialogues)
		{
			Dialogue->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		}
	};
	const auto BareFrame = [&]()
	{
		for (UBenchOwnerLocationComponent* Reader : Bare)
		{
			Reader->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		}
	};
	DialogueFrame();
	BareFrame();
	BenchmarkRatio::MeasureInterleavedPerItem(State, "Bare", BareFrame, Count, "Dialogue", DialogueFrame, Count);
	double Sink = 0.0;
	for (const UBenchOwnerLocationComponent* Reader : Bare)
	{
		Sink += Reader->Sum;
	}
	benchmark::DoNotOptimize(Sink);
	State.counters["components"] = Count;
	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Controller->UnPossess();
	Player->Destroy();
	if (PreviousPawn)
	{
		Controller->Possess(PreviousPawn);
	}
	World->SetGameState(PreviousGameState);
	if (GameState)
	{
		GameState->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_IdleDialogueComponentFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
