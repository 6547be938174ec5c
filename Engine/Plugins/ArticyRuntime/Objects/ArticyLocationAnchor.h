#pragma once

// FArticyLocationAnchor: one handle of a location shape (a spot, a zone corner, a path point),
// in the location's canvas coordinates.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ArticyLocationAnchor.generated.h"

USTRUCT(BlueprintType)
struct FArticyLocationAnchor
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PositionX = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PositionY = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 1.f);
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor OutlineColor = FLinearColor(0.f, 0.f, 0.f, 1.f);
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool ShowOutline = false;
};
