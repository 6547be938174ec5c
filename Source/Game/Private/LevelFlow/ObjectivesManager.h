#pragma once

// UObjectivesManager: the objectives of the playthrough (saved) and the one the player tracks.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ObjectivesManager.generated.h"

class UObjective;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UObjectivesManager : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UObjectivesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The held objective of exactly that class, or null.
	UFUNCTION(BlueprintCallable, Category = "Objectives")
	UObjective* GetObjective(TSubclassOf<UObjective> ObjectiveClass) const;

	// The held objective of that class, created when missing.
	UObjective* FindOrCreateObjective(TSubclassOf<UObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void TrackObjective(TSubclassOf<UObjective> ObjectiveClass);

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objectives")
	TArray<TObjectPtr<UObjective>> Objectives;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objectives")
	TObjectPtr<UObjective> TrackedObjective;
};
