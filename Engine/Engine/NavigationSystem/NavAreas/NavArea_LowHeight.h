#pragma once

// UNavArea_LowHeight: ground under a ceiling too low for the agent to stand.

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"

#include "NavArea_LowHeight.generated.h"

UCLASS(Config = Engine)
class UNavArea_LowHeight : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_LowHeight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	bool IsLowArea() const override { return true; }
};
