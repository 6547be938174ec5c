/*
 * Turns a socket's mesh-relative offset into a world transform or matrix for a given component.
 */
#include "Engine/StaticMeshSocket.h"

#include "Components/StaticMeshComponent.h"

bool UStaticMeshSocket::GetSocketTransform(FTransform& OutTransform, const UStaticMeshComponent* MeshComp) const
{
	if (!MeshComp)
	{
		return false;
	}
	// Offset first, then the component's transform, so component scale also stretches the socket's
	// offset.
	OutTransform = GetRelativeTransform() * MeshComp->GetComponentTransform();
	return true;
}

bool UStaticMeshSocket::GetSocketMatrix(FMatrix& OutMatrix, const UStaticMeshComponent* MeshComp) const
{
	FTransform SocketTransform;
	if (!GetSocketTransform(SocketTransform, MeshComp))
	{
		return false;
	}
	OutMatrix = SocketTransform.ToMatrixWithScale();
	return true;
}
