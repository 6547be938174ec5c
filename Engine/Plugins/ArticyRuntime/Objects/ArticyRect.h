#pragma once

// FArticyRect: a rectangle on a story canvas (a preview image's view box), top-left and extent.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ArticyRect.generated.h"

USTRUCT(BlueprintType)
struct FArticyRect
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float x = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float y = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float w = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float h = 0.f;

	bool operator==(const FArticyRect& Other) const { return x == Other.x && y == Other.y && w == Other.w && h == Other.h; }
};
