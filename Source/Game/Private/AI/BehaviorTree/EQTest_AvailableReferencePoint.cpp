/*
 * Looks up the registry named by Manager once per run, then passes each item whose location that
 * registry does not report as taken.
 */
#include "AI/BehaviorTree/EQTest_AvailableReferencePoint.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_AvailableReferencePoint::UEQTest_AvailableReferencePoint()
{
	// The answers are yes or no, so the filter matches a bool instead of a range.
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_AvailableReferencePoint::RunTest(FEnvQueryInstance& QueryInstance) const
{
	const FReferencePointsManager* Registry = FReferencePointsManager::GetManager(Manager);
	if (!Registry)
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		It.SetScore(TestPurpose, FilterType, !Registry->IsLocationTaken(GetItemLocation(QueryInstance, It.GetIndex())), true);
	}
}
