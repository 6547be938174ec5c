#pragma once

// UArticyObject: the base of every object of the story export. It carries the story tool's id,
// the technical name the designers address it by, and the clone id (0 for the exported object).

#include "CoreMinimal.h"
#include "Objects/ArticyId.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObject.generated.h"

UCLASS(BlueprintType)
class UArticyObject : public UObject
{
	GENERATED_BODY()

public:
	FArticyId GetId() const { return Id; }
	FName GetTechnicalName() const { return TechnicalName; }
	int32 GetCloneId() const { return CloneId; }

	// Set by the story data loader; the game does not change story objects at run time.
	void InitializeStoryObject(FArticyId InId, FName InTechnicalName, int32 InCloneId = 0)
	{
		Id = InId;
		TechnicalName = InTechnicalName;
		CloneId = InCloneId;
	}

protected:
	UPROPERTY(VisibleAnywhere)
	FArticyId Id;
	UPROPERTY(VisibleAnywhere)
	FName TechnicalName;
	UPROPERTY(VisibleAnywhere)
	int32 CloneId = 0;
};
