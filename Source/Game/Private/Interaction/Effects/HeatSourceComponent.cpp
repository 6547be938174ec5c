/*
 * Sets up a box component that only one trace channel can find.
 */
#include "Interaction/Effects/HeatSourceComponent.h"

UHeatSourceComponent::UHeatSourceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCanEverAffectNavigation(false);
	// Found by the heat seekers' sweep alone.
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionResponseToAllChannels(ECR_Ignore);
	// Must follow the ignore-all call, which would overwrite it.
	SetCollisionResponseToChannel(ECC_GameTraceChannel7, ECR_Overlap);
	SetGenerateOverlapEvents(false);
}
