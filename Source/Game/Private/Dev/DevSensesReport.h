#pragma once

// ADevSensesReport: the report of the senses development map. From the first frame it follows the
// targets of every AI controller of the level: each time an AI spots an enemy, loses sight of it
// or loses it altogether it logs the event, and every half second it logs the attention each AI
// pays to the player while that attention changes.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "DevSensesReport.generated.h"

class APawn;
class UAITargetsComponent;

UCLASS()
class ADevSensesReport : public AActor
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

	// Seconds between two attention lines.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float AttentionInterval = 0.5f;

	UFUNCTION()
	void OnTargetSpotted(APawn* SpottedTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnTargetUnseen(APawn* UnSeenTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnTargetLost(APawn* ControlledPawn);

private:
	void Follow();
	void ReportAttention();

	FTimerHandle AttentionTimer;
	TArray<TWeakObjectPtr<UAITargetsComponent>> Followed;
	TMap<TWeakObjectPtr<UAITargetsComponent>, float> LastAttention;
};
