/*
 * Scans the skeleton entries in array order, so the first of two entries for one skeleton wins.
 */
#include "AnimationSharingSetup.h"

const FPerSkeletonAnimationSharingSetup* UAnimationSharingSetup::FindSkeletonSetup(const USkeleton* Skeleton) const
{
	for (const FPerSkeletonAnimationSharingSetup& Entry : SkeletonSettings)
	{
		// Without the null test, a null Skeleton would match an entry whose Skeleton is unset.
		if (Skeleton && Entry.Skeleton == Skeleton)
		{
			return &Entry;
		}
	}
	return nullptr;
}
