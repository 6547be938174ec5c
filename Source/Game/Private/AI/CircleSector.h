#pragma once

// FCircleSector: an arc of the ring around a target, in degrees. (0, 360) stands for no sector;
// MaxYaw below MinYaw wraps through 0.

#include "CoreMinimal.h"

#include "CircleSector.generated.h"

USTRUCT(BlueprintType)
struct FCircleSector
{
	GENERATED_BODY()

	FCircleSector() = default;
	FCircleSector(float InMinYaw, float InMaxYaw)
		: MinYaw(InMinYaw)
		, MaxYaw(InMaxYaw)
	{
	}

	bool IsFullCircle() const { return MinYaw == 0.f && MaxYaw == 360.f; }
	bool operator==(const FCircleSector& Other) const { return MinYaw == Other.MinYaw && MaxYaw == Other.MaxYaw; }
	bool operator!=(const FCircleSector& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	float MinYaw = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	float MaxYaw = 360.f;
};
