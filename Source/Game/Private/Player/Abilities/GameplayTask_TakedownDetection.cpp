/*
 * Tracks the level-sequence places whose trigger the character's capsule overlaps and turns them
 * into one takedown target per tick. Activate binds the capsule's overlap events and seeds
 * CandidateSequences; the two overlap handlers then add and remove entries. TickTask takes the
 * first usable entry, passes it to FindTakedownTarget and broadcasts only when the answer differs
 * from DetectedTarget. The usability test is deliberately coarser than the target filter, so a
 * usable place can still yield no target.
 */
#include "Player/Abilities/GameplayTask_TakedownDetection.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "GameFramework/Character.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"

UGameplayTask_TakedownDetection::UGameplayTask_TakedownDetection(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine calls TickTask only on tasks with this flag set; without it overlaps would be
	// collected but no target reported.
	bTickingTask = true;
}

void UGameplayTask_TakedownDetection::Activate()
{
	Super::Activate();
	Character = Cast<ACharacter>(GetAvatarActor());
	// With no character nothing is bound and the list stays empty, so TickTask keeps finding no
	// target.
	if (!Character)
	{
		return;
	}
	if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
	{
		// Dynamic delegates bind by function name, which is why both handlers must stay
		// UFUNCTIONs.
		Capsule->OnComponentBeginOverlap.AddDynamic(this, &UGameplayTask_TakedownDetection::OnCapsuleBeginOverlap);
		Capsule->OnComponentEndOverlap.AddDynamic(this, &UGameplayTask_TakedownDetection::OnCapsuleEndOverlap);
		// Places the player already stands in count from the start.
		TArray<UPrimitiveComponent*> Inside;
		Capsule->GetOverlappingComponents(Inside);
		for (UPrimitiveComponent* Other : Inside)
		{
			// Other is tested first because GetOwner is called on it before FindSequenceComponent
			// can check its arguments.
			if (UDynamicLevelSequenceComponent* Sequence = Other ? FindSequenceComponent(Other->GetOwner(), Other) : nullptr)
			{
				CandidateSequences.AddUnique(Sequence);
			}
		}
	}
	// Looked up once. When it is null, TickTask skips the search and the target stays empty.
	ThrowerComponent = Character->FindComponentByClass<UFPPThrowerComponent>();
}

void UGameplayTask_TakedownDetection::OnDestroy(bool bInOwnerFinished)
{
	if (Character)
	{
		if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
		{
			// Mirrors the bindings made in Activate, before the base class finishes the task, so
			// the capsule stops calling into it.
			Capsule->OnComponentBeginOverlap.RemoveDynamic(this, &UGameplayTask_TakedownDetection::OnCapsuleBeginOverlap);
			Capsule->OnComponentEndOverlap.RemoveDynamic(this, &UGameplayTask_TakedownDetection::OnCapsuleEndOverlap);
		}
	}
	Super::OnDestroy(bInOwnerFinished);
}

UDynamicLevelSequenceComponent* UGameplayTask_TakedownDetection::FindSequenceComponent(const AActor* Actor, const UPrimitiveComponent* TriggerComponent)
{
	if (!Actor || !TriggerComponent)
	{
		return nullptr;
	}
	TArray<UDynamicLevelSequenceComponent*> Sequences;
	Actor->GetComponents<UDynamicLevelSequenceComponent>(Sequences);
	for (UDynamicLevelSequenceComponent* Sequence : Sequences)
	{
		// An actor can carry several sequences with a trigger each. With triggers A and B, an
		// overlap with B must return the second sequence, not merely the first one found.
		if (Sequence && Sequence->GetTriggerComponent() == TriggerComponent)
		{
			return Sequence;
		}
	}
	return nullptr;
}

void UGameplayTask_TakedownDetection::OnCapsuleBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (UDynamicLevelSequenceComponent* Sequence = FindSequenceComponent(OtherActor, OtherComp))
	{
		CandidateSequences.AddUnique(Sequence);
	}
}

void UGameplayTask_TakedownDetection::OnCapsuleEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/)
{
	if (UDynamicLevelSequenceComponent* Sequence = FindSequenceComponent(OtherActor, OtherComp))
	{
		// Remove keeps the order of the remaining entries, so GetFirstUsableSequence goes on
		// preferring the place entered earliest.
		CandidateSequences.Remove(Sequence);
	}
}

