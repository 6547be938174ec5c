/*
 * Gathers the AI components of the context's actors, then asks each shooting position whether it
 * allows each one's team type. A position gets one answer per user, combined by the test's
 * multiple-context setting.
 */
#include "AI/BehaviorTree/EQTest_SpecialShootPosAITypeMatch.h"

#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_SpecialShootPosAITypeMatch::UEQTest_SpecialShootPosAITypeMatch()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_SpecialShootPosAITypeMatch::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<AActor*> Users;
	if (!QueryInstance.PrepareContext(Context, Users))
	{
		return;
	}
	// Each user's AI component, looked up once (null: the user takes any position).
	TArray<const UAIComponent*> UserAIs;
	for (const AActor* User : Users)
	{
		// A null result is stored on purpose: the user then still gives an answer, a pass, for
		// each position instead of dropping out of the count.
		UserAIs.Add(GetComponentByNameOrClass<UAIComponent>(User));
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const ASpecialShootingPosition* Position = Cast<ASpecialShootingPosition>(GetItemActor(QueryInstance, It.GetIndex()));
		if (!Position)
		{
			continue;
		}
		for (const UAIComponent* AI : UserAIs)
		{
			It.SetScore(TestPurpose, FilterType, !AI || Position->IsAITypeAllowed(AI->AIParams.TeamType), true);
		}
	}
}
