#pragma once

// AZ417Controller: the controller of the cover-using humanoid robots; it behaves as its base does.

#include "CoreMinimal.h"
#include "Enemies/Z417BaseController.h"

#include "Z417Controller.generated.h"

UCLASS(Blueprintable)
class AZ417Controller : public AZ417BaseController
{
	GENERATED_BODY()
};
