/*
 * Gives each test its own world and stages AI pawns in it on demand. SetUp must succeed before a
 * helper is called, since the helpers work through World and Blackboard. SpawnAI yields a pawn,
 * the static lookups lead from that pawn to the parts of its controller, and Listen sends a
 * targets component's events to the shared listener. The difficulty and the listener's rooting
 * live outside the world, so TearDown undoes them itself.
 */
#pragma once

// The fixture of the targets suite: a world of the game's game mode with the player and a floor,
// and helpers that place AI pawns of a team, each possessed by the game's AI controller with the
// AI's blackboard (Content/AI/BB_AITargets). The engine's attitude solver and the difficulty come
// back after the test.

#include "TargetsTestTypes.h"
#include "ScopedAttitudeSolver.h"
#include "ScopedMakeNoiseHandler.h"
#include "TestWorld.h"

#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Components/BoxComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include "Core/Framework/MyGameState.h"
#include "LevelFlow/ActorActivationsManager.h"

#include <gtest/gtest.h>

class FTargetsTest : public ::testing::Test
{
protected:
	// A failed ASSERT returns from here at once. GoogleTest then skips the test body but still
	// runs TearDown, which is why Listener is checked for null there.
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ATargetsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Blackboard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AITargets"));
		ASSERT_NE(Blackboard, nullptr);
		// Box extents are half sizes: a centre at Z -50 with a half height of 50 puts the top of
		// the floor at Z 0, so heights in the tests count from the ground.
		ATargetsTestWall* Floor = World->Spawn<ATargetsTestWall>(ATargetsTestWall::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(20000.0, 20000.0, 50.0));
		ASSERT_NE(GetPlayer(), nullptr);
		PlaceAt(GetPlayer(), FVector(-5000.0, 0.0, 100.0));
		// The player stands far off on purpose: nothing here is switched off by its distance.
		if (AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>(); State && State->ActorActivationsManager)
		{
			State->ActorActivationsManager->SetComponentTickEnabled(false);
		}
		Listener = NewObject<UTargetsTestListener>();
		// The fixture is not a UObject, so the garbage collector does not see its Listener
		// pointer. The root set keeps the listener alive until TearDown.
		Listener->AddToRoot();
		UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Read before the next line overwrites it, because the settings object is shared beyond
		// this world.
		SavedDifficulty = Settings->Difficulty;
		Settings->Difficulty = 1;
	}

	void TearDown() override
	{
		if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
		{
			Settings->Difficulty = SavedDifficulty;
		}
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		// The world goes while KeepSolver and KeepMakeNoise still exist; they are destroyed later,
		// with the fixture itself.
		World.Reset();
	}

	APawn* GetPlayer() const { return World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr; }
	AMyGameState* GetGameState() const { return World->GetWorld()->GetGameState<AMyGameState>(); }

	static void PlaceAt(AActor* Actor, const FVector& Location)
	{
		// Without a sweep the actor lands exactly at Location, whatever stands in between, and the
		// teleport flag keeps physics from taking the jump for movement.
		Actor->SetActorLocation(Location, false, nullptr, ETeleportType::TeleportPhysics);
	}

	// A pawn of the team facing Yaw, possessed (unless bPossess is false) by the game's controller
	// with the blackboard; Tune changes its tuning record first. The view stays where the pawn faces.
	ATargetsTestCharacter* SpawnAI(EAITeamIdByType Team, const FVector& Location, double Yaw = 0.0, TFunction<void(FAIProperties&)> Tune = nullptr,
		bool bPossess = true, UClass* ControllerClass = ATargetsTestController::StaticClass())
	{
		const FTransform Transform(FRotator(0.0, Yaw, 0.0), Location);
		ATargetsTestCharacter* Pawn = World->Spawn<ATargetsTestCharacter>(ATargetsTestCharacter::StaticClass(), Transform);
		if (!Pawn)
		{
			return nullptr;
		}
		// A reference, so the writes below land in the pawn's own record, and they are complete
		// before Possess runs.
		FAIProperties& Params = Pawn->AIComponent->AIParams;
		Params.TeamType = Team;
		Params.bFocusOnTarget = false;
		// Runs after the two assignments above, so a test can override the team or the focus flag
		// too.
		if (Tune)
		{
			Tune(Params);
		}
		// With bPossess false the pawn stays without a controller, as its class turns automatic
		// possession off, and the lookups below return null for it.
		if (bPossess)
		{
			ATargetsTestController* Controller = World->Spawn<ATargetsTestController>(ControllerClass, Transform);
			UBlackboardComponent* Board = nullptr;
			// The board is set up before Possess, so it is there for code that runs on possession.
			// Board is just the required output argument; tests get the component through BoardOf.
			Controller->UseBlackboard(Blackboard, Board);
			Controller->Possess(Pawn);
		}
		return Pawn;
	}

	static ATargetsTestController* ControllerOf(const APawn* Pawn) { return Pawn ? Cast<ATargetsTestController>(Pawn->GetController()) : nullptr; }
	// Null for a null pawn, a pawn without a controller, or a controller that is not an
	// ABaseAIController.
	static UAITargetsComponent* TargetsOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->AITargetsComponent.Get() : nullptr;
	}
	static UBlackboardComponent* BoardOf(const APawn* Pawn)
	{
		const AAIController* Controller = Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->GetBlackboardComponent() : nullptr;
	}
	static UAIStatesComponent* StatesOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->AIStateComponent.Get() : nullptr;
	}
	static UAISensesControlComponent* SensesOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->AISensesControlComponent.Get() : nullptr;
	}

	// The targets component's events go to the listener.
	void Listen(UAITargetsComponent* Targets)
	{
		// Call Listen once per component, since AddDynamic does not accept the same binding twice.
		// Events of several components end up mixed in one list.
		Targets->OnTargetSpotted.AddDynamic(Listener, &UTargetsTestListener::OnSpotted);
		Targets->OnTargetChanged.AddDynamic(Listener, &UTargetsTestListener::OnChanged);
		Targets->OnTargetLost.AddDynamic(Listener, &UTargetsTestListener::OnLost);
		Targets->OnTargetSeen.AddDynamic(Listener, &UTargetsTestListener::OnSeen);
		Targets->OnTargetUnseen.AddDynamic(Listener, &UTargetsTestListener::OnUnseen);
		Targets->OnAggressorAdded.AddDynamic(Listener, &UTargetsTestListener::OnAggressorAdded);
		Targets->OnAggressorRemoved.AddDynamic(Listener, &UTargetsTestListener::OnAggressorRemoved);
	}

	// The targets of the records, front to back.
	static TArray<APawn*> Order(const UAITargetsComponent* Targets)
	{
		TArray<APawn*> Pawns;
		for (const FTargetInfo& Info : Targets->GetTargets())
		{
			// A record without a target adds a null, so indices here match those of the records.
			Pawns.Add(Info.Target.Get());
		}
		return Pawns;
	}

	FTimerManager& Timers() const { return World->GetWorld()->GetTimerManager(); }
	float Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Members are destroyed in reverse order, so these two, declared ahead of World, outlive it
	// even if TearDown has not reset it.
	FScopedAttitudeSolver KeepSolver;
	FScopedMakeNoiseHandler KeepMakeNoise;
	TUniquePtr<FTestWorld> World;
	UBlackboardData* Blackboard = nullptr;
	UTargetsTestListener* Listener = nullptr;
	int32 SavedDifficulty = 1;
};
