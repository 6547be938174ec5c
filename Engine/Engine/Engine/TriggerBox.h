#pragma once

// ATriggerBox: a trigger with a box shape (half size 40 by default).

#include "CoreMinimal.h"
#include "Engine/TriggerBase.h"

#include "TriggerBox.generated.h"

UCLASS()
class ATriggerBox : public ATriggerBase
{
	GENERATED_BODY()

public:
	ATriggerBox();
};
