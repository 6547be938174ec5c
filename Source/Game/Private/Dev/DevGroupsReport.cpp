/*
 * Follows the AI groups with timers and delegates and logs what they do. BeginPlay hands out the
 * group's lines and starts the timers; a frame later Follow fills LoggedTargets, the map that both
 * ReportTargets and AskGroupsForTargets walk. Until then those two have nothing to go through.
 * Deaths are tracked in two steps: OnPawnDeath remembers the body and listens for its end of play,
 * and OnBodyEndPlay reports its removal.
 */
#include "Dev/DevGroupsReport.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AITalkManager.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevGroups, Log, All);

namespace DevGroupsReportPrivate
{
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("none"));
}

// Seconds between two looks at the targets. A target taken and dropped again between two looks is
// not logged.
constexpr float TargetsInterval = 0.1f;
}

void ADevGroupsReport::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	UAITalkManager* Talks = UPawnFunctionLibrary::GetAITalkManager(this);
	if (!World || !Talks)
	{
		return;
	}
	// The placed pawns are possessed by now, so their group tags are known; the lines come before
	// the members register at their own begin play.
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		if (It->ActorHasTag(GroupTag))
		{
			// The cues are set for a whole group through one of its pawns, so the first pawn with
			// the tag is enough. The null arguments are cues this map does not supply.
			Talks->SetBarksForGroup(*It, TargetSpottedCue, nullptr, TargetCombatCue, ManDownCue, nullptr, nullptr, nullptr);
			break;
		}
	}
	Talks->OnTalkBegin.AddUniqueDynamic(this, &ADevGroupsReport::OnTalkBegin);
	// Waits a tick so that actors which begin play after this one in the same frame have done so
	// before Follow reads their leaders.
	World->GetTimerManager().SetTimerForNextTick(this, &ADevGroupsReport::Follow);
	World->GetTimerManager().SetTimer(TargetsTimer, this, &ADevGroupsReport::ReportTargets, DevGroupsReportPrivate::TargetsInterval, true);
	World->GetTimerManager().SetTimer(AskTimer, this, &ADevGroupsReport::AskGroupsForTargets, AskInterval, true);
}

void ADevGroupsReport::AskGroupsForTargets()
{
	for (const TPair<TWeakObjectPtr<ABaseAIController>, TWeakObjectPtr<APawn>>& Entry : LoggedTargets)
	{
		ABaseAIController* Controller = Entry.Key.Get();
		UAIGroupComponent* Group = Controller ? Controller->AIGroupComponent.Get() : nullptr;
		const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
		// Only a member with a leader and an empty target list asks; one that already has a target
		// keeps it undisturbed.
		if (Group && Group->HasLeader() && Targets && Targets->GetNumTargets() == 0)
		{
			Group->RequestAnyTarget();
		}
	}
}

void ADevGroupsReport::Follow()
{
	using namespace DevGroupsReportPrivate;
	for (TActorIterator<ABaseAIController> It(GetWorld()); It; ++It)
	{
		APawn* Pawn = It->GetPawn();
		if (!Pawn)
		{
			continue;
		}
		const UAIGroupComponent* Group = It->AIGroupComponent;
		if (const AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr)
		{
			UE_LOG(LogDevGroups, Display, TEXT("%s joined %s, led by %s with %d members"), *Pawn->GetName(), *Leader->GroupName, *Leader->GetName(),
				Leader->GetMembers().Num());
		}
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.AddUniqueDynamic(this, &ADevGroupsReport::OnPawnDeath);
		}
		// Starts with no target, so the first one found counts as a change and is logged, while an
		// AI that has none yet gives no line. Controllers without a pawn at this point are not
		// followed.
		LoggedTargets.Add(*It, nullptr);
	}
}

void ADevGroupsReport::ReportTargets()
{
	using namespace DevGroupsReportPrivate;
	for (TPair<TWeakObjectPtr<ABaseAIController>, TWeakObjectPtr<APawn>>& Entry : LoggedTargets)
	{
		const ABaseAIController* Controller = Entry.Key.Get();
		const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
		APawn* Current = Targets ? Targets->GetTargetCharacter() : nullptr;
		// Compares with the target last logged, so an unchanged target gives no line. Losing one
		// that still exists logs "targets none".
		if (Current != Entry.Value.Get() && Controller && Controller->GetPawn())
		{
			UE_LOG(LogDevGroups, Display, TEXT("%.1f s: %s targets %s"), GetWorld()->GetTimeSeconds(), *Controller->GetPawn()->GetName(), *NameOf(Current));
			Entry.Value = Current;
		}
	}
}

// The delegate names only the speaker, so the sound is looked up through the speaker's active
// talk. If any link is absent, the line says "none".
void ADevGroupsReport::OnTalkBegin(AActor* Actor)
{
	using namespace DevGroupsReportPrivate;
	const UAITalkManager* Talks = UPawnFunctionLibrary::GetAITalkManager(this);
	const FActiveTalk* Active = Talks ? Talks->FindActiveTalk(Actor) : nullptr;
	const UAudioComponent* Audio = Active ? Active->AudioComponent.Get() : nullptr;
	UE_LOG(LogDevGroups, Display, TEXT("%.1f s: %s says %s"), GetWorld()->GetTimeSeconds(), *NameOf(Actor), *NameOf(Audio ? Audio->Sound.Get() : nullptr));
}

void ADevGroupsReport::OnPawnDeath(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	UE_LOG(LogDevGroups, Display, TEXT("%.1f s: %s died"), GetWorld()->GetTimeSeconds(), *Pawn->GetName());
	DeadBodies.Add(Pawn);
	// Bound only at death, so pawns that leave the world alive never reach OnBodyEndPlay through
	// this report.
	Pawn->OnEndPlay.AddUniqueDynamic(this, &ADevGroupsReport::OnBodyEndPlay);
}

void ADevGroupsReport::OnBodyEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason)
{
	// End of play also comes when the level unloads or the game ends; only Destroyed means that
	// the body itself was removed.
	if (EndPlayReason == EEndPlayReason::Destroyed && DeadBodies.Contains(Actor))
	{
		UE_LOG(LogDevGroups, Display, TEXT("%.1f s: the body of %s was removed out of view"), GetWorld()->GetTimeSeconds(), *Actor->GetName());
	}
}
