/*
 * Answers lookups on a mesh asset's sockets, material slots, bounds and collision setup. Searches
 * are linear and return the first match, so array order decides between duplicates.
 */
#include "Engine/StaticMesh.h"

#include "Engine/StaticMeshSocket.h"
#include "Materials/MaterialInterface.h"
#include "PhysicsEngine/BodySetup.h"

UBodySetup* UStaticMesh::GetOrCreateBodySetup()
{
	if (!BodySetup)
	{
		// The mesh is the outer of the new body setup, and later calls return the same one.
		BodySetup = NewObject<UBodySetup>(this, FName(TEXT("BodySetup")));
	}
	return BodySetup;
}

FBoxSphereBounds UStaticMesh::GetBounds() const
{
	return BoundingBox.IsValid ? FBoxSphereBounds(BoundingBox) : FBoxSphereBounds(ForceInit);
}

UStaticMeshSocket* UStaticMesh::FindSocket(FName InSocketName) const
{
	if (InSocketName == NAME_None)
	{
		return nullptr;
	}
	for (UStaticMeshSocket* Socket : Sockets)
	{
		if (Socket && Socket->SocketName == InSocketName)
		{
			return Socket;
		}
	}
	return nullptr;
}

void UStaticMesh::AddSocket(UStaticMeshSocket* Socket)
{
	if (Socket)
	{
		// Uniqueness is by pointer, not name: two sockets sharing a name can both be added, and
		// FindSocket returns the earlier.
		Sockets.AddUnique(Socket);
	}
}

void UStaticMesh::RemoveSocket(UStaticMeshSocket* Socket)
{
	Sockets.Remove(Socket);
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
	return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface : nullptr;
}

int32 UStaticMesh::GetMaterialIndex(FName MaterialSlotName) const
{
	for (int32 Index = 0; Index < StaticMaterials.Num(); ++Index)
	{
		if (StaticMaterials[Index].MaterialSlotName == MaterialSlotName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}
