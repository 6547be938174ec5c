/*
 * Keeps a list of transforms, one for each copy of a single static mesh, and answers queries about
 * the space they fill. Transforms are stored relative to the component, so the copies follow when
 * it moves; world space callers are converted on the way in and out. Each change to the list ends
 * in UpdateBounds, which relies on CalcBounds to join the box of every instance. An instance is
 * known only by its array index, which changes when an earlier one is removed.
 */
#include "Components/InstancedStaticMeshComponent.h"

#include "Engine/StaticMesh.h"

UInstancedStaticMeshComponent::UInstancedStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& InstanceTransform, bool bWorldSpace)
{
	FInstancedStaticMeshInstanceData& Instance = PerInstanceSMData.AddDefaulted_GetRef();
	// With an unrotated, unscaled component at X = 100, a world position of X = 150 is stored as
	// 50, and GetInstanceTransform adds the 100 back.
	Instance.Transform = bWorldSpace ? InstanceTransform.GetRelativeTransform(GetComponentTransform()) : InstanceTransform;
	UpdateBounds();
	return PerInstanceSMData.Num() - 1;
}

bool UInstancedStaticMeshComponent::RemoveInstance(int32 InstanceIndex)
{
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	// Later instances move down by one, so indices a caller kept beyond this one now name their
	// neighbours.
	PerInstanceSMData.RemoveAt(InstanceIndex);
	UpdateBounds();
	return true;
}

bool UInstancedStaticMeshComponent::RemoveInstances(const TArray<int32>& InstancesToRemove)
{
	// All indices are checked before any is removed, so a false return means nothing has changed.
	for (const int32 InstanceIndex : InstancesToRemove)
	{
		if (!IsValidInstance(InstanceIndex))
		{
			return false;
		}
	}
	// From the highest index down, so the earlier indices still name the same instances.
	TArray<int32> Sorted = InstancesToRemove;
	Sorted.Sort([](int32 A, int32 B) { return A > B; });
	int32 Previous = INDEX_NONE;
	for (const int32 InstanceIndex : Sorted)
	{
		// Sorting puts duplicates side by side, and each index is removed once: 1, 3, 1 becomes 3,
		// 1, 1 and the last is skipped. Without this a second instance would be lost.
		if (InstanceIndex != Previous)
		{
			PerInstanceSMData.RemoveAt(InstanceIndex);
			Previous = InstanceIndex;
		}
	}
	UpdateBounds();
	return true;
}

bool UInstancedStaticMeshComponent::UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace, bool /*bMarkRenderStateDirty*/, bool /*bTeleport*/)
{
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	PerInstanceSMData[InstanceIndex].Transform = bWorldSpace ? NewInstanceTransform.GetRelativeTransform(GetComponentTransform()) : NewInstanceTransform;
	UpdateBounds();
	return true;
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace) const
{
	if (!IsValidInstance(InstanceIndex))
	{
		return false;
	}
	const FTransform& Local = PerInstanceSMData[InstanceIndex].Transform;
	OutInstanceTransform = bWorldSpace ? Local * GetComponentTransform() : Local;
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	PerInstanceSMData.Reset();
	UpdateBounds();
}

// InstanceIndex is not checked here, so callers must pass a valid one. Without a mesh or a valid
// mesh box, the instance counts as a point at its location.
FBox UInstancedStaticMeshComponent::GetInstanceBox(int32 InstanceIndex, const FTransform& ToSpace) const
{
	const FTransform InstanceToSpace = PerInstanceSMData[InstanceIndex].Transform * ToSpace;
	if (StaticMesh && StaticMesh->GetBoundingBox().IsValid)
	{
		return StaticMesh->GetBoundingBox().TransformBy(InstanceToSpace);
	}
	const FVector Location = InstanceToSpace.GetLocation();
	return FBox(Location, Location);
}

TArray<int32> UInstancedStaticMeshComponent::GetInstancesOverlappingSphere(const FVector& Center, float Radius, bool bSphereInWorldSpace) const
{
	TArray<int32> Result;
	// Squaring would turn a radius of -5 into one of 5, so negative values are turned away first.
	if (Radius < 0.0f)
	{
		return Result;
	}
	const FTransform ToSpace = bSphereInWorldSpace ? GetComponentTransform() : FTransform::Identity;
	const double RadiusSquared = double(Radius) * double(Radius);
	for (int32 InstanceIndex = 0; InstanceIndex < PerInstanceSMData.Num(); ++InstanceIndex)
	{
		// The test uses the axis-aligned box around the instance, so a sphere near a rotated mesh
		// can match without touching its surface.
		if (FMath::SphereAABBIntersection(Center, RadiusSquared, GetInstanceBox(InstanceIndex, ToSpace)))
		{
			Result.Add(InstanceIndex);
		}
	}
	return Result;
}

FBoxSphereBounds UInstancedStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (PerInstanceSMData.IsEmpty())
	{
		return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
	}
	// ForceInit marks the box as empty, so the first addition takes over the instance's box
	// instead of stretching it to the origin.
	FBox Union(ForceInit);
	for (int32 InstanceIndex = 0; InstanceIndex < PerInstanceSMData.Num(); ++InstanceIndex)
	{
		Union += GetInstanceBox(InstanceIndex, LocalToWorld);
	}
	return FBoxSphereBounds(Union);
}

bool UInstancedStaticMeshComponent::ShouldCreatePhysicsState() const
{
	// The mesh's body would sit at the component, where no instance need be.
	return false;
}
