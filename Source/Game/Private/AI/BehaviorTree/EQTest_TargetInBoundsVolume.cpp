/*
 * Judges the context's actors against the bounds volumes of the registry named by Manager, and
 * writes one shared verdict to the items.
 */
#include "AI/BehaviorTree/EQTest_TargetInBoundsVolume.h"

#include "AI/LinkableBoundsVolume.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

UEQTest_TargetInBoundsVolume::UEQTest_TargetInBoundsVolume()
{
	SetWorkOnFloatValues(false);
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQTest_TargetInBoundsVolume::RunTest(FEnvQueryInstance& QueryInstance) const
{
	const FReferencePointsManager* Registry = FReferencePointsManager::GetManager(Manager);
	TArray<AActor*> Targets;
	if (!Registry || !QueryInstance.PrepareContext(Context, Targets))
	{
		return;
	}
	// Each call starts a new iterator, so the verdict goes to the items from the first one on.
	const auto AnswerAllItems = [this, &QueryInstance](bool bResult)
	{
		for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
		{
			It.SetScore(TestPurpose, FilterType, bResult, true);
		}
	};
	// The closing verdict compares this flag with bNegateResult: true with no negation passes the
	// items, true with negation fails them.
	bool bTargetInVolume = false;
	TArray<ALinkableBoundsVolume*> Volumes;
	for (const AActor* Target : Targets)
	{
		if (!Target)
		{
			continue;
		}
		const FVector TargetLocation = Target->GetActorLocation();
		if (Registry->GetBoundsVolumesContaining(QueryInstance.GetWorld(), TargetLocation, Volumes) && bPassWhenNotInVolume)
		{
			AnswerAllItems(!bNegateResult);
			continue;
		}
		// A radius of 0 tests the bare point, with no margin. One target inside is enough, so the
		// loop stops there.
		if (Volumes.ContainsByPredicate([&TargetLocation](const ALinkableBoundsVolume* Volume) { return Volume->EncompassesPoint(TargetLocation, 0.f); }))
		{
			bTargetInVolume = true;
			break;
		}
	}
	// The last answer stands for every item still in.
	AnswerAllItems(bTargetInVolume != bNegateResult);
}
