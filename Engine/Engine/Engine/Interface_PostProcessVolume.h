#pragma once

// IInterface_PostProcessVolume: anything a world's view blends post-process settings from
// (volumes, post-process components, lightweight settings objects), and the world's list of them.

#include "CoreMinimal.h"
#include "Engine/Scene.h"
#include "UObject/Interface.h"

#include "Interface_PostProcessVolume.generated.h"

class UWorld;

struct FPostProcessVolumeProperties
{
	const FPostProcessSettings* Settings = nullptr;
	float Priority = 0.0f;
	float BlendRadius = 0.0f;
	float BlendWeight = 0.0f;
	bool bIsEnabled = false;
	bool bIsUnbound = false;
};

UINTERFACE()
class UInterface_PostProcessVolume : public UInterface
{
	GENERATED_BODY()
};

class IInterface_PostProcessVolume
{
	GENERATED_BODY()

public:
	// True when Point (grown by SphereRadius) is inside; OutDistanceToPoint gets the distance to
	// the volume (0 inside).
	virtual bool EncompassesPoint(FVector Point, float SphereRadius = 0.0f, float* OutDistanceToPoint = nullptr) = 0;
	virtual FPostProcessVolumeProperties GetProperties() const = 0;
};

// The post-process volumes of each world, kept apart from UWorld so the list lives with the
// post-process code.
class FWorldPostProcessVolumes
{
public:
	// Adds a volume once (kept sorted by priority, lowest first; equal priorities in insertion order).
	static void InsertPostProcessVolume(UWorld* World, IInterface_PostProcessVolume* Volume);
	static void RemovePostProcessVolume(UWorld* World, IInterface_PostProcessVolume* Volume);
	static TArray<IInterface_PostProcessVolume*> GetPostProcessVolumes(const UWorld* World);

	// The settings a view at ViewLocation gets: InOutSettings with every enabled volume blended in
	// from lowest to highest priority. Unbound volumes count everywhere; bound ones inside, or
	// fading out over BlendRadius outside.
	static void ComputeSettingsAt(const UWorld* World, const FVector& ViewLocation, FPostProcessSettings& InOutSettings);
};
