// One tick of a crime scene while the player searches it: 40 clues of the project's content around
// the scene camera, half of them found by their icon's distance to the screen centre, none under
// the crosshair (every clue is looked at, every on-screen test runs), against what that tick cannot
// do without: one line trace on the clues' channel and 20 projections to the screen, interleaved.
// The ratio is the scene's tick over the raw work.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CineCamera/CineCameraComponent.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Investigation/CSIInitializer.h"
#include "LevelFlow/Investigation/InvestigationHelper.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/FPPCharacter.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace CrimeSceneBenchmarkPrivate
{
constexpr int32 ClueCount = 40;
constexpr float TickSeconds = 1.0f / 60.0f;
const FVector SceneLocation(0.0, 0.0, 170.0);

// A clue on an arc in front of the camera, away from its centre line.
FVector CluePlace(int32 Index)
{
	const double Yaw = -40.0 + 80.0 * double(Index) / double(ClueCount - 1);
	const double Side = (Index % 2 == 0) ? 3.0 : -3.0;
	return SceneLocation + FRotator(Side, Yaw + Side, 0.0).Vector() * (400.0 + 10.0 * Index);
}
}

static void BM_CrimeSceneTickVsRawTraceAndProjections(benchmark::State& State)
{
	using namespace CrimeSceneBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	UClass* SceneClass = LoadClass<ACSIInitializer>(nullptr, TEXT("/Game/LevelFlow/Investigation/BP_CrimeScene.BP_CrimeScene_C"));
	UClass* ClueClass = LoadClass<AInvestigationHelper>(nullptr, TEXT("/Game/LevelFlow/Investigation/BP_InvestigationHelper.BP_InvestigationHelper_C"));
	if (!World || !Controller || !SceneClass || !ClueClass)
	{
		State.SkipWithError("the engine, the player or the crime-scene content is missing");
		return;
	}
	// The player character, whose attribute set scales the on-screen test.
	APawn* PreviousPawn = Controller->GetPawn();
	AFPPCharacter* Player = Cast<AFPPCharacter>(World->SpawnActor(AFPPCharacter::StaticClass()));
	if (!Player)
	{
		State.SkipWithError("no player character");
		return;
	}
	Controller->Possess(Player);
	// The content's starting value: icons are scaled 1:1.
	if (UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent)
	{
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusCSIRangeModAttribute(), 1.0f);
	}

	TArray<AInvestigationHelper*> Clues;
	for (int32 Index = 0; Index < ClueCount; ++Index)
	{
		const FTransform Where(CluePlace(Index));
		AInvestigationHelper* Clue = Cast<AInvestigationHelper>(UGameplayStatics::BeginDeferredActorSpawnFromClass(World, ClueClass, Where));
		if (!Clue)
		{
			continue;
		}
		Clue->bShowIconDependingOnDistanceToCrosshair = Index % 2 == 1;
		UGameplayStatics::FinishSpawningActor(Clue, Where);
		Clues.Add(Clue);
	}
	const FTransform SceneWhere(SceneLocation);
	ACSIInitializer* Scene = Cast<ACSIInitializer>(UGameplayStatics::BeginDeferredActorSpawnFromClass(World, SceneClass, SceneWhere));
	if (!Scene || Clues.Num() != ClueCount)
	{
		State.SkipWithError("the scene or its clues did not spawn");
		return;
	}
	for (AInvestigationHelper* Clue : Clues)
	{
		Scene->InvestigationHelpers.Add(Clue);
	}
	Scene->bIsActive = true;
	UGameplayStatics::FinishSpawningActor(Scene, SceneWhere);
	// Searching: the player has the camera, detective mode is off, so no clue is taken.
	Scene->bInvestigationRunning = true;
	Scene->bPlayerHasControl = true;
	Loop.Tick();

	const UCineCameraComponent* Camera = Scene->CineCameraComponent;
	const FVector Start = Camera->GetComponentLocation();
	const FVector End = Start + Camera->GetForwardVector() * 2000.0;
	const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(ACSIInitializer::GetCrosshairTraceType());
	TArray<FVector> IconPlaces;
	for (const AInvestigationHelper* Clue : Clues)
	{
		if (Clue->bShowIconDependingOnDistanceToCrosshair)
		{
			IconPlaces.Add(Clue->GetActorLocation());
		}
	}
	int32 Found = 0;
	const auto Raw = [&] {
		FHitResult Hit;
		Found = World->LineTraceSingleByChannel(Hit, Start, End, Channel, FCollisionQueryParams(NAME_None, false, Scene)) ? 1 : 0;
		for (const FVector& Place : IconPlaces)
		{
			FVector2D Screen;
			UGameplayStatics::ProjectWorldToScreen(Controller, Place, Screen, false);
			benchmark::DoNotOptimize(Screen);
		}
	};
	const auto SceneTick = [&] { Scene->Tick(TickSeconds); };
	BenchmarkRatio::MeasureInterleaved(State, "Raw", Raw, "SceneTick", SceneTick);
	State.counters["Projections"] = double(IconPlaces.Num());
	State.counters["TraceHit"] = double(Found);
	// Every clue visited: none taken, none close to the centre.
	int32 Close = 0;
	for (AInvestigationHelper* Clue : Clues)
	{
		Close += Clue->bShowIconDependingOnDistanceToCrosshair && Clue->ShowIconBasedOnDistanceToCrosshair(1.0f) ? 1 : 0;
	}
	State.counters["Close"] = double(Close);
	State.counters["Focused"] = Scene->FocusedInvestigationHelper ? 1.0 : 0.0;

	Scene->Destroy();
	for (AInvestigationHelper* Clue : Clues)
	{
		Clue->Destroy();
	}
	Controller->UnPossess();
	Player->Destroy();
	if (PreviousPawn)
	{
		Controller->Possess(PreviousPawn);
	}
	Loop.Tick();
}
BENCHMARK(BM_CrimeSceneTickVsRawTraceAndProjections)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
