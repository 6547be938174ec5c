#pragma once

// UDLCSaveGame: the result records of the additional missions, kept in the slot "DLCInfo" in the
// engine's plain save-game-object format (no compression, no backup, no index entry), rewritten
// whole on every save.

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Save/DLCStatData.h"

#include "DLCSaveGame.generated.h"

UCLASS(BlueprintType)
class UDLCSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	static constexpr const TCHAR* SlotName = TEXT("DLCInfo");

	// True with a copy of the stored records; false (OutDLCStatData untouched) when the slot is
	// missing or holds another class.
	UFUNCTION(BlueprintCallable, Category = "Save|DLC")
	static bool LoadDLCSaveData(TArray<FDLCStatData>& OutDLCStatData);

	UFUNCTION(BlueprintCallable, Category = "Save|DLC")
	static void SaveDLCSaveData(const TArray<FDLCStatData>& InDLCStatData);

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save|DLC")
	TArray<FDLCStatData> DLCStatData;
};
