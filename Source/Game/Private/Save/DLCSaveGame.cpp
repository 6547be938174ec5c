/*
 * Reads and writes one slot for user index 0 through temporary save objects.
 */
#include "Save/DLCSaveGame.h"

#include "Kismet/GameplayStatics.h"

bool UDLCSaveGame::LoadDLCSaveData(TArray<FDLCStatData>& OutDLCStatData)
{
	const UDLCSaveGame* Saved = Cast<UDLCSaveGame>(UGameplayStatics::LoadGameFromSlot(SlotName, 0));
	if (!Saved)
	{
		return false;
	}
	OutDLCStatData = Saved->DLCStatData;
	return true;
}

void UDLCSaveGame::SaveDLCSaveData(const TArray<FDLCStatData>& InDLCStatData)
{
	// The method is static, so a fresh object carries the records; nothing already in the slot is
	// merged in.
	UDLCSaveGame* SaveGame = Cast<UDLCSaveGame>(UGameplayStatics::CreateSaveGameObject(UDLCSaveGame::StaticClass()));
	if (!SaveGame)
	{
		return;
	}
	SaveGame->DLCStatData = InDLCStatData;
	UGameplayStatics::SaveGameToSlot(SaveGame, SlotName, 0);
}