APawn* UGameplayTask_TakedownDetection::GetHeldPawn(const UDynamicLevelSequenceComponent* Sequence, FName InImmunityTag)
{
	// Each link of the chain accepts a null from the one before, so a missing sequence, thrower,
	// receiver or pawn ends in null.
	const UFPPThrowerComponent* Thrower = Sequence ? Sequence->GetPlayerThrowerComponent() : nullptr;
	const UThrowingMechanicReceiverComponent* Held = Thrower ? Thrower->HeldReceiver.Get() : nullptr;
	APawn* Pawn = Held ? Cast<APawn>(Held->GetOwner()) : nullptr;
	return Pawn && !Pawn->ActorHasTag(InImmunityTag) ? Pawn : nullptr;
}

bool UGameplayTask_TakedownDetection::IsUsableForTakedown(const UDynamicLevelSequenceComponent* Sequence, FName InImmunityTag)
{
	if (!Sequence)
	{
		return false;
	}
	// One non-null entry is enough here; hostility, health and immunity of pawns inside are judged
	// in FindTakedownTarget.
	for (const APawn* Pawn : Sequence->GetPawnsInsideTrigger())
	{
		if (Pawn)
		{
			return true;
		}
	}
	return GetHeldPawn(Sequence, InImmunityTag) != nullptr;
}

UDynamicLevelSequenceComponent* UGameplayTask_TakedownDetection::GetFirstUsableSequence() const
{
	for (UDynamicLevelSequenceComponent* Sequence : CandidateSequences)
	{
		// IsValid also rejects a component that is being destroyed while the list still refers to
		// it.
		if (IsValid(Sequence) && IsUsableForTakedown(Sequence, ImmunityTag))
		{
			return Sequence;
		}
	}
	return nullptr;
}

AActor* UGameplayTask_TakedownDetection::FindTakedownTarget(const UDynamicLevelSequenceComponent* Sequence, const FVector& PlayerLocation, FName InImmunityTag) const
{
	// Used only when no pawn inside passes the filter. A null Sequence gives null here too, so the
	// early return below then answers none.
	APawn* Fallback = GetHeldPawn(Sequence, InImmunityTag);
	if (!Sequence)
	{
		return Fallback;
	}
	AActor* Nearest = nullptr;
	double NearestDistanceSquared = 0.0;
	for (APawn* Pawn : Sequence->GetPawnsInsideTrigger())
	{
		if (!IsValid(Pawn) || Pawn == Character || Pawn->IsHidden() || Pawn->ActorHasTag(InImmunityTag))
		{
			continue;
		}
		// An actor without an activation component counts as active.
		const UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>();
		if (Activation && !Activation->IsOwnerActive())
		{
			continue;
		}
		// Neutral and friendly pawns are skipped, as only Hostile passes.
		if (UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Character, Pawn) != ETeamAttitude::Hostile)
		{
			continue;
		}
		const UAiHealthComponent* Health = Pawn->FindComponentByClass<UAiHealthComponent>();
		// Unlike the activation component, the health component is required: a pawn without one is
		// no target.
		if (!Health || !Health->IsAlive() || Health->IsFainted() || Health->IsRecoveryTimerActive())
		{
			continue;
		}
		const double DistanceSquared = FVector::DistSquared(Pawn->GetActorLocation(), PlayerLocation);
		// Squared distances sort like real ones without a root. Pawns at 300, 200 and 200 units
		// give 90000, 40000 and 40000: the second replaces the first, and the third loses the tie.
		// The null test lets the first pawn in despite the starting 0.
		if (!Nearest || DistanceSquared < NearestDistanceSquared)
		{
			Nearest = Pawn;
			NearestDistanceSquared = DistanceSquared;
		}
	}
	return Nearest ? Nearest : Fallback;
}

void UGameplayTask_TakedownDetection::TickTask(float DeltaTime)
{
	Super::TickTask(DeltaTime);
	const UDynamicLevelSequenceComponent* Sequence = GetFirstUsableSequence();
	AActor* Target = nullptr;
	if (Character && Sequence && ThrowerComponent)
	{
		const EThrowingState State = ThrowerComponent->GetThrowingState();
		// In other throwing states Target stays null, which withdraws a target detected earlier.
		if (State == EThrowingState::HOLDING || State == EThrowingState::IDLE)
		{
			Target = FindTakedownTarget(Sequence, Character->GetActorLocation(), ImmunityTag);
		}
	}
	// Compares the actors, not just whether there is one, so a switch from one enemy to another
	// broadcasts true again.
	if (Target != DetectedTarget)
	{
		// Stored before the broadcast so that a listener calling GetDetectedTarget reads the new
		// target.
		DetectedTarget = Target;
		OnTakedownDetectionChanged.Broadcast(Target != nullptr);
	}
}
