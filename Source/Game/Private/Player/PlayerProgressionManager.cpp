/*
 * Keeps progression in plain containers and counters that these methods edit directly. Experience
 * and approval are running totals by key, summed in 64 bits and clamped to int32. The
 * new-game-plus bonus fills WeaponBoards and spawns chips into the backpack. Of these methods only
 * the skin change broadcasts a delegate.
 */
#include "Player/PlayerProgressionManager.h"

#include "Core/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Backpack.h"
#include "Weapons/ChipItem.h"

UPlayerProgressionManager::UPlayerProgressionManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPlayerProgressionManager::AddExpPoints(int32 Exp, EExpType ExpType, bool /*bIsForced*/)
{
	int32& Points = ExpPoints.FindOrAdd(ExpType);
	// The floor is 0: 5 points and a gain of -20 end at 0, while a sum above MAX_int32 stops
	// there.
	Points = int32(FMath::Clamp(int64(Points) + int64(Exp), int64(0), int64(MAX_int32)));
}

void UPlayerProgressionManager::ClearAbilities()
{
	Abilities.Empty();
}

void UPlayerProgressionManager::ChangePlayerSkinStoryProgression(int32 Progression)
{
	PlayerSkinStoryProgression = Progression;
	OnPlayerSkinProgressionChanged.Broadcast();
}

void UPlayerProgressionManager::ResetSkillLevelsForNewGamePlus()
{
	SkillLevels.Empty();
}

void UPlayerProgressionManager::AddNewGamePlusItems()
{
	for (const FName& Board : NewGamePlusPCBBoards)
	{
		WeaponBoards.Add(Board, FMappedChipsData());
	}

	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	UWorld* World = GetWorld();
	UClass* ChipClass = ChipActorClass.Get();
	if (!World || !ChipClass)
	{
		return;
	}
	FActorSpawnParameters Params;
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	for (int32 Count = 0; Count < NGPChipsAmount; ++Count)
	{
		AChipItem* Chip = Cast<AChipItem>(World->SpawnActor(ChipClass, static_cast<const FVector*>(nullptr), nullptr, Params));
		if (!Chip)
		{
			continue;
		}
		Chip->RandomizeChip(3, 0);
		Chip->SetChipBoost(30);
		if (Backpack)
		{
			Backpack->AddItemsToBackpack(Chip, 1, false);
		}
	}
}

// ---- Approval ratings ----

void UPlayerProgressionManager::AddApprovalRatingPoints(const FString& NPC, int32 Points)
{
	int32& Rating = ApprovalRatings.FindOrAdd(NPC);
	// A rating may go below zero, unlike experience: 5 and -20 give -15.
	Rating = int32(FMath::Clamp(int64(Rating) + int64(Points), int64(MIN_int32), int64(MAX_int32)));
}
