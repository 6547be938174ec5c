#include "Dev/DevSensesReport.h"

#include "AI/BaseAIController.h"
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
}

void ADevSensesReport::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		// On the first frame every placed pawn has been possessed.
		World->GetTimerManager().SetTimerForNextTick(this, &ADevSensesReport::Follow);
		World->GetTimerManager().SetTimer(AttentionTimer, this, &ADevSensesReport::ReportAttention, AttentionInterval, true);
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
