#pragma once

// UGameAchievements: the platform achievements of the running game.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"

#include "Online/AchievementParameters.h"
#include "Online/AchievementSavedData.h"

#include "GameAchievements.generated.h"

UCLASS(Blueprintable, ClassGroup = "Online", meta = (BlueprintSpawnableComponent))
class UGameAchievements : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameAchievements(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asks the platform for the achievement states; run at every start of play.
	UFUNCTION(BlueprintCallable, Category = "Achievements")
	void QueryAchievements();

	UPROPERTY(BlueprintReadOnly, Category = "Achievements")
	bool bAchievementsQueried = false;

public:
	// Adds Progress to the achievement whose APIName is Id (letter case aside), up to its maximum;
	// an unknown id changes nothing. The progress is kept under Id as passed.
	UFUNCTION(BlueprintCallable, Category = "Achievements")
	void AddAchievementProgress(const FString& Id, int32 Progress);

	// The saved progress of the achievement, letter case aside; null before any.
	const FAchievementSavedData* FindSavedData(const FString& Id) const;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Achievements")
	TObjectPtr<UDataTable> AchievementDataTable;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Achievements")
	TMap<FString, FAchievementSavedData> AchievementsSavedData;
};
