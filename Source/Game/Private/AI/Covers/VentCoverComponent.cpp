/*
 * Steers when the targets component forgets the player, by replacing or clearing the
 * LostTargetTimer in its target record. Two handlers share the OnTargetUnseen event:
 * BindTargetLost adds OnTargetLost, which starts a delayed forget, while HandleTargetLost may add
 * OnTargetLostForgetPlayer, which forgets on the next tick. ForgetTimerEndTime links binding and
 * unbinding, since UnbindTargetLost works out the remaining delay from it. Everything is reached
 * through the weak Controller pointer, so without a controller the tracking handlers do nothing.
 */
#include "AI/Covers/VentCoverComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "NavigationData.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

namespace VentCoverComponentPrivate
{
// How far from the last known location the blurred one may lie.
constexpr float ScatterRadius = 250.0f;

UAITargetsComponent* TargetsOf(const ABaseAIController* Controller)
{
	return Controller ? Controller->AITargetsComponent.Get() : nullptr;
}
}

UVentCoverComponent::UVentCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// The engine calls InitializeComponent only on components that ask for it, and the controller
	// subscription is made there.
	bWantsInitializeComponent = true;
}

void UVentCoverComponent::PostInitProperties()
{
	Super::PostInitProperties();
	const APawn* Pawn = Cast<APawn>(GetOwner());
	// The pawn may have no controller yet; OnCachedControllerSet fills the pointer in later.
	Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
}

void UVentCoverComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (UAIComponent* AI = GetOwner() ? GetOwner()->FindComponentByClass<UAIComponent>() : nullptr)
	{
		AI->OnCachedControllerSet.AddUObject(this, &UVentCoverComponent::OnCachedControllerSet);
	}
}

void UVentCoverComponent::OnCachedControllerSet(AController* NewController)
{
	Controller = Cast<ABaseAIController>(NewController);
	// A controller that arrives before play begins is only stored, and BeginPlay then writes the
	// key. One that arrives later writes it here, so either order publishes the flag.
	if (HasBegunPlay())
	{
		WriteCanUseVentCoverKey();
	}
}

void UVentCoverComponent::BeginPlay()
{
	Super::BeginPlay();
	if (Controller.IsValid())
	{
		WriteCanUseVentCoverKey();
	}
}

void UVentCoverComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void UVentCoverComponent::WriteCanUseVentCoverKey()
{
	if (UBlackboardComponent* Board = Controller.IsValid() ? Controller->GetBrainBlackboard() : nullptr)
	{
		Board->SetValueAsBool(FName(TEXT("CanUseVentCover")), bShouldUseVentCovers);
	}
}

FTargetInfo* UVentCoverComponent::GetFullyAttendedPlayerRecord() const
{
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	FTargetInfo* Record = Targets ? Targets->GetTargetInfo() : nullptr;
	// Attention must be exactly 100: at 99.5 the player counts as no record, and the callers leave
	// the forget timer alone.
	if (!Record || !Cast<AFPPCharacter>(Record->Target.Get()) || Record->VisualAttention != 100.0f)
	{
		return nullptr;
	}
	return Record;
}

