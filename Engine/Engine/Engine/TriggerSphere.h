#pragma once

// ATriggerSphere: a trigger with a sphere shape (radius 40 by default).

#include "CoreMinimal.h"
#include "Engine/TriggerBase.h"

#include "TriggerSphere.generated.h"

UCLASS()
class ATriggerSphere : public ATriggerBase
{
	GENERATED_BODY()

public:
	ATriggerSphere();
};
