#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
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
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	UpdateBounds();
	// Attached children may sit on sockets of the new mesh.
	UpdateChildTransforms();
	return true;
}

void UStaticMeshComponent::GetLocalBounds(FVector& Min, FVector& Max) const
{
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
	const UStaticMeshSocket* Socket = InSocketName != NAME_None ? GetSocketByName(InSocketName) : nullptr;
	if (!Socket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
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
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	const int32 MeshMaterials = StaticMesh ? StaticMesh->GetStaticMaterials().Num() : 0;
	return FMath::Max(MeshMaterials, OverrideMaterials.Num());
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 MaterialIndex) const
{
	if (UMaterialInterface* Override = Super::GetMaterial(MaterialIndex))
	{
		return Override;
	}
	return StaticMesh ? StaticMesh->GetMaterial(MaterialIndex) : nullptr;
}

TArray<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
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
