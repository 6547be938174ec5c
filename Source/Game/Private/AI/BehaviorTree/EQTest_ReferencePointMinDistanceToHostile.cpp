/*
 * Reduces the users and hostiles to a list of pairs, each a squared distance and a place, and then
 * checks each item's location against that list. The distance is settled per user before the item
 * loop, so component lookups are not repeated for each item. Each pair gives its own answer, and
 * the test's multiple-context setting combines them.
 */
#include "AI/BehaviorTree/EQTest_ReferencePointMinDistanceToHostile.h"

#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "AI/BehaviorTree/EQContext_AITarget.h"

UEQTest_ReferencePointMinDistanceToHostile::UEQTest_ReferencePointMinDistanceToHostile()
{
	// The result is yes or no; FloatValueMin serves here as a distance, not as a filter bound.
	SetWorkOnFloatValues(false);
	// The distance kept from hostiles when the AI that will use the point does not say.
	FloatValueMin.DefaultValue = 1000.f;
	ReferencePointUserContext = UEnvQueryContext_Querier::StaticClass();
	TargetContext = UEQContext_AITarget::StaticClass();
}

void UEQTest_ReferencePointMinDistanceToHostile::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<AActor*> Users;
	TArray<AActor*> Hostiles;
	if (!QueryInstance.PrepareContext(ReferencePointUserContext, Users) || !QueryInstance.PrepareContext(TargetContext, Hostiles))
	{
		return;
	}
	FloatValueMin.BindData(QueryInstance.Owner.Get(), QueryInstance.QueryID);
	const float FallbackDistance = FloatValueMin.GetValue();

	// One pair per user and hostile: the squared distance the user keeps and the hostile's place.
	struct FPair
	{
		double MinDistanceSquared;
		FVector HostileLocation;
	};
	TArray<FPair> Pairs;
	for (const AActor* User : Users)
	{
		if (!User)
		{
			continue;
		}
		float MinDistance = FallbackDistance;
		const UManageAIRefPointComponent* Claimant = nullptr;
		if (ReferencePointDataType == EReferencePointsManager::COVER)
		{
			Claimant = GetComponentByNameOrClass<UCoverComponent>(User);
		}
		else if (ReferencePointDataType == EReferencePointsManager::SPECIAL_SHOOTING_POS)
		{
			Claimant = GetComponentByNameOrClass<UManageSpecShootPosComponent>(User);
		}
		if (Claimant)
		{
			// The claimant's value replaces the fallback even when it is zero or negative.
			MinDistance = Claimant->MinDistanceToHostile;
		}
		// The AI tuning is consulted only when the distance so far is not positive. With a
		// fallback of 1000, a claimant at 0 and tuning at 600, the result is 600; without a
		// claimant it stays 1000.
		if (MinDistance <= 0.f)
		{
			if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(User))
			{
				MinDistance = AI->AIParams.DistanceToHostile;
			}
		}
		for (const AActor* Hostile : Hostiles)
		{
			if (Hostile)
			{
				Pairs.Add({FMath::Square(double(MinDistance)), Hostile->GetActorLocation()});
			}
		}
	}
	// Without a user or a hostile there is nothing to measure against, so the items stay unscored.
	if (Pairs.IsEmpty())
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const FVector ItemLocation = GetItemLocation(QueryInstance, It.GetIndex());
		for (const FPair& Pair : Pairs)
		{
			// Squares are compared to avoid a root. The test is strict: for a distance of 600, an
			// item exactly 600 away gives 360000 > 360000 and fails.
			It.SetScore(TestPurpose, FilterType, FVector::DistSquared(ItemLocation, Pair.HostileLocation) > Pair.MinDistanceSquared, true);
		}
	}
}
