/*
 * Asks each reference point item, once per target from the context, whether that target can be
 * engaged from it, and records each answer.
 */
#include "AI/BehaviorTree/EQTest_TargetInReferencePointShootCone.h"

#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "AI/BehaviorTree/EQContext_AITarget.h"

UEQTest_TargetInReferencePointShootCone::UEQTest_TargetInReferencePointShootCone()
{
	SetWorkOnFloatValues(false);
	TargetContext = UEQContext_AITarget::StaticClass();
}

void UEQTest_TargetInReferencePointShootCone::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<AActor*> Targets;
	// A context that yields no target ends the test here and leaves the items unscored.
	if (!QueryInstance.PrepareContext(TargetContext, Targets))
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		// Items that are not actors give null here as well, so a query over plain points is left
		// without answers.
		const AReferencePointOnMap* Point = Cast<AReferencePointOnMap>(GetItemActor(QueryInstance, It.GetIndex()));
		if (!Point)
		{
			continue;
		}
		for (const AActor* Target : Targets)
		{
			// In one of the cones and seen from its apex; a point without cones takes any target.
			It.SetScore(TestPurpose, FilterType, Point->IsTargetInShootCone(Target, true), true);
		}
	}
}
