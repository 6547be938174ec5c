#pragma once

// AResourceItem: a crafting or trade resource.

#include "CoreMinimal.h"
#include "Weapons/BackpackItem.h"

#include "ResourceItem.generated.h"

UCLASS(Blueprintable)
class AResourceItem : public ABackpackItem
{
	GENERATED_BODY()
};
