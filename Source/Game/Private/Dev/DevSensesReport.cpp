/*
 * Turns AI events and polled AI state into log lines. BeginPlay starts the timers; on the next
 * tick Follow binds to the delegates of the level's controllers and sensors and fills the weak
 * lists that the polling passes walk. Events are logged as they arrive, while polled values are
 * compared with remembered ones, so an unchanged value stays silent. The backup call has its own
 * one-shot timer: CallBackup binds its handlers before making the request, and
 * ReportBackupProgress, run from the change poll, returns at once until then.
 */
#include "Dev/DevSensesReport.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIBackupComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "AI/Perception/MySensingComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BTNode.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "HUD/SignalTracker.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "Perception/AIPerceptionComponent.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevSenses, Log, All);

namespace DevSensesReportPrivate
{
// A null object gives "none", so the log calls can pass a pawn or owner that could not be resolved
// without checking it first.
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("none"));
}

const TCHAR* StateName(EAIState State)
{
	switch (State)
	{
	case EAIState::IDLE:
		return TEXT("IDLE");
	case EAIState::AWARE:
		return TEXT("AWARE");
	case EAIState::INTRIGUED:
		return TEXT("INTRIGUED");
	case EAIState::ALERT:
		return TEXT("ALERT");
	case EAIState::AGGRESIVE:
		return TEXT("AGGRESIVE");
	case EAIState::FLEEING:
		return TEXT("FLEEING");
	case EAIState::DEAD:
		return TEXT("DEAD");
	// Any value without a case of its own ends up here, so a state added to the enum is logged as
	// EMPTY_STATE until it gets a case.
	default:
		return TEXT("EMPTY_STATE");
	}
}

// Gives the ground position only, rounded to whole units: (1234.6, -50.2, 90) becomes "(1235,
// -50)".
FString Where(const FVector& Location)
{
	return FString::Printf(TEXT("(%.0f, %.0f)"), Location.X, Location.Y);
}

// Every tag of the spawned pawn's AI group, comma-separated.
FString TagsOf(const AActor* Actor)
{
	FString Tags;
	for (const FName& Tag : Actor ? Actor->Tags : TArray<FName>())
	{
		// The separator goes in front of each tag but the first, so tags A and B give "A, B" with
		// nothing trailing.
		Tags += (Tags.IsEmpty() ? TEXT("") : TEXT(", ")) + Tag.ToString();
	}
	// A null actor was walked as an empty array, so it reads "no tags" just like an actor that has
	// none.
	return Tags.IsEmpty() ? FString(TEXT("no tags")) : Tags;
}

const TCHAR* LevelName(uint8 Level)
{
	// Indexed by the level's number, so the order matters: 0 is NO_ALERT and 3 is MAX. The bound
	// below must grow with the table; a level of 4 or more gives "?" and does not read past its
	// end.
	static const TCHAR* const Names[] = {TEXT("NO_ALERT"), TEXT("LOW"), TEXT("HIGH"), TEXT("MAX")};
	return Level < 4 ? Names[Level] : TEXT("?");
}
}

void ADevSensesReport::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		// On the first frame every placed pawn has been possessed.
		World->GetTimerManager().SetTimerForNextTick(this, &ADevSensesReport::Follow);
		World->GetTimerManager().SetTimer(AttentionTimer, this, &ADevSensesReport::ReportAttention, AttentionInterval, true);
		World->GetTimerManager().SetTimer(ChangeTimer, this, &ADevSensesReport::ReportChanges, ChangeInterval, true);
		if (BackupCaller)
		{
			// A timer set with a rate of zero or less is cleared and never fires, so a
			// BackupCallTime of 0 is raised to 0.01 s and the call still goes out.
			World->GetTimerManager().SetTimer(BackupTimer, this, &ADevSensesReport::CallBackup, FMath::Max(BackupCallTime, 0.01f), false);
		}
	}
}

