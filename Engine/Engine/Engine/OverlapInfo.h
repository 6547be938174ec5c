#pragma once

// FOverlapInfo: one overlap a primitive component is part of.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/ObjectMacros.h"

#include "OverlapInfo.generated.h"

class UPrimitiveComponent;

USTRUCT()
struct FOverlapInfo
{
	GENERATED_BODY()

	FOverlapInfo() = default;
	explicit FOverlapInfo(const FHitResult& InSweepResult);
	FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

	UPrimitiveComponent* GetComponent() const { return OverlapInfo.GetComponent(); }
	int32 GetBodyIndex() const { return OverlapInfo.Item; }

	// Same component and body: the overlap is the same whatever the sweep data.
	bool operator==(const FOverlapInfo& Other) const { return OverlapInfo.Component == Other.OverlapInfo.Component && OverlapInfo.Item == Other.OverlapInfo.Item; }

	UPROPERTY()
	bool bFromSweep = false;

	// The component overlapped and, for a sweep, where it was met.
	UPROPERTY()
	FHitResult OverlapInfo;
};
