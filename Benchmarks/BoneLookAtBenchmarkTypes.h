#pragma once

// The animation instance of the bone look-at benchmark: it runs the look-at node on its head.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Dialogue/Animation/AnimNode_MyLookAt.h"

#include "BoneLookAtBenchmarkTypes.generated.h"

UCLASS()
class UBenchBoneLookAtAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	FAnimNode_MyLookAt Node;
};
