/*
 * Keeps one static list that pairs worlds with the post-process volumes registered in them, and
 * blends those volumes into a view's settings. Inserting only appends; the priority order is made
 * anew at each query, so a priority changed after insertion counts from the next one. Queries
 * first drop entries whose world or owner has died, because the raw volume pointers in the list
 * are good only as long as the owner lives. Blending builds on that sorted query and turns
 * distance into a weight for each volume.
 */
#include "Engine/Interface_PostProcessVolume.h"

#include "Engine/World.h"
#include "UObject/WeakObjectPtr.h"

namespace InterfacePostProcessVolumePrivate
{
struct FVolumeEntry
{
	TWeakObjectPtr<UWorld> World;
	// The object behind the interface, so an entry of a destroyed volume is recognised.
	TWeakObjectPtr<UObject> Owner;
	// Raw, so it may be dereferenced only while Owner is valid; RemoveStale runs before any volume
	// is handed out.
	IInterface_PostProcessVolume* Volume = nullptr;
};

TArray<FVolumeEntry>& GetEntries()
{
	static TArray<FVolumeEntry> Entries;
	return Entries;
}

void RemoveStale()
{
	GetEntries().RemoveAll([](const FVolumeEntry& Entry) { return !Entry.World.IsValid() || !Entry.Owner.IsValid(); });
}
}

void FWorldPostProcessVolumes::InsertPostProcessVolume(UWorld* World, IInterface_PostProcessVolume* Volume)
{
	using namespace InterfacePostProcessVolumePrivate;
	// A cross-cast, since the interface itself does not derive from UObject. An implementer that
	// is no UObject gives null and is not registered, as its lifetime could not be followed.
	UObject* Owner = Volume ? dynamic_cast<UObject*>(Volume) : nullptr;
	if (!World || !Owner)
	{
		return;
	}
	// Must precede the duplicate search: a new volume can sit at the address of a dead one, and
	// the old entry would then pass for it.
	RemoveStale();
	TArray<FVolumeEntry>& Entries = GetEntries();
	for (const FVolumeEntry& Entry : Entries)
	{
		if (Entry.Volume == Volume && Entry.World.Get() == World)
		{
			return;
		}
	}
	FVolumeEntry& Entry = Entries.AddDefaulted_GetRef();
	Entry.World = World;
	Entry.Owner = Owner;
	Entry.Volume = Volume;
}

void FWorldPostProcessVolumes::RemovePostProcessVolume(UWorld* World, IInterface_PostProcessVolume* Volume)
{
	using namespace InterfacePostProcessVolumePrivate;
	// A null World removes the volume from every world. Only pointers are compared here, so the
	// volume is not called.
	GetEntries().RemoveAll([World, Volume](const FVolumeEntry& Entry) { return Entry.Volume == Volume && (!World || Entry.World.Get() == World); });
	RemoveStale();
}

TArray<IInterface_PostProcessVolume*> FWorldPostProcessVolumes::GetPostProcessVolumes(const UWorld* World)
{
	using namespace InterfacePostProcessVolumePrivate;
	RemoveStale();
	TArray<IInterface_PostProcessVolume*> Volumes;
	for (const FVolumeEntry& Entry : GetEntries())
	{
		// A null World matches nothing, because entries without a live world were just dropped.
		if (Entry.World.Get() == World)
		{
			Volumes.Add(Entry.Volume);
		}
	}
	// Stable: equal priorities keep insertion order.
	Volumes.StableSort([](const IInterface_PostProcessVolume& A, const IInterface_PostProcessVolume& B) { return A.GetProperties().Priority < B.GetProperties().Priority; });
	return Volumes;
}

void FWorldPostProcessVolumes::ComputeSettingsAt(const UWorld* World, const FVector& ViewLocation, FPostProcessSettings& InOutSettings)
{
	for (IInterface_PostProcessVolume* Volume : GetPostProcessVolumes(World))
	{
		const FPostProcessVolumeProperties Properties = Volume->GetProperties();
		if (!Properties.bIsEnabled || !Properties.Settings || Properties.BlendWeight <= 0.0f)
		{
			continue;
		}
		float LocalWeight = FMath::Clamp(Properties.BlendWeight, 0.0f, 1.0f);
		if (!Properties.bIsUnbound)
		{
			float Distance = 0.0f;
			const bool bInside = Volume->EncompassesPoint(ViewLocation, 0.0f, &Distance);
			if (!bInside)
			{
				// A radius of zero or less gives a hard edge, and leaving here also keeps the
				// division below from dividing by zero.
				if (Properties.BlendRadius <= 0.0f || Distance >= Properties.BlendRadius)
				{
					continue;
				}
				// Linear fade: with BlendWeight 0.8, BlendRadius 200 and Distance 50 the weight is
				// 0.8 * (1 - 0.25) = 0.6.
				LocalWeight *= 1.0f - Distance / Properties.BlendRadius;
			}
		}
		InOutSettings.BlendIn(*Properties.Settings, LocalWeight);
	}
}
