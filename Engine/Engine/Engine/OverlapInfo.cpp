/*
 * Builds an overlap record from a sweep's hit, or from a component and body index, where
 * bFromSweep stays false.
 */
#include "Engine/OverlapInfo.h"

#include "Components/PrimitiveComponent.h"

FOverlapInfo::FOverlapInfo(const FHitResult& InSweepResult)
	: bFromSweep(true)
	, OverlapInfo(InSweepResult)
{
}

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex)
{
	OverlapInfo.HitObjectHandle = FActorInstanceHandle(InComponent ? InComponent->GetOwner() : nullptr);
	OverlapInfo.Component = InComponent;
	OverlapInfo.Item = InBodyIndex;
}
