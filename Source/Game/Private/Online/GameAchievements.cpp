/*
 * Keeps achievement progress in a saved map, checked against the rows of the achievements table.
 * Progress for an id without a row is dropped before a saved entry is made, and an unlocked entry
 * no longer changes.
 */
#include "Online/GameAchievements.h"

UGameAchievements::UGameAchievements(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameAchievements::QueryAchievements()
{
	// No platform achievement service is linked into the game module yet.
	bAchievementsQueried = true;
}


const FAchievementSavedData* UGameAchievements::FindSavedData(const FString& Id) const
{
	for (const TPair<FString, FAchievementSavedData>& Entry : AchievementsSavedData)
	{
		if (Entry.Key.Equals(Id, ESearchCase::IgnoreCase))
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

void UGameAchievements::AddAchievementProgress(const FString& Id, int32 Progress)
{
	if (!AchievementDataTable)
	{
		return;
	}
	TArray<FAchievementParameters*> Rows;
	AchievementDataTable->GetAllRows(TEXT("UGameAchievementsComponent::BeginPlay"), Rows);
	FAchievementParameters* const* Found = Rows.FindByPredicate([&Id](const FAchievementParameters* Row) { return Row && Row->APIName.Equals(Id, ESearchCase::IgnoreCase); });
	if (!Found)
	{
		return;
	}
	const FAchievementParameters& Row = **Found;
	// The cast only drops the const that the shared lookup adds; the map belongs to this object,
	// which is not const here.
	FAchievementSavedData* Saved = const_cast<FAchievementSavedData*>(FindSavedData(Id));
	if (!Saved)
	{
		Saved = &AchievementsSavedData.Add(Id, FAchievementSavedData());
	}
	if (Saved->bUnlockedLocally)
	{
		return;
	}
	// No platform achievement service is linked into the game module: progress is kept locally.
	Saved->Progress = FMath::Min(Row.MaxProgress, Saved->Progress + Progress);
	// The cap makes equality enough: with a maximum of 10, a progress of 8 plus 5 is stored as 10
	// and unlocks.
	if (Saved->Progress == Row.MaxProgress)
	{
		Saved->bUnlockedLocally = true;
	}
}
