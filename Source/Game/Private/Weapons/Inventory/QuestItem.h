#pragma once

// AQuestItem: a story item; the backpack keeps quest items in a list of their own.

#include "CoreMinimal.h"
#include "Weapons/Inventory/BackpackItem.h"

#include "QuestItem.generated.h"

UCLASS(Blueprintable)
class AQuestItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AQuestItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