// Runs once, so controllers and sensors that appear later, such as those of pawns spawned for the
// backup, are not followed.
void ADevSensesReport::Follow()
{
	for (TActorIterator<ABaseAIController> It(GetWorld()); It; ++It)
	{
		UAITargetsComponent* Targets = It->AITargetsComponent;
		// A controller without a targets component or a pawn is left out entirely: its state
		// changes, sound alert and hearing are not followed either.
		if (!Targets || !It->GetPawn())
		{
			continue;
		}
		// Dynamic delegates bind by function name, so the handlers have to stay UFUNCTIONs.
		// AddUniqueDynamic keeps a second binding of the same handler from doubling the log lines.
		Targets->OnTargetSpotted.AddUniqueDynamic(this, &ADevSensesReport::OnTargetSpotted);
		Targets->OnTargetUnseen.AddUniqueDynamic(this, &ADevSensesReport::OnTargetUnseen);
		Targets->OnTargetLost.AddUniqueDynamic(this, &ADevSensesReport::OnTargetLost);
		Followed.AddUnique(Targets);
		UE_LOG(LogDevSenses, Display, TEXT("Following the targets of %s"), *It->GetPawn()->GetName());
		ABaseAIController* Controller = *It;
		if (UAIPerceptionComponent* Perception = Controller->GetAIPerceptionComponent())
		{
			Perception->OnTargetPerceptionUpdated.AddUniqueDynamic(this, &ADevSensesReport::OnPerceptionUpdated);
		}
		FollowedControllers.AddUnique(Controller);
		// The default entry is the baseline for the first look: level 0, no points, no branch,
		// outside a threat area. ReportChanges skips a controller that has no entry here.
		Logged.Add(Controller, FFollowedState());
		if (UAIStatesComponent* States = Controller->AIStateComponent)
		{
			// The lambda is tied weakly to this report and holds the controller weakly too, so the
			// binding keeps neither alive. A controller that is gone by then is logged as "none".
			TWeakObjectPtr<ABaseAIController> Weak = Controller;
			States->OnAIStateChanged.AddWeakLambda(this, [this, Weak](EAIState Old, EAIState New)
			{
				const ABaseAIController* Changed = Weak.Get();
				UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's AI state %s -> %s"), GetWorld()->GetTimeSeconds(),
					*DevSensesReportPrivate::NameOf(Changed ? Changed->GetPawn() : nullptr), DevSensesReportPrivate::StateName(Old), DevSensesReportPrivate::StateName(New));
			});
		}
	}
	// Pawn sensing, wherever it sits: on a pawn or on its controller.
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		TArray<UMySensingComponent*> Sensors;
		// Collects each sensing component of the actor, as one actor may carry several.
		It->GetComponents(Sensors);
		for (UMySensingComponent* Sensor : Sensors)
		{
			Sensor->OnSeePawn.AddUniqueDynamic(this, &ADevSensesReport::OnSensingSeesPawn);
			Sensor->OnLostEyeContact.AddUniqueDynamic(this, &ADevSensesReport::OnSensingLosesPawn);
			FollowedSensors.AddUnique(Sensor);
			UE_LOG(LogDevSenses, Display, TEXT("Following the pawn sensing of %s"), *DevSensesReportPrivate::NameOf(Sensor->GetOwner()));
		}
	}
}

void ADevSensesReport::ReportAttention()
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	for (const TWeakObjectPtr<UAITargetsComponent>& Weak : Followed)
	{
		const UAITargetsComponent* Targets = Weak.Get();
		if (!Targets)
		{
			continue;
		}
		const float Attention = Targets->GetTargetVisualAttention(PlayerPawn);
		const float* Last = LastAttention.Find(Weak);
		// An AI not logged before is compared with 0, so one that pays no attention from the start
		// makes no line. The sequence 0, 40, 40, 0 logs the first 40 and the final 0. The
		// comparison uses the exact value, though the line shows it rounded.
		if (Last ? *Last == Attention : Attention == 0.f)
		{
			continue;
		}
		LastAttention.Add(Weak, Attention);
		UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s pays attention %.0f to %s"), World->GetTimeSeconds(),
			*DevSensesReportPrivate::NameOf(Targets->GetOwnerPawn()), Attention, *DevSensesReportPrivate::NameOf(PlayerPawn));
	}
}

void ADevSensesReport::OnTargetSpotted(APawn* SpottedTarget, APawn* ControlledPawn)
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s spotted %s"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(ControlledPawn),
		*DevSensesReportPrivate::NameOf(SpottedTarget));
}

void ADevSensesReport::OnTargetUnseen(APawn* UnSeenTarget, APawn* ControlledPawn)
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s lost eye contact with %s"), GetWorld()->GetTimeSeconds(),
		*DevSensesReportPrivate::NameOf(ControlledPawn), *DevSensesReportPrivate::NameOf(UnSeenTarget));
}

void ADevSensesReport::OnTargetLost(APawn* ControlledPawn)
{
	// The event carries only the AI's pawn, so the line cannot name the target that was lost.
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s lost its target"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(ControlledPawn));
}

