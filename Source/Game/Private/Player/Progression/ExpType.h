#pragma once

// EExpType: the kind of experience points a reward gives.

#include "CoreMinimal.h"

#include "ExpType.generated.h"

UENUM(BlueprintType)
enum class EExpType : uint8
{
	Default = 0,
	Technology = 1,
	Deduction = 2,
	Speech = 3
};
