#pragma once

// ADevBattleToggle: switches the player character's battle state on and off at a fixed pace, as
// enemies seeing the player and losing them would, so a development map can show the battle music.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/TimerHandle.h"

#include "DevBattleToggle.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevBattleToggle, Log, All);

UCLASS(Blueprintable)
class ADevBattleToggle : public AActor
{
	GENERATED_BODY()

public:
	ADevBattleToggle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds from the start of play to the first change.
	UPROPERTY(EditAnywhere, Category = "Battle")
	float FirstToggleDelay = 5.0f;

	// Seconds between changes.
	UPROPERTY(EditAnywhere, Category = "Battle")
	float TogglePeriod = 8.0f;

	// Changes in all; none after them.
	UPROPERTY(EditAnywhere, Category = "Battle")
	int32 ToggleCount = 2;

	bool IsPlayerInBattle() const { return bInBattle; }

protected:
	void BeginPlay() override;

private:
	void Toggle();

	FTimerHandle ToggleTimer;
	bool bInBattle = false;
	int32 TogglesDone = 0;
};