void ADevSensesReport::ReportChanges()
{
	// The backup shares this timer, so its countdown and icon are looked at as often as the alerts
	// are.
	ReportBackupProgress();
	const float Now = GetWorld()->GetTimeSeconds();
	for (const TWeakObjectPtr<ABaseAIController>& Weak : FollowedControllers)
	{
		const ABaseAIController* Controller = Weak.Get();
		// The pointer into the map stays valid through this pass because nothing is added to
		// Logged inside the loop.
		FFollowedState* Last = Logged.Find(Weak);
		if (!Controller || !Last)
		{
			continue;
		}
		const FString Name = DevSensesReportPrivate::NameOf(Controller->GetPawn());
		if (const UAIAlertComponent* Alert = Controller->AIAlertComponent)
		{
			// Whole points, so that the decay between two noises is not logged every look.
			const float Points = FMath::RoundToFloat(Alert->SoundAttention);
			// A change of level is logged in either direction, but points only when they rise.
			// After 12 points at the same level, 15 makes a line and 11 does not.
			if (Alert->SoundAlertLevel != Last->SoundLevel || Points > Last->SoundPoints)
			{
				UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's sound alert %.0f points, level %s"), Now, *Name, Points,
					DevSensesReportPrivate::LevelName(Alert->SoundAlertLevel));
			}
			// Stored on each look, logged or not, so a rise is measured from the previous look and
			// not from the last line: points of 15, 11 and 12 log the 15 and then the 12.
			Last->SoundPoints = Points;
			Last->SoundLevel = Alert->SoundAlertLevel;
		}
		const UBehaviorTreeComponent* Tree = Controller->GetBehaviorTreeComponent();
		const UBTNode* Node = Tree ? Tree->GetActiveNode() : nullptr;
		const FString Branch = Node ? Node->GetNodeName() : FString();
		// With no active node the last name is kept, so a tree that pauses and comes back to the
		// same node makes no second line.
		if (!Branch.IsEmpty() && Branch != Last->Branch)
		{
			UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's tree runs %s"), Now, *Name, *Branch);
			Last->Branch = Branch;
		}
		const UBlackboardComponent* Board = Controller->GetBlackboardComponent();
		// Without a blackboard this reads as false, so an AI last logged inside a threat area is
		// then logged as out of it.
		const bool bInThreat = Board && Board->GetValueAsBool(TEXT("InThreatArea"));
		if (bInThreat != Last->bInThreatArea)
		{
			UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s %s a threat area"), Now, *Name, bInThreat ? TEXT("stands in") : TEXT("is out of"));
			Last->bInThreatArea = bInThreat;
		}
	}
}

UMySensingComponent* ADevSensesReport::SensorOf(const APawn* Pawn, bool bSeeing) const
{
	// A sensor tells whom it sees but not who it is: the one whose list holds the pawn (or, for a
	// lost pawn, no longer holds it) is taken.
	for (const TWeakObjectPtr<UMySensingComponent>& Weak : FollowedSensors)
	{
		UMySensingComponent* Sensor = Weak.Get();
		// The first match in the order the sensors were followed is taken; one destroyed since is
		// passed over.
		if (Sensor && Sensor->GetSeenPawns().Contains(Pawn) == bSeeing)
		{
			return Sensor;
		}
	}
	// The callers then log the sensing as that of "none" and still report the pawn.
	return nullptr;
}

void ADevSensesReport::OnSensingSeesPawn(APawn* Pawn)
{
	const UMySensingComponent* Sensor = SensorOf(Pawn, true);
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's pawn sensing sees %s"), GetWorld()->GetTimeSeconds(),
		*DevSensesReportPrivate::NameOf(Sensor ? Sensor->GetOwner() : nullptr), *DevSensesReportPrivate::NameOf(Pawn));
}

void ADevSensesReport::OnSensingLosesPawn(APawn* Pawn)
{
	const UMySensingComponent* Sensor = SensorOf(Pawn, false);
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's pawn sensing lost eye contact with %s"), GetWorld()->GetTimeSeconds(),
		*DevSensesReportPrivate::NameOf(Sensor ? Sensor->GetOwner() : nullptr), *DevSensesReportPrivate::NameOf(Pawn));
}

void ADevSensesReport::OnPerceptionUpdated(AActor* Actor, FAIStimulus Stimulus)
{
	// The delegate fires for the other senses too, and also when a stimulus is lost, so only a
	// noise that was really heard gets through.
	if (Stimulus.Type != UAISense::GetSenseID<UMyAISense_Hearing>() || !Stimulus.WasSuccessfullySensed())
	{
		return;
	}
	// The event does not name its listener: it is the followed controller whose perception has
	// just filed this very stimulus.
	const FAISenseID Hearing = UAISense::GetSenseID<UMyAISense_Hearing>();
	for (const TWeakObjectPtr<ABaseAIController>& Weak : FollowedControllers)
	{
		const ABaseAIController* Controller = Weak.Get();
		const UAIPerceptionComponent* Perception = Controller ? Controller->GetAIPerceptionComponent() : nullptr;
		// GetActorInfo takes a reference, so the actor has to be checked before it is
		// dereferenced.
		const FActorPerceptionInfo* Info = Perception && Actor ? Perception->GetActorInfo(*Actor) : nullptr;
		const FAIStimulus* Filed = Info ? Info->FindStimulus(Hearing) : nullptr;
		// Location and strength must both match exactly, with no tolerance, so an older noise from
		// the same actor is not taken for this one.
		if (Filed && Filed->StimulusLocation == Stimulus.StimulusLocation && Filed->Strength == Stimulus.Strength)
		{
			UE_LOG(LogDevSenses, Display, TEXT("%.2f s: %s hears %s at %s (strength %.2f)"), GetWorld()->GetTimeSeconds(),
				*DevSensesReportPrivate::NameOf(Controller->GetPawn()), *DevSensesReportPrivate::NameOf(Actor),
				*DevSensesReportPrivate::Where(Stimulus.StimulusLocation), Stimulus.Strength);
		}
	}
}

