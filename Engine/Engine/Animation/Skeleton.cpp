/*
 * Looks up slot groups and sockets by linear search and keeps virtual bones in two places, the
 * reference skeleton and the VirtualBones list.
 */
#include "Animation/Skeleton.h"

#include "Engine/SkeletalMeshSocket.h"

const FName FAnimSlotGroup::DefaultGroupName(TEXT("DefaultGroup"));

FName USkeleton::GetSlotGroupName(FName SlotName) const
{
	// The first group listing the slot wins when several do.
	for (const FAnimSlotGroup& Group : SlotGroups)
	{
		if (Group.SlotNames.Contains(SlotName))
		{
			return Group.GroupName;
		}
	}
	return FAnimSlotGroup::DefaultGroupName;
}

bool USkeleton::AddNewVirtualBone(FName SourceBoneName, FName TargetBoneName, FName VirtualBoneName)
{
	// The reference skeleton may refuse the bone, so it is asked first; on failure the list stays
	// unchanged and the two agree.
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
