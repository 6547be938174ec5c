#pragma once

// AZ417SkinController: the controller of the humanoid robots in their other skin; it behaves as
// its base does.

#include "CoreMinimal.h"
#include "Enemies/Z417BaseController.h"

#include "Z417SkinController.generated.h"

UCLASS(Blueprintable)
class AZ417SkinController : public AZ417BaseController
{
	GENERATED_BODY()
};