void ADevSensesReport::CallBackup()
{
	UAIBackupComponent* Component = BackupCaller ? BackupCaller->FindComponentByClass<UAIBackupComponent>() : nullptr;
	if (!Component)
	{
		// Covers both a BackupCaller that was not set, logged as "none", and one without a backup
		// component. Nothing is bound and no request is made.
		UE_LOG(LogDevSenses, Warning, TEXT("%s has no backup to call"), *DevSensesReportPrivate::NameOf(BackupCaller));
		return;
	}
	// Setting this is what switches on ReportBackupProgress.
	Backup = Component;
	// Bound before the request at the end, so an event raised while the request is being made is
	// logged as well.
	Component->OnTryingToCallBackup.AddUniqueDynamic(this, &ADevSensesReport::OnTryingToCallBackup);
	Component->OnBackupCalled.AddUniqueDynamic(this, &ADevSensesReport::OnBackupCalled);
	Component->OnBackupCallFailed.AddUniqueDynamic(this, &ADevSensesReport::OnBackupCallFailed);
	for (AActor* Spawner : Component->Spawners)
	{
		// Entries of the list may be null, and a spawner without a spawn group is passed over.
		if (USpawnGroupComponent* Group = Spawner ? Spawner->FindComponentByClass<USpawnGroupComponent>() : nullptr)
		{
			Group->OnActorSpawned.AddUniqueDynamic(this, &ADevSensesReport::OnBackupPawnSpawned);
		}
	}
	if (const UIconWidgetComponent* Icon = BackupCaller->FindComponentByClass<UIconWidgetComponent>())
	{
		// The interval the icon starts with is the baseline, so blinking is logged only once it
		// runs at a different one.
		LoggedFlickerInterval = Icon->FlickeringInterval;
	}
	UGameplayScriptingFunctionLibrary::RequestBackup(BackupCaller, true);
}

void ADevSensesReport::OnTryingToCallBackup()
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s radios for backup"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(BackupCaller));
}

void ADevSensesReport::OnBackupCalled()
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's backup call is through"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(BackupCaller));
}

void ADevSensesReport::OnBackupCallFailed()
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's backup call failed"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(BackupCaller));
}

void ADevSensesReport::OnBackupPawnSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor)
{
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s brings %s for the backup (%s)"), GetWorld()->GetTimeSeconds(),
		*DevSensesReportPrivate::NameOf(SpawnPointComponent ? SpawnPointComponent->GetOwner() : nullptr), *DevSensesReportPrivate::NameOf(Actor),
		*DevSensesReportPrivate::TagsOf(Actor));
}

void ADevSensesReport::ReportBackupProgress()
{
	const UAIBackupComponent* Component = Backup.Get();
	if (!Component)
	{
		return;
	}
	const float Now = GetWorld()->GetTimeSeconds();
	const FString Name = DevSensesReportPrivate::NameOf(BackupCaller);
	// The countdown display every quarter.
	if (const USignalTracker* Progress = Component->GetProgressWidget(); Progress && Progress->Progress >= LoggedBackupStep + 25)
	{
		// Rounds down to a multiple of 25: step 53 stores 50, so the next line waits for 75. A
		// jump from 30 to 80 makes one line and not two.
		LoggedBackupStep = Progress->Progress - Progress->Progress % 25;
		UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's backup countdown at step %d"), Now, *Name, Progress->Progress);
	}
	// Needs both a blinking icon and an interval other than the last one logged, so each change of
	// pace makes one line.
	if (const UIconWidgetComponent* Icon = BackupCaller ? BackupCaller->FindComponentByClass<UIconWidgetComponent>() : nullptr;
		Icon && Icon->bFlickering && Icon->FlickeringInterval != LoggedFlickerInterval)
	{
		LoggedFlickerInterval = Icon->FlickeringInterval;
		UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's role icon blinks every %.2f s"), Now, *Name, Icon->FlickeringInterval);
	}
}

