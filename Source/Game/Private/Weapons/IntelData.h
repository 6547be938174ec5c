#pragma once

// AIntelData: intel; every kind of it is kept as the backpack's one intel class, worth IntelValue
// points an item.

#include "CoreMinimal.h"
#include "Weapons/QuestItem.h"

#include "IntelData.generated.h"

UCLASS(Blueprintable)
class AIntelData : public AQuestItem
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Intel")
	int32 IntelValue = 0;
};
