/*
 * Explodes and kills the AI's pawn, at once or after a delay. A delayed run stores a timer handle
 * under its pawn in PendingExplosions, and the timer later calls the same Selfdestruct as the
 * immediate path. Whichever comes first, the explosion or the pawn's end of play,
 * ClearPendingExplosion removes the entry, the timer and the end-play binding together.
 */
#include "AI/BehaviorTree/BTT_Selfdestruct.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosionComponent.h"

UBTT_Selfdestruct::UBTT_Selfdestruct(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

EBTNodeResult::Type UBTT_Selfdestruct::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return EBTNodeResult::Failed;
	}
	if (bTriggerRagdoll)
	{
		if (UAiHealthComponent* Health = Pawn->FindComponentByClass<UAiHealthComponent>())
		{
			// The ragdoll doesn't wait for the delay: with ExplosionDelay at 2 the pawn falls now
			// and explodes two seconds later.
			Health->ActivateRagdoll(Pawn->GetActorForwardVector() * RagdollImpulse, NAME_None);
		}
	}
	UWorld* World = Pawn->GetWorld();
	// SetTimer with a rate of zero or less would only clear the timer and never fire, so such
	// delays explode here. The false argument leaves finishing the task to the return value.
	if (ExplosionDelay <= 0.f || !World)
	{
		Selfdestruct(Pawn, &OwnerComp, false);
		return EBTNodeResult::Succeeded;
	}
	// A second run for the same pawn finds its old handle, and SetTimer then restarts the
	// countdown instead of adding a second explosion.
	FTimerHandle& Handle = PendingExplosions.FindOrAdd(Pawn);
	World->GetTimerManager().SetTimer(Handle,
		FTimerDelegate::CreateUObject(this, &UBTT_Selfdestruct::OnExplosionTimer, TWeakObjectPtr<APawn>(Pawn), TWeakObjectPtr<UBehaviorTreeComponent>(&OwnerComp)),
		ExplosionDelay, false);
	// The unique binding keeps a repeated run from registering the same handler twice.
	Pawn->OnEndPlay.AddUniqueDynamic(this, &UBTT_Selfdestruct::OnPawnEndPlay);
	return EBTNodeResult::InProgress;
}

void UBTT_Selfdestruct::OnExplosionTimer(TWeakObjectPtr<APawn> Pawn, TWeakObjectPtr<UBehaviorTreeComponent> OwnerComp)
{
	if (APawn* Alive = Pawn.Get())
	{
		Selfdestruct(Alive, OwnerComp.Get(), true);
	}
}

void UBTT_Selfdestruct::Selfdestruct(AActor* AIActor, UBehaviorTreeComponent* OwnerComp, bool bLatent)
{
	if (AIActor)
	{
		AController* Instigator = OwnerComp ? OwnerComp->GetAIOwner() : nullptr;
		// The tree's owner may be gone when the timer fires; the pawn's own controller then takes
		// the blame for the blast.
		if (!Instigator)
		{
			const APawn* Pawn = Cast<APawn>(AIActor);
			Instigator = Pawn ? Pawn->GetController() : nullptr;
		}
		if (UExplosionComponent* Explosion = AIActor->FindComponentByClass<UExplosionComponent>())
		{
			Explosion->Explode(Instigator);
		}
		if (UHealthComponent* Health = AIActor->FindComponentByClass<UHealthComponent>())
		{
			Health->ForceDeath(FVector::ZeroVector, NAME_None);
		}
		// On the immediate path this also cancels a countdown left from an earlier run on the same
		// pawn.
		ClearPendingExplosion(AIActor);
	}
	// An aborted task (or one run anew since) is not this run's to finish.
	if (bLatent && OwnerComp && OwnerComp->GetTaskStatus(this) == EBTTaskStatus::Active)
	{
		FinishLatentTask(*OwnerComp, EBTNodeResult::Succeeded);
	}
}

bool UBTT_Selfdestruct::HasPendingExplosion(const APawn* Pawn) const
{
	// The const_cast only serves to build the map key; the pawn isn't changed.
	const FTimerHandle* Handle = PendingExplosions.Find(TWeakObjectPtr<AActor>(const_cast<APawn*>(Pawn)));
	const UWorld* World = Pawn ? Pawn->GetWorld() : nullptr;
	return Handle && World && World->GetTimerManager().IsTimerActive(*Handle);
}

void UBTT_Selfdestruct::OnPawnEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	ClearPendingExplosion(Actor);
}

void UBTT_Selfdestruct::ClearPendingExplosion(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	Actor->OnEndPlay.RemoveDynamic(this, &UBTT_Selfdestruct::OnPawnEndPlay);
	FTimerHandle Handle;
	// The handle is copied out because the entry is gone by the time the timer is cleared.
	if (PendingExplosions.RemoveAndCopyValue(Actor, Handle))
	{
		if (UWorld* World = Actor->GetWorld())
		{
			World->GetTimerManager().ClearTimer(Handle);
		}
	}
	// Entries of pawns gone without ending play (their world went first) are dropped too.
	for (auto It = PendingExplosions.CreateIterator(); It; ++It)
	{
		if (!It.Key().IsValid())
		{
			// Removing through the iterator keeps the loop valid while the map shrinks.
			It.RemoveCurrent();
		}
	}
}
