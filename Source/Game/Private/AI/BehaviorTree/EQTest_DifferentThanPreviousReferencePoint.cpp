/*
 * Works in two steps: it first collects the previous point of each AI in the context, then
 * compares each reference point item with that list by identity. Collecting first keeps the
 * component lookup out of the item loop.
 */
#include "AI/BehaviorTree/EQTest_DifferentThanPreviousReferencePoint.h"

#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_DifferentThanPreviousReferencePoint::UEQTest_DifferentThanPreviousReferencePoint()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_DifferentThanPreviousReferencePoint::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<AActor*> Users;
	if (!QueryInstance.PrepareContext(Context, Users))
	{
		return;
	}
	// Only AIs that remember a point have a say; without any, the items stay as they are.
	TArray<const AReferencePointOnMap*> PreviousPoints;
	for (const AActor* User : Users)
	{
		// An AI without this component, or with no previous point, adds nothing to the list and so
		// does not affect the items.
		const UManageAIRefPointComponent* Claimant = GetComponentByNameOrClass<UManageAIRefPointComponent>(User);
		if (const AReferencePointOnMap* Previous = Claimant ? Claimant->GetPreviousReferencePoint() : nullptr)
		{
			PreviousPoints.Add(Previous);
		}
	}
	if (PreviousPoints.IsEmpty())
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const AReferencePointOnMap* Point = Cast<AReferencePointOnMap>(GetItemActor(QueryInstance, It.GetIndex()));
		if (!Point)
		{
			continue;
		}
		for (const AReferencePointOnMap* Previous : PreviousPoints)
		{
			// One answer per remembered point: with A and B remembered, item A scores false then
			// true, and the multiple-context setting settles the result.
			It.SetScore(TestPurpose, FilterType, Point != Previous, true);
		}
	}
}
