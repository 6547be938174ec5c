#pragma once

// UArticyDatabase: the story runtime's database of one world (objects, global variables and
// scripts exported from the story project). The runtime makes it on the first request of a world.

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyDatabase.generated.h"

class UWorld;

UCLASS()
class UArticyDatabase : public UObject
{
	GENERATED_BODY()

public:
	// The database of WorldContext's world, made when that world has none yet; null without a world.
	static UArticyDatabase* Get(const UObject* WorldContext);

	UWorld* GetWorld() const override;
};
