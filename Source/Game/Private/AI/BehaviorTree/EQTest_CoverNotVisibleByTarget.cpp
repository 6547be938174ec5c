/*
 * Takes the targets from a context and asks each cover item, once per target, whether its hide
 * location is covered from there.
 */
#include "AI/BehaviorTree/EQTest_CoverNotVisibleByTarget.h"

#include "AI/Covers/Cover.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "AI/BehaviorTree/EQContext_AITarget.h"

UEQTest_CoverNotVisibleByTarget::UEQTest_CoverNotVisibleByTarget()
{
	// The query runs costly tests after cheap ones, so fewer covers are left to check here.
	Cost = EEnvTestCost::High;
	SetWorkOnFloatValues(false);
	TargetContext = UEQContext_AITarget::StaticClass();
}

void UEQTest_CoverNotVisibleByTarget::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<AActor*> Targets;
	if (!QueryInstance.PrepareContext(TargetContext, Targets))
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const ACover* Cover = Cast<ACover>(GetItemActor(QueryInstance, It.GetIndex()));
		if (!Cover)
		{
			continue;
		}
		for (const AActor* Target : Targets)
		{
			// With several targets, the test's multiple-context setting decides whether all
			// answers must pass or one is enough.
			It.SetScore(TestPurpose, FilterType, Cover->IsHideLocationCoveredFrom(Target), true);
		}
	}
}
