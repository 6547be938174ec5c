/*
 * Runs a throw from choosing its strategy to its cooldown. Throw takes the first strategy that
 * accepts and enters BEGINING, or gives up through AbortThrowStart. Both endings enter COOLDOWN
 * and then fire their own delegate.
 */
#include "Interaction/Throwing/ThrowerComponent.h"

#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/ThrowingStrategy.h"

UThrowerComponent::UThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrowerComponent::AbortThrowStart()
{
	// Let go before the state change, so state listeners find no counterpart here; in FinishThrow
	// they still find it.
	Counterpart.Reset();
	CooldownRemaining = DefaultCooldownTime;
	SetState(EThrowingState::COOLDOWN);
	ThrowFailedDelegate.ExecuteIfBound();
}

void UThrowerComponent::FailedToStartThrow()
{
	AbortThrowStart();
}

void UThrowerComponent::FinishThrow()
{
	SetState(EThrowingState::COOLDOWN);
	Counterpart.Reset();
	ThrowFinishedDelegate.ExecuteIfBound();
}

bool UThrowerComponent::TrySelectStrategy(TSubclassOf<UThrowingStrategy> Candidate)
{
	UClass* Class = Candidate.Get();
	if (!Class)
	{
		return false;
	}
	if (ActualStrategy && ActualStrategy->GetClass() == Class)
	{
		// A refusal leaves the live object in place, so a later candidate may still replace it.
		if (!ActualStrategy->CanThrow(this))
		{
			return false;
		}
		ActualStrategy->Reset();
		return true;
	}
	UThrowingStrategy* Defaults = Cast<UThrowingStrategy>(Class->GetDefaultObject());
	if (!Defaults || !Defaults->CanThrow(this))
	{
		return false;
	}
	if (ActualStrategy)
	{
		ActualStrategy->MarkAsGarbage();
	}
	ActualStrategy = NewObject<UThrowingStrategy>(this, Class);
	return true;
}

void UThrowerComponent::Throw(UThrowingMechanicReceiverComponent* Receiver, bool /*bForceThrow*/, TSubclassOf<UThrowingStrategy> ForcedStrategy)
{
	// Set before choosing, so a strategy's CanThrow can already ask the thrower for its
	// counterpart.
	Counterpart = Receiver;
	// A forced class that refuses is not final: the loop then tries the candidates.
	bool bChosen = ForcedStrategy.Get() && TrySelectStrategy(ForcedStrategy);
	for (int32 Index = 0; !bChosen && Index < ThrowingStrategies.Num(); ++Index)
	{
		bChosen = TrySelectStrategy(ThrowingStrategies[Index]);
	}
	if (!bChosen)
	{
		// Otherwise GetThrowingStrategy would still return the previous throw's object.
		ActualStrategy = nullptr;
		AbortThrowStart();
		return;
	}
	SetState(EThrowingState::BEGINING);
}
