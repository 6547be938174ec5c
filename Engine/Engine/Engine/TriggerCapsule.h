#pragma once

// ATriggerCapsule: a trigger with a capsule shape (radius 40, half height 80 by default).

#include "CoreMinimal.h"
#include "Engine/TriggerBase.h"

#include "TriggerCapsule.generated.h"

UCLASS()
class ATriggerCapsule : public ATriggerBase
{
	GENERATED_BODY()

public:
	ATriggerCapsule();
};
