#include "Animation/Skeleton.h"

#include "Engine/SkeletalMeshSocket.h"

bool USkeleton::AddNewVirtualBone(FName SourceBoneName, FName TargetBoneName, FName VirtualBoneName)
{
	if (!ReferenceSkeleton.AddVirtualBone(VirtualBoneName, SourceBoneName, TargetBoneName))
	{
		return false;
	}
	FVirtualBone& Bone = VirtualBones.AddDefaulted_GetRef();
	Bone.SourceBoneName = SourceBoneName;
	Bone.TargetBoneName = TargetBoneName;
	Bone.VirtualBoneName = VirtualBoneName;
	return true;
}

USkeletalMeshSocket* USkeleton::FindSocket(FName InSocketName) const
{
	if (InSocketName.IsNone())
	{
		return nullptr;
	}
	for (USkeletalMeshSocket* Socket : Sockets)
	{
		if (Socket && Socket->SocketName == InSocketName)
		{
			return Socket;
		}
	}
	return nullptr;
}
