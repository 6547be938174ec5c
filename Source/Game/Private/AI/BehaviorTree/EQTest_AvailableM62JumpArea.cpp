/*
 * Asks each item's jump area whether it is available and records the answer as a pass or a fail.
 */
#include "AI/BehaviorTree/EQTest_AvailableM62JumpArea.h"

#include "Enemies/M62JumpLocationArea.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_AvailableM62JumpArea::UEQTest_AvailableM62JumpArea()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_AvailableM62JumpArea::RunTest(FEnvQueryInstance& QueryInstance) const
{
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const AM62JumpLocationArea* Area = Cast<AM62JumpLocationArea>(GetItemActor(QueryInstance, It.GetIndex()));
		// The null check comes first, so IsAvailable runs on real areas alone and other items
		// score true.
		It.SetScore(TestPurpose, FilterType, !Area || Area->IsAvailable(), true);
	}
}
