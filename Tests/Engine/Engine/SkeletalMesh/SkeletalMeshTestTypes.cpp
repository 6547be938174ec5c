/*
 * Counts the updates an anim instance gets and sums their time.
 */
#include "SkeletalMeshTestTypes.h"

void USkeletalMeshTestAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	++Updates;
	UpdatedTime += DeltaSeconds;
}
