/*
 * Counts, separately for sight and closeness, how many sensors currently report each pawn, and
 * calls the base handlers only when a count reaches or leaves a limit. The overridden handlers all
 * go through the same pair of counting helpers, and both maps start empty whenever the senses are
 * activated or the sensors reset.
 */
#include "AI/Perception/AIMultiSensesControlComponent.h"

#include "GameFramework/Pawn.h"

UAIMultiSensesControlComponent::UAIMultiSensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIMultiSensesControlComponent::ActivateSenses()
{
	// Cleared even when the senses are already on, in which case the base call does nothing.
	SightCounts.Reset();
	CloseCounts.Reset();
	Super::ActivateSenses();
}

void UAIMultiSensesControlComponent::ResetSensors()
{
	SightCounts.Reset();
	CloseCounts.Reset();
	Super::ResetSensors();
}

// The test is for equality, so reports beyond the limit are not passed on. With SensorCount 3 the
// second sensor returns true and the third, at count 3, false.
bool UAIMultiSensesControlComponent::CountIn(TMap<TWeakObjectPtr<APawn>, uint8>& Counts, APawn* Pawn) const
{
	uint8& Count = Counts.FindOrAdd(Pawn);
	if (Count < TNumericLimits<uint8>::Max())
	{
		++Count;
	}
	return Count == uint8(SensorCount - 1);
}

bool UAIMultiSensesControlComponent::CountOut(TMap<TWeakObjectPtr<APawn>, uint8>& Counts, APawn* Pawn)
{
	uint8* Count = Counts.Find(Pawn);
	if (!Count)
	{
		// A pawn that was never counted still has its loss passed on, whereas one whose count has
		// fallen back to 0 keeps its entry and returns false.
		return true;
	}
	const uint8 Before = *Count;
	// A loss from a sensor that had not counted the pawn leaves the count at 0 instead of
	// wrapping it round.
	if (Before > 0)
	{
		--*Count;
	}
	return Before == 1;
}

void UAIMultiSensesControlComponent::OnSeePawn(APawn* SeenPawn)
{
	if (CountIn(SightCounts, SeenPawn))
	{
		Super::OnSeePawn(SeenPawn);
	}
}

void UAIMultiSensesControlComponent::OnLostEyeContact(APawn* SeenPawn)
{
	if (CountOut(SightCounts, SeenPawn))
	{
		Super::OnLostEyeContact(SeenPawn);
	}
}

void UAIMultiSensesControlComponent::OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag)
{
	if (CountIn(CloseCounts, SensedPawn))
	{
		Super::OnPawnClose(SensedPawn, bAutoHandleCloseFlag);
	}
}

void UAIMultiSensesControlComponent::OnPawnNotClose(APawn* SensedPawn)
{
	if (CountOut(CloseCounts, SensedPawn))
	{
		Super::OnPawnNotClose(SensedPawn);
	}
}

uint8 UAIMultiSensesControlComponent::GetSightCount(const APawn* Pawn) const
{
	const uint8* Count = SightCounts.Find(const_cast<APawn*>(Pawn));
	return Count ? *Count : 0;
}

uint8 UAIMultiSensesControlComponent::GetCloseCount(const APawn* Pawn) const
{
	const uint8* Count = CloseCounts.Find(const_cast<APawn*>(Pawn));
	return Count ? *Count : 0;
}