void UVentCoverComponent::BindTargetLost()
{
	bTargetLostBound = true;
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	if (Targets)
	{
		Targets->OnTargetUnseen.AddUniqueDynamic(this, &UVentCoverComponent::OnTargetLost);
	}
	UCoverComponent* Cover = GetOwner() ? GetOwner()->FindComponentByClass<UCoverComponent>() : nullptr;
	// An earlier call may have left its cover handler behind. It is removed first so that repeated
	// binding never stacks handlers.
	if (Cover && CoverEnteredHandle.IsValid())
	{
		Cover->OnReferencePointEntered.Remove(CoverEnteredHandle);
	}
	CoverEnteredHandle.Reset();
	ForgetTimerEndTime = 0.0;
	FTargetInfo* Record = GetFullyAttendedPlayerRecord();
	UWorld* World = GetWorld();
	if (!Record || !World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// The timer manager reports -1 for a timer that isn't running, hence the clamp. With 4 s left
	// at time 20 the end is 24; with no timer it is 20, meaning nothing remains.
	ForgetTimerEndTime = FMath::Max(0.0f, Timers.GetTimerRemaining(Record->LostTargetTimer)) + World->GetTimeSeconds();
	if (Cover && Cover->HasReferencePoint())
	{
		// While the pawn is in a cover the player is not forgotten by time. The end time was saved
		// above, because the timer can't be asked once it is cleared.
		Timers.ClearTimer(Record->LostTargetTimer);
		return;
	}
	if (Cover)
	{
		// Outside a cover the decision waits until one is entered. The weak binding keeps the
		// lambda from running after this component is gone.
		CoverEnteredHandle = Cover->OnReferencePointEntered.AddWeakLambda(this, [this](UManageAIRefPointComponent*) {
			FTargetInfo* Player = GetFullyAttendedPlayerRecord();
			UWorld* CurrentWorld = GetWorld();
			if (!Player || !CurrentWorld)
			{
				return;
			}
			// On entry a player already out of sight gets a fresh forget delay, while one still in
			// view has the pending timer cancelled.
			if (Player->bLostEyeContactWithEnemy)
			{
				OnTargetLost(Player->Target.Get(), Controller.IsValid() ? Controller->GetPawn() : nullptr);
			}
			else
			{
				CurrentWorld->GetTimerManager().ClearTimer(Player->LostTargetTimer);
			}
		});
	}
}

void UVentCoverComponent::UnbindTargetLost()
{
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	if (Targets)
	{
		Targets->OnTargetUnseen.RemoveAll(this);
	}
	const UWorld* World = GetWorld();
	const double Now = World ? World->GetTimeSeconds() : 0.0;
	// This must be set before the OnTargetLost call below, which uses it as the timer's delay. An
	// end time of 24 at time 21.5 gives 2.5 s; an end already past, or the reset value 0, gives
	// 0.1 s.
	ForgetPlayerTime = FMath::Max(0.1f, float(ForgetTimerEndTime - Now));
	if (FTargetInfo* Record = Targets ? Targets->GetTargetInfo() : nullptr)
	{
		// Controller needs no check here: a record can only come from a targets component that was
		// reached through a valid one.
		OnTargetLost(Record->Target.Get(), Controller->GetPawn());
	}
	UCoverComponent* Cover = GetOwner() ? GetOwner()->FindComponentByClass<UCoverComponent>() : nullptr;
	if (Cover && CoverEnteredHandle.IsValid())
	{
		Cover->OnReferencePointEntered.Remove(CoverEnteredHandle);
	}
	CoverEnteredHandle.Reset();
	bTargetLostBound = false;
}

void UVentCoverComponent::ForgetOnNextTick(FTargetInfo& Record, APawn* Target) const
{
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	UWorld* World = GetWorld();
	if (!Targets || !World)
	{
		return;
	}
	// The pending timer is dropped so that it can't fire as well later. The next-tick call isn't
	// stored in the record's handle, so clearing that handle doesn't cancel it.
	World->GetTimerManager().ClearTimer(Record.LostTargetTimer);
	World->GetTimerManager().SetTimerForNextTick(Targets->GetLostTargetDelegate(Target));
}

void UVentCoverComponent::HandleTargetLost(AActor* Actor)
{
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	if (!Targets || !Actor)
	{
		return;
	}
	if (Targets->GetTargetCharacter() == Actor)
	{
		Targets->GetTargetsManager().RequestEvaluation(true, nullptr);
	}
	FTargetInfo* Record = Targets->GetTargetInfoForActor(Actor);
	if (!Record)
	{
		return;
	}
	if (UBlackboardComponent* Board = Controller->GetBrainBlackboard())
	{
		Board->SetValueAsBool(FName(TEXT("AlertLookAround")), false);
	}
	ScatterLostTargetLocation(*Record);
	// A player already out of sight may raise no further unseen event, so the forgetting is
	// scheduled now. Otherwise it waits for that event, and the location is scattered again when
	// it comes.
	if (Record->bLostEyeContactWithEnemy)
	{
		ForgetOnNextTick(*Record, Record->Target.Get());
		return;
	}
	Targets->OnTargetUnseen.AddUniqueDynamic(this, &UVentCoverComponent::OnTargetLostForgetPlayer);
}

void UVentCoverComponent::OnTargetLost(APawn* UnSeenTarget, APawn* ControlledPawn)
{
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	FTargetInfo* Record = GetFullyAttendedPlayerRecord();
	// Only the current, fully attended player restarts the timer; losing sight of another pawn
	// changes nothing.
	if (!Targets || !Record || !UnSeenTarget || Record->Target.Get() != UnSeenTarget || !ControlledPawn)
	{
		return;
	}
	UWorld* World = ControlledPawn->GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	Timers.ClearTimer(Record->LostTargetTimer);
	Timers.SetTimer(Record->LostTargetTimer, Targets->GetLostTargetDelegate(UnSeenTarget), ForgetPlayerTime, false);
	// Kept in step with the timer for UnbindTargetLost: a 10 s delay started at time 30 ends at
	// 40, so unbinding at 37 leaves 3 s.
	ForgetTimerEndTime = World->GetTimeSeconds() + ForgetPlayerTime;
}

void UVentCoverComponent::OnTargetLostForgetPlayer(APawn* UnSeenTarget, APawn* /*ControlledPawn*/)
{
	if (!Cast<AFPPCharacter>(UnSeenTarget))
	{
		return;
	}
	UAITargetsComponent* Targets = VentCoverComponentPrivate::TargetsOf(Controller.Get());
	if (!Targets)
	{
		return;
	}
	// Makes this handler run once. RemoveAll takes off every binding of this component, including
	// the one from BindTargetLost. A pawn that isn't the player returned earlier and left the
	// bindings in place.
	Targets->OnTargetUnseen.RemoveAll(this);
	FTargetInfo* Record = Targets->GetTargetInfoForActor(UnSeenTarget);
	if (!Record)
	{
		return;
	}
	ScatterLostTargetLocation(*Record);
	ForgetOnNextTick(*Record, UnSeenTarget);
}

void UVentCoverComponent::OnTargetSeen(APawn* /*SeenTarget*/, APawn* /*ControlledPawn*/, bool /*bTargetSeeUs*/)
{
}

void UVentCoverComponent::ScatterLostTargetLocation(FTargetInfo& Record) const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	const ANavigationData* NavData = Pawn ? UPawnFunctionLibrary::GetNavigationData(Pawn) : nullptr;
	FVector Projected = FVector::ZeroVector;
	// If the location can't be projected onto the navigation data, it stays as it was.
	if (!NavData ||
		!UGlobalFunctionLibrary::ProjectPointToNavigationNavData(this, NavData, Record.LastShootingLocation, Projected, nullptr, FVector::ZeroVector))
	{
		return;
	}
	// The cover search uses the projected point, and with no cover near it the exact location is
	// kept.
	if (!FReferencePointsManager::GetCovers().IsAnyActorNear(Projected))
	{
		return;
	}
	FNavLocation Random;
	if (!NavData->GetRandomPointInNavigableRadius(Projected, VentCoverComponentPrivate::ScatterRadius, Random))
	{
		// Zeroing the location would send the AI to the world's origin: it keeps the projection.
		Record.LastShootingLocation = Projected;
		return;
	}
	// Only X and Y come from the random point. The height remains that of the old location,
	// narrowed to single precision.
	Record.LastShootingLocation = FVector(Random.Location.X, Random.Location.Y, double(float(Record.LastShootingLocation.Z)));
}
