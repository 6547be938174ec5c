/*
 * Walks the player pawn along a line and drives one objective through four scripted steps, while
 * delegates bound at the start of play turn what happens into log lines. Tick owns the clock: it
 * adds up time while the first player has a pawn, moves the pawn at half-second marks and starts
 * an objective step at 1, 2, 3 and 4 seconds. The objective calls go to the objectives manager,
 * whose events come back through the handlers here. Those handlers share LogObjective, which also
 * prints telemetry records not yet written, so records appear beneath the event that was logged
 * after they were sent.
 */
#include "Dev/DevActivationDriver.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectivesManager.h"
#include "Online/GameStatistics.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevActivation, Log, All);

namespace DevActivationDriverPrivate
{
FString SwitchName(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("none"));
}

const TCHAR* ReasonText(EActivationReason Reason)
{
	switch (Reason)
	{
	case EActivationReason::Manual:
		return TEXT("Manual");
	case EActivationReason::Automatic:
		return TEXT("Automatic");
	// Any reason other than the two above is reported as Force, including values added to the enum
	// later.
	default:
		return TEXT("Force");
	}
}
}

using namespace DevActivationDriverPrivate;

ADevActivationDriver::ADevActivationDriver(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevActivationDriver::BeginPlay()
{
	Super::BeginPlay();
	// One pass over the actors present now: an actor spawned later is not bound, so its switches
	// do not reach the log. A switch broadcast before this point is missed as well.
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		if (UGameplayActivationComponent* Activation = It->FindComponentByClass<UGameplayActivationComponent>())
		{
			Activation->OnActivatedOwner.AddUniqueDynamic(this, &ADevActivationDriver::OnActivated);
			Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &ADevActivationDriver::OnDeactivated);
		}
	}
	if (UObjectivesManager* Objectives = UGlobalFunctionLibrary::GetObjectivesManager(this))
	{
		Objectives->OnObjectiveActivated.AddUniqueDynamic(this, &ADevActivationDriver::OnObjectiveActivated);
		Objectives->OnObjectiveCompleted.AddUniqueDynamic(this, &ADevActivationDriver::OnObjectiveCompleted);
		Objectives->OnObjectiveTracked.AddUniqueDynamic(this, &ADevActivationDriver::OnObjectiveTracked);
		Objectives->OnObjectiveStageChanged.AddUniqueDynamic(this, &ADevActivationDriver::OnObjectiveStageChanged);
		Objectives->OnObjectiveTrackedActorsChanged.AddUniqueDynamic(this, &ADevActivationDriver::OnObjectiveTrackedActorsChanged);
	}
}

void ADevActivationDriver::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	APawn* Pawn = Player ? Player->GetPawn() : nullptr;
	// The clock stands still without a pawn, so the walk and the objective steps wait for one
	// instead of running ahead.
	if (!Pawn)
	{
		return;
	}
	const float Before = Elapsed;
	Elapsed += DeltaSeconds;
	// The player walks in half-second steps, so the log reads as a route.
	const float StepSeconds = 0.5f;
	// The floors differ when this frame crosses a half-second mark: 0.49 to 0.51 gives 0 and 1.
	// Testing Before rather than Elapsed lets the frame that passes the end of a 6 second walk
	// still make the final move to End.
	if (FMath::FloorToInt(Before / StepSeconds) != FMath::FloorToInt(Elapsed / StepSeconds) && Before <= WalkSeconds)
	{
		// The position comes from total time, not from the last position, so a long frame skips
		// marks without falling behind. At 1.5 s of 6 the pawn is a quarter of the way. The lower
		// bound on WalkSeconds prevents a division by zero.
		const float Alpha = FMath::Clamp(Elapsed / FMath::Max(WalkSeconds, KINDA_SMALL_NUMBER), 0.f, 1.f);
		const FVector Location = FMath::Lerp(Start, End, double(Alpha));
		Pawn->SetActorLocation(Location, false, nullptr, ETeleportType::TeleportPhysics);
		UE_LOG(LogDevActivation, Display, TEXT("%.1f s: player at x %.0f"), World->GetTimeSeconds(), Location.X);
	}
	// Step 0 is due at 1 s and step 3 at 4 s, whatever WalkSeconds is. One step runs per tick, so
	// after a long frame the overdue steps follow on the next ticks in order.
	if (Elapsed >= float(NextObjectiveStep + 1) && NextObjectiveStep < 4)
	{
		// The counter moves on even when RunObjectiveStep returns early, so a step skipped for
		// lack of a manager or class is not tried again.
		RunObjectiveStep(NextObjectiveStep++);
	}
}

