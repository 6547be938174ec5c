#pragma once

// AQuestItem: a story item; the backpack keeps one entry per class.

#include "CoreMinimal.h"
#include "Weapons/BackpackItem.h"

#include "QuestItem.generated.h"

UCLASS(Blueprintable)
class AQuestItem : public ABackpackItem
{
	GENERATED_BODY()
};
