/*
 * Keeps the volume in its world's post-process list while its components are registered, and
 * describes it to readers of that list.
 */
#include "Engine/PostProcessVolume.h"

#include "Engine/World.h"

APostProcessVolume::APostProcessVolume()
{
}

void APostProcessVolume::PostRegisterAllComponents()
{
	Super::PostRegisterAllComponents();
	FWorldPostProcessVolumes::InsertPostProcessVolume(GetWorld(), this);
}

void APostProcessVolume::PostUnregisterAllComponents()
{
	// Leaves the list before the base unregisters, the reverse of the order on registration.
	FWorldPostProcessVolumes::RemovePostProcessVolume(GetWorld(), this);
	Super::PostUnregisterAllComponents();
}

bool APostProcessVolume::EncompassesPoint(FVector Point, float SphereRadius, float* OutDistanceToPoint)
{
	return AVolume::EncompassesPoint(Point, SphereRadius, OutDistanceToPoint);
}

FPostProcessVolumeProperties APostProcessVolume::GetProperties() const
{
	FPostProcessVolumeProperties Properties;
	// A pointer into this volume, not a copy: the result must not outlive the volume.
	Properties.Settings = &Settings;
	Properties.Priority = Priority;
	Properties.BlendRadius = BlendRadius;
	Properties.BlendWeight = BlendWeight;
	Properties.bIsEnabled = bEnabled;
	Properties.bIsUnbound = bUnbound;
	return Properties;
}
