/*
 * Checks each item's location against the covers registry and passes those not taken; the registry
 * is fixed here, not chosen by a property.
 */
#include "AI/BehaviorTree/EQTest_AvailablePosition.h"

#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_AvailablePosition::UEQTest_AvailablePosition()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_AvailablePosition::RunTest(FEnvQueryInstance& QueryInstance) const
{
	const FCoversManager& Covers = FReferencePointsManager::GetCovers();
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		// A location 150 units from a held cover is taken, so it scores false.
		It.SetScore(TestPurpose, FilterType, !Covers.IsLocationTaken(GetItemLocation(QueryInstance, It.GetIndex())), true);
	}
}
