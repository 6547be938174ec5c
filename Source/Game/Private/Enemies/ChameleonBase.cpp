/*
 * Gives both monitor effects empty defaults, so without a Blueprint override they do nothing;
 * ticking is off.
 */
#include "Enemies/ChameleonBase.h"

AChameleonBase::AChameleonBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void AChameleonBase::SetMembersInMonitorEffects_Implementation(float /*Opacity*/)
{
}

void AChameleonBase::SetMonitorEffectsPictureScale_Implementation(float /*Scale*/)
{
}
