#pragma once

// AIntelData: a quest item that the backpack turns into intel points.

#include "CoreMinimal.h"
#include "Weapons/Inventory/QuestItem.h"

#include "IntelData.generated.h"

UCLASS(Blueprintable)
class AIntelData : public AQuestItem
{
	GENERATED_BODY()

public:
	AIntelData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// How many intel points one item is worth.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Intel")
	int32 IntelValue = 1;
};
