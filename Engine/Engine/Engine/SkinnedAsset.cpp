/*
 * Provides the fallback skeleton: one shared empty instance, returned by reference.
 */
#include "Engine/SkinnedAsset.h"

#include "ReferenceSkeleton.h"

const FReferenceSkeleton& USkinnedAsset::GetRefSkeleton() const
{
	static const FReferenceSkeleton Empty;
	return Empty;
}