void ADevActivationDriver::RunObjectiveStep(int32 Step)
{
	UObjectivesManager* Objectives = UGlobalFunctionLibrary::GetObjectivesManager(this);
	if (!Objectives || !ObjectiveClass)
	{
		return;
	}
	switch (Step)
	{
	case 0:
		Objectives->ActivateObjective(ObjectiveClass);
		break;
	case 1:
		Objectives->ChangeObjectiveStage(ObjectiveClass, 1);
		break;
	case 2:
		Objectives->SetObjectiveTargetActor(ObjectiveClass, ObjectiveTarget, true, false);
		break;
	// Reached with step 3, since Tick stops handing out steps at 4.
	default:
		Objectives->CompleteObjective(ObjectiveClass);
		break;
	}
}

void ADevActivationDriver::LogSwitch(AActor* Actor, const TCHAR* What) const
{
	const UGameplayActivationComponent* Activation = Actor ? Actor->FindComponentByClass<UGameplayActivationComponent>() : nullptr;
	// A pawn switched off says whether its controller was frozen with it.
	const TCHAR* Controller = TEXT("");
	if (Activation && Cast<APawn>(Actor) && !Activation->IsOwnerActive())
	{
		Controller = Activation->IsControllerDisabled() ? TEXT(", controller frozen") : TEXT(", controller kept");
	}
	UE_LOG(LogDevActivation, Display, TEXT("%.1f s: %s %s (%s%s)"), GetWorld()->GetTimeSeconds(), What, *SwitchName(Actor),
		Activation ? ReasonText(Activation->GetLastReason()) : TEXT("?"), Controller);
}

void ADevActivationDriver::OnActivated(AActor* Actor)
{
	LogSwitch(Actor, TEXT("activated"));
}

void ADevActivationDriver::OnDeactivated(AActor* Actor)
{
	LogSwitch(Actor, TEXT("deactivated"));
}

void ADevActivationDriver::LogObjective(const FString& What)
{
	UE_LOG(LogDevActivation, Display, TEXT("%.1f s: objective %s"), GetWorld()->GetTimeSeconds(), *What);
	const UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this);
	if (!Statistics)
	{
		return;
	}
	// The index is a member, so it carries on where the last call stopped: with 3 records written
	// and 5 present, records 3 and 4 are printed. This relies on SentEvents not being shortened
	// during play.
	for (; TelemetryLogged < Statistics->SentEvents.Num(); ++TelemetryLogged)
	{
		const FGameStatisticsEvent& Event = Statistics->SentEvents[TelemetryLogged];
		for (const TPair<FString, FString>& Field : Event.StringFields)
		{
			UE_LOG(LogDevActivation, Display, TEXT("    telemetry %s: %s = \"%s\""), *Event.EventType, *Field.Key, *Field.Value);
		}
	}
}

void ADevActivationDriver::OnObjectiveActivated(AObjective* Objective)
{
	LogObjective(FString::Printf(TEXT("activated %s"), *SwitchName(Objective ? Objective->GetClass() : nullptr)));
}

void ADevActivationDriver::OnObjectiveCompleted(AObjective* Objective)
{
	LogObjective(FString::Printf(TEXT("completed %s (%d markers, %d targets left)"), *SwitchName(Objective ? Objective->GetClass() : nullptr),
		Objective ? Objective->GetMarkers().Num() : 0, Objective ? Objective->Targets.Num() : 0));
}

void ADevActivationDriver::OnObjectiveTracked(AObjective* Objective, bool bTracked)
{
	LogObjective(FString::Printf(TEXT("%s %s"), bTracked ? TEXT("tracked") : TEXT("untracked"), *SwitchName(Objective ? Objective->GetClass() : nullptr)));
}

void ADevActivationDriver::OnObjectiveStageChanged(AObjective* Objective, int32 OldStage, int32 NewStage)
{
	LogObjective(FString::Printf(TEXT("%s stage %d -> %d"), *SwitchName(Objective ? Objective->GetClass() : nullptr), OldStage, NewStage));
}

void ADevActivationDriver::OnObjectiveTrackedActorsChanged(AObjective* Objective)
{
	LogObjective(FString::Printf(TEXT("%s targets: %d"), *SwitchName(Objective ? Objective->GetClass() : nullptr), Objective ? Objective->Targets.Num() : 0));
}
