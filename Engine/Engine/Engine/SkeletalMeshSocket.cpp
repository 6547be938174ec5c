/*
 * Places a bone's socket in the world by combining its fixed offset with the bone's current
 * transform.
 */
#include "Engine/SkeletalMeshSocket.h"

#include "Components/SkinnedMeshComponent.h"

FTransform USkeletalMeshSocket::GetSocketTransform(const USkinnedMeshComponent* SkelComp) const
{
	if (!SkelComp)
	{
		return FTransform::Identity;
	}
	const int32 BoneIndex = SkelComp->GetBoneIndex(BoneName);
	if (BoneIndex == INDEX_NONE)
	{
		return FTransform::Identity;
	}
	// The left operand applies first: socket space to bone space, then the bone's transform.
	return GetSocketLocalTransform() * SkelComp->GetBoneTransform(BoneIndex);
}

FVector USkeletalMeshSocket::GetSocketLocation(const USkinnedMeshComponent* SkelComp) const
{
	return GetSocketTransform(SkelComp).GetLocation();
}
