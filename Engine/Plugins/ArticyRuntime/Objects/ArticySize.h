#pragma once

// FArticySize: the width and height of a story object on its canvas.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ArticySize.generated.h"

USTRUCT(BlueprintType)
struct FArticySize
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float w = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float h = 0.f;

	bool operator==(const FArticySize& Other) const { return w == Other.w && h == Other.h; }
};
