#include "Dev/DevSensesReport.h"

#include "AI/AIAlertComponent.h"
#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BTNode.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevSenses, Log, All);

namespace DevSensesReportPrivate
{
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
	default:
		return TEXT("EMPTY_STATE");
	}
}

const TCHAR* LevelName(uint8 Level)
{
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
	}
}

void ADevSensesReport::Follow()
{
	for (TActorIterator<ABaseAIController> It(GetWorld()); It; ++It)
	{
		UAITargetsComponent* Targets = It->AITargetsComponent;
		if (!Targets || !It->GetPawn())
		{
			continue;
		}
		Targets->OnTargetSpotted.AddUniqueDynamic(this, &ADevSensesReport::OnTargetSpotted);
		Targets->OnTargetUnseen.AddUniqueDynamic(this, &ADevSensesReport::OnTargetUnseen);
		Targets->OnTargetLost.AddUniqueDynamic(this, &ADevSensesReport::OnTargetLost);
		Followed.AddUnique(Targets);
		UE_LOG(LogDevSenses, Display, TEXT("Following the targets of %s"), *It->GetPawn()->GetName());
		ABaseAIController* Controller = *It;
		FollowedControllers.AddUnique(Controller);
		Logged.Add(Controller, FFollowedState());
		if (UAIStatesComponent* States = Controller->AIStateComponent)
		{
			TWeakObjectPtr<ABaseAIController> Weak = Controller;
			States->OnAIStateChanged.AddWeakLambda(this, [this, Weak](EAIState Old, EAIState New)
			{
				const ABaseAIController* Changed = Weak.Get();
				UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's AI state %s -> %s"), GetWorld()->GetTimeSeconds(),
					*DevSensesReportPrivate::NameOf(Changed ? Changed->GetPawn() : nullptr), DevSensesReportPrivate::StateName(Old), DevSensesReportPrivate::StateName(New));
			});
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
	UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s lost its target"), GetWorld()->GetTimeSeconds(), *DevSensesReportPrivate::NameOf(ControlledPawn));
}

void ADevSensesReport::ReportChanges()
{
	const float Now = GetWorld()->GetTimeSeconds();
	for (const TWeakObjectPtr<ABaseAIController>& Weak : FollowedControllers)
	{
		const ABaseAIController* Controller = Weak.Get();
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
			if (Alert->SoundAlertLevel != Last->SoundLevel || Points > Last->SoundPoints)
			{
				UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's sound alert %.0f points, level %s"), Now, *Name, Points,
					DevSensesReportPrivate::LevelName(Alert->SoundAlertLevel));
			}
			Last->SoundPoints = Points;
			Last->SoundLevel = Alert->SoundAlertLevel;
		}
		const UBehaviorTreeComponent* Tree = Controller->GetBehaviorTreeComponent();
		const UBTNode* Node = Tree ? Tree->GetActiveNode() : nullptr;
		const FString Branch = Node ? Node->GetNodeName() : FString();
		if (!Branch.IsEmpty() && Branch != Last->Branch)
		{
			UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s's tree runs %s"), Now, *Name, *Branch);
			Last->Branch = Branch;
		}
		const UBlackboardComponent* Board = Controller->GetBlackboardComponent();
		const bool bInThreat = Board && Board->GetValueAsBool(TEXT("InThreatArea"));
		if (bInThreat != Last->bInThreatArea)
		{
			UE_LOG(LogDevSenses, Display, TEXT("%.1f s: %s %s a threat area"), Now, *Name, bInThreat ? TEXT("stands in") : TEXT("is out of"));
			Last->bInThreatArea = bInThreat;
		}
	}
}
