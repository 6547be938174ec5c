#pragma once

// UInstancedStaticMeshComponent: one static mesh drawn many times, each instance with its own
// transform in the component's space. Instances are indexed in the order added; removing one moves
// the later ones down by one. Instances carry no collision bodies of their own.

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"

#include "InstancedStaticMeshComponent.generated.h"

USTRUCT(BlueprintType)
struct FInstancedStaticMeshInstanceData
{
	GENERATED_BODY()

	// In the component's space.
	UPROPERTY(EditAnywhere, Category = "Instances")
	FTransform Transform;
};

UCLASS(Blueprintable)
class UInstancedStaticMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	UInstancedStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The new instance's index. bWorldSpace: InstanceTransform is in world space, stored relative
	// to the component as it stands now.
	int32 AddInstance(const FTransform& InstanceTransform, bool bWorldSpace = false);

	// False (nothing changes) for an index out of range.
	bool RemoveInstance(int32 InstanceIndex);

	// Removes several at once, the indices as they were before any removal; false (nothing
	// changes) when one of them is out of range.
	bool RemoveInstances(const TArray<int32>& InstancesToRemove);

	// False (nothing changes) for an index out of range; nothing here is drawn or teleported.
	bool UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace = false, bool bMarkRenderStateDirty = false, bool bTeleport = false);

	// False (OutInstanceTransform untouched) for an index out of range.
	bool GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace = false) const;
	int32 GetInstanceCount() const { return PerInstanceSMData.Num(); }
	bool IsValidInstance(int32 InstanceIndex) const { return PerInstanceSMData.IsValidIndex(InstanceIndex); }
	void ClearInstances();

	// Indices, ascending, of the instances whose mesh bounds (their location, without a mesh)
	// meet the sphere; bSphereInWorldSpace false: the sphere is in the component's space.
	TArray<int32> GetInstancesOverlappingSphere(const FVector& Center, float Radius, bool bSphereInWorldSpace = true) const;

	// The union of every instance's mesh bounds.
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	bool ShouldCreatePhysicsState() const override;

	UPROPERTY(EditAnywhere, Category = "Instances")
	TArray<FInstancedStaticMeshInstanceData> PerInstanceSMData;

private:
	// The instance's box (mesh bounds, or its location) under ToSpace.
	FBox GetInstanceBox(int32 InstanceIndex, const FTransform& ToSpace) const;
};
