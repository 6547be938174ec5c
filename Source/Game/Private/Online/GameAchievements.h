#pragma once

// UGameAchievements: the platform achievements of the running game.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"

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
};
