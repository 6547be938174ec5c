#pragma once

// UComicsDataAsset: a comics sequence the game mode plays between missions.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"

#include "ComicsDataAsset.generated.h"

UCLASS(BlueprintType)
class UComicsDataAsset : public UDataAsset
{
	GENERATED_BODY()
};
