#pragma once

// UNavArea_Null: no navigation at all: the navmesh under it is removed.

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"

#include "NavArea_Null.generated.h"

UCLASS(Config = Engine)
class UNavArea_Null : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Null(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	bool IsWalkable() const override { return false; }
};
