#pragma once

// FAICoverControlConfig: an AI's cover tuning.

#include "CoreMinimal.h"

#include "AICoverControlConfig.generated.h"

USTRUCT(BlueprintType)
struct FAICoverControlConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bShouldUseCover = true;

	// Percent: 100 always prefers a cover to a special shooting position, 1-99 rolls, else never.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	int32 ChancesToUseCoverInPreferentialMode = 0;
};
