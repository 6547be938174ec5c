/*
 * Enters the component in the world's post-process volumes while it is registered. The volume
 * interface then asks it for its distance to a point and for its properties.
 */
#include "Components/PostProcessComponent.h"

#include "Engine/World.h"

UPostProcessComponent::UPostProcessComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPostProcessComponent::OnRegister()
{
	Super::OnRegister();
	FWorldPostProcessVolumes::InsertPostProcessVolume(GetWorld(), this);
}

void UPostProcessComponent::OnUnregister()
{
	// Removed before the base unregisters, the reverse of OnRegister.
	FWorldPostProcessVolumes::RemovePostProcessVolume(GetWorld(), this);
	Super::OnUnregister();
}

bool UPostProcessComponent::EncompassesPoint(FVector Point, float SphereRadius, float* OutDistanceToPoint)
{
	// Bound settings take the parent's box; without a parent there is nothing to be inside.
	const USceneComponent* Parent = GetAttachParent();
	if (!Parent)
	{
		if (OutDistanceToPoint)
		{
			*OutDistanceToPoint = TNumericLimits<float>::Max();
		}
		return false;
	}
	const FBox Box = Parent->Bounds.GetBox();
	// The distance is 0 inside the box, so a SphereRadius of 0 accepts just points in or on it; 30
	// units outside needs a radius of at least 30.
	const float Distance = float(FMath::Sqrt(Box.ComputeSquaredDistanceToPoint(Point)));
	if (OutDistanceToPoint)
	{
		*OutDistanceToPoint = Distance;
	}
	return Distance <= SphereRadius;
}

FPostProcessVolumeProperties UPostProcessComponent::GetProperties() const
{
	FPostProcessVolumeProperties Properties;
	// A pointer to the member, not a copy: it must not be used after the component is gone.
	Properties.Settings = &Settings;
	Properties.Priority = Priority;
	Properties.BlendRadius = BlendRadius;
	Properties.BlendWeight = BlendWeight;
	Properties.bIsEnabled = bEnabled;
	Properties.bIsUnbound = bUnbound;
	return Properties;
}
