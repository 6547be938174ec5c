/*
 * Answers questions about bounds, collision, sockets and materials from the assigned mesh, falling
 * back to the base class or to empty values when there is none. The mesh is read again at each
 * query, so nothing here keeps a copy of its data. What is derived from it elsewhere, such as the
 * physics body and the places of attached children, is refreshed by SetStaticMesh.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "PhysicsEngine/BodySetup.h"
#include "Engine/StaticMeshSocket.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInterface.h"

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
	// Meshes are scenery first: overlap events cost and are asked for where wanted.
	bGenerateOverlapEvents = false;
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// Only the pointer is compared, so setting the same mesh again refreshes nothing.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	// Assigned before the refreshes below, because CalcBounds, GetBodySetup and the socket lookups
	// read this pointer.
	StaticMesh = NewMesh;
	UpdateBounds();
	// The body is the new mesh's collision.
	if (IsRegistered())
	{
		// The body comes before the overlaps, so that these are worked out with the new collision.
		RecreatePhysicsState();
		UpdateOverlaps();
	}
	// Attached children may sit on sockets of the new mesh.
	UpdateChildTransforms();
	return true;
}

UBodySetup* UStaticMeshComponent::GetBodySetup()
{
	return StaticMesh ? StaticMesh->GetBodySetup() : nullptr;
}

FCollisionShape UStaticMeshComponent::GetCollisionShape(float Inflation) const
{
	// A single box, sphere or capsule at the mesh origin is exact; anything else is its bounding box.
	const UBodySetup* Setup = StaticMesh ? StaticMesh->GetBodySetup() : nullptr;
	if (!Setup)
	{
		return Super::GetCollisionShape(Inflation);
	}
	// A mirrored component has a negative scale; the absolute value keeps sizes positive.
	const FVector Scale = GetComponentTransform().GetScale3D().GetAbs();
	const FKAggregateGeom& Geom = Setup->AggGeom;
	if (Geom.GetElementCount() == 1)
	{
		if (Geom.BoxElems.Num() == 1 && Geom.BoxElems[0].Center.IsNearlyZero() && Geom.BoxElems[0].Rotation.IsNearlyZero())
		{
			const FKBoxElem& Box = Geom.BoxElems[0];
			// The element holds full side lengths and MakeBox takes half-extents: a side of 100 at
			// scale 2 gives 100.
			return FCollisionShape::MakeBox(FVector(Box.X * 0.5, Box.Y * 0.5, Box.Z * 0.5) * Scale).Inflate(Inflation);
		}
		if (Geom.SphereElems.Num() == 1 && Geom.SphereElems[0].Center.IsNearlyZero())
		{
			// A sphere cannot be stretched unevenly, so the smallest axis decides: radius 50 at
			// scale (1, 2, 3) stays 50.
			return FCollisionShape::MakeSphere(Geom.SphereElems[0].Radius * float(Scale.GetMin())).Inflate(Inflation);
		}
		if (Geom.SphylElems.Num() == 1 && Geom.SphylElems[0].Center.IsNearlyZero() && Geom.SphylElems[0].Rotation.IsNearlyZero())
		{
			const FKSphylElem& Sphyl = Geom.SphylElems[0];
			const float Radius = Sphyl.Radius * float(FMath::Min(Scale.X, Scale.Y));
			// The half-height includes the round cap. Radius 30 and length 60 at scale (1, 2, 2)
			// give radius 30 and half-height (30 + 30) * 2 = 120.
			return FCollisionShape::MakeCapsule(Radius, (Sphyl.Radius + Sphyl.Length * 0.5f) * float(Scale.Z)).Inflate(Inflation);
		}
	}
	// Only the scale is passed in, so the box is measured along the component's own axes, without
	// its rotation or location.
	const FBox Box = Setup->CalcAABB(FTransform(FQuat::Identity, FVector::ZeroVector, Scale));
	if (!Box.IsValid)
	{
		return Super::GetCollisionShape(Inflation);
	}
	return FCollisionShape::MakeBox(Box.GetExtent()).Inflate(Inflation);
}

void UStaticMeshComponent::GetLocalBounds(FVector& Min, FVector& Max) const
{
	// With no mesh the bounds are zero and both corners land on the origin.
	const FBoxSphereBounds LocalBounds = StaticMesh ? StaticMesh->GetBounds() : FBoxSphereBounds(ForceInit);
	Min = LocalBounds.Origin - LocalBounds.BoxExtent;
	Max = LocalBounds.Origin + LocalBounds.BoxExtent;
}

UStaticMeshSocket* UStaticMeshComponent::GetSocketByName(FName InSocketName) const
{
	return StaticMesh ? StaticMesh->FindSocket(InSocketName) : nullptr;
}

bool UStaticMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return GetSocketByName(InSocketName) != nullptr;
}

bool UStaticMeshComponent::HasAnySockets() const
{
	return StaticMesh && StaticMesh->Sockets.Num() > 0;
}

void UStaticMeshComponent::QuerySupportedSockets(TArray<FName>& OutSocketNames) const
{
	OutSocketNames.Reset();
	if (!StaticMesh)
	{
		return;
	}
	for (const UStaticMeshSocket* Socket : StaticMesh->Sockets)
	{
		if (Socket)
		{
			OutSocketNames.Add(Socket->SocketName);
		}
	}
}

FTransform UStaticMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	// NAME_None means the component itself, which the base class answers, as it does for unknown
	// names.
	const UStaticMeshSocket* Socket = InSocketName != NAME_None ? GetSocketByName(InSocketName) : nullptr;
	if (!Socket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	// Transforms compose left to right: the socket's offset within the mesh first, then the
	// component's place in the world.
	const FTransform SocketWorldTransform = Socket->GetRelativeTransform() * GetComponentTransform();
	switch (TransformSpace)
	{
	case RTS_World:
		return SocketWorldTransform;
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return SocketWorldTransform.GetRelativeTransform(Owner->GetTransform());
		}
		// Without an owner there is no actor space, so the world transform is returned.
		return SocketWorldTransform;
	case RTS_Component:
	case RTS_ParentBoneSpace:
	default:
		return Socket->GetRelativeTransform();
	}
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (StaticMesh && StaticMesh->GetBoundingBox().IsValid)
	{
		return StaticMesh->GetBounds().TransformBy(LocalToWorld);
	}
	// With no mesh, or one with an invalid box, the bounds shrink to a point at the component's
	// location.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	const int32 MeshMaterials = StaticMesh ? StaticMesh->GetStaticMaterials().Num() : 0;
	// Overrides may outnumber the mesh's slots: 2 slots and 3 overrides give 3.
	return FMath::Max(MeshMaterials, OverrideMaterials.Num());
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 MaterialIndex) const
{
	// A null override does not hide the mesh's material; the lookup falls through to the slot.
	if (UMaterialInterface* Override = Super::GetMaterial(MaterialIndex))
	{
		return Override;
	}
	return StaticMesh ? StaticMesh->GetMaterial(MaterialIndex) : nullptr;
}

TArray<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
	// Names come from the mesh alone, so there can be fewer of them than GetNumMaterials reports.
	TArray<FName> Names;
	if (StaticMesh)
	{
		for (const FStaticMaterial& Material : StaticMesh->GetStaticMaterials())
		{
			Names.Add(Material.MaterialSlotName);
		}
	}
	return Names;
}
