#pragma once

// An anim instance that runs the bone look-at node, and the ten-bone mesh it runs on.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Dialogue/Animation/AnimNode_MyLookAt.h"

#include "BoneLookAtTestTypes.generated.h"

class USkeletalMesh;

// root, pelvis (90 up), spine_01..spine_03, neck and head 10 apart up to head at (0, 0, 140),
// jaw under the head, clavicle_l and upperarm_l off the chest; every bone unrotated.
USkeletalMesh* MakeTenBoneMesh(UObject* Outer);

UCLASS()
class UBoneLookAtTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	FAnimNode_MyLookAt Node;
};
