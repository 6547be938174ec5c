#pragma once

// UEnvQueryGenerator: makes the candidate items of a query option, all of one item type.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryNode.h"
#include "Templates/SubclassOf.h"

#include "EnvQueryGenerator.generated.h"

class UEnvQueryItemType;
struct FEnvQueryInstance;

UCLASS(Abstract)
class UEnvQueryGenerator : public UEnvQueryNode
{
	GENERATED_BODY()

public:
	// Adds the items to QueryInstance (AddItemData of the generator's item type).
	virtual void GenerateItems(FEnvQueryInstance& /*QueryInstance*/) const {}

	UPROPERTY(EditAnywhere, Category = Option)
	FString OptionName;

	UPROPERTY()
	TSubclassOf<UEnvQueryItemType> ItemType;
};
