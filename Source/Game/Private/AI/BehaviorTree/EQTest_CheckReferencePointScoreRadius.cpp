/*
 * Turns one yes-or-no question to the chosen registry into a number per item, 2 or 0, for the
 * query to weigh. Unlike the tests that match a bool, it keeps the float mode.
 */
#include "AI/BehaviorTree/EQTest_CheckReferencePointScoreRadius.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_CheckReferencePointScoreRadius::UEQTest_CheckReferencePointScoreRadius()
{
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_CheckReferencePointScoreRadius::RunTest(FEnvQueryInstance& QueryInstance) const
{
	const FReferencePointsManager* Registry = FReferencePointsManager::GetManager(Manager);
	if (!Registry)
	{
		return;
	}
	// Binding comes before GetValue, so that a bound tied to a named query parameter is read for
	// this very query.
	FloatValueMin.BindData(QueryInstance.Owner.Get(), QueryInstance.QueryID);
	FloatValueMax.BindData(QueryInstance.Owner.Get(), QueryInstance.QueryID);
	const float Min = FloatValueMin.GetValue();
	const float Max = FloatValueMax.GetValue();
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		// The combined filter-and-score purpose lands here too, not just the pure filter.
		if (TestPurpose != EEnvTestPurpose::Score)
		{
			// A score, not a filter: as a filter it answers every item with a failure.
			It.ForceItemState(EEnvItemStatus::Failed);
			continue;
		}
		const float Score = Registry->IsAnyActorNear(GetItemLocation(QueryInstance, It.GetIndex())) ? 2.f : 0.f;
		It.SetScore(TestPurpose, FilterType, Score, Min, Max);
	}
}
