/*
 * Finds the volumes around each context location first, then tests each item's location against
 * them, giving one answer per context location. PostLoad must have bound the registry before
 * RunTest, which otherwise leaves the items alone.
 */
#include "AI/BehaviorTree/EQTest_ReferencePointInBoundsVolume.h"

#include "AI/LinkableBoundsVolume.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_ReferencePointInBoundsVolume::UEQTest_ReferencePointInBoundsVolume()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_ReferencePointInBoundsVolume::PostLoad()
{
	Super::PostLoad();
	// Changing Manager after this point does not change the registry in use.
	BoundManager = FReferencePointsManager::GetManager(Manager);
}

void UEQTest_ReferencePointInBoundsVolume::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<FVector> ContextLocations;
	if (!BoundManager || !QueryInstance.PrepareContext(Context, ContextLocations))
	{
		return;
	}
	// Per context location: the volumes an item must lie in, or none when every item passes.
	struct FContextVolumes
	{
		TArray<ALinkableBoundsVolume*> Volumes;
		bool bAllPass = false;
	};
	TArray<FContextVolumes> PerContext;
	PerContext.SetNum(ContextLocations.Num());
	for (int32 Index = 0; Index < ContextLocations.Num(); ++Index)
	{
		FContextVolumes& Entry = PerContext[Index];
		// The return value tells whether the world has such volumes at all, while Entry.Volumes
		// receives those for this location. Doing this here spares a search per item.
		const bool bVolumesInWorld = BoundManager->GetBoundsVolumesContaining(QueryInstance.GetWorld(), ContextLocations[Index], Entry.Volumes);
		Entry.bAllPass = !bVolumesInWorld || (Entry.Volumes.IsEmpty() && bPassWhenNotInVolume);
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const FVector ItemLocation = GetItemLocation(QueryInstance, It.GetIndex());
		for (const FContextVolumes& Entry : PerContext)
		{
			// If the context stands in no volume and bPassWhenNotInVolume is false, the list is
			// empty and bAllPass is false, so each item fails for this entry.
			const bool bInside = Entry.bAllPass
				|| Entry.Volumes.ContainsByPredicate([&ItemLocation](const ALinkableBoundsVolume* Volume) { return Volume->EncompassesPoint(ItemLocation, 0.f); });
			It.SetScore(TestPurpose, FilterType, bInside, true);
		}
	}
}
