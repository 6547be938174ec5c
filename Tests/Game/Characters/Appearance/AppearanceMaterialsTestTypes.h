/*
 * Two reflected handlers, bindable to dynamic delegates, each add one to their own public integer,
 * which tests read and zero between cases.
 */
#pragma once

// Counts the appearance component's missing-data events.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "AppearanceMaterialsTestTypes.generated.h"

UCLASS()
class UAppearanceMissingDataCounter : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSkinTextureMissing() { ++SkinTextureMissing; }

	UFUNCTION()
	void OnMaterialLODSlotMissing() { ++LODSlotMissing; }

	int32 SkinTextureMissing = 0;
	int32 LODSlotMissing = 0;
};
