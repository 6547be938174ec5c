#pragma once

// ADevSensesReport: the report of the senses development map. From the first frame it follows the
// targets of every AI controller of the level: each time an AI spots an enemy, loses sight of it
// or loses it altogether it logs the event, and every half second it logs the attention each AI
// pays to the player while that attention changes. It also logs each change of an AI's state, of
// its sound alert (points and level), of the branch its behaviour tree runs and of whether it
// stands in a threat area.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "DevSensesReport.generated.h"

class ABaseAIController;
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

	// How far one AI has got, as last logged.
	struct FFollowedState
	{
		float SoundPoints = 0.f;
		uint8 SoundLevel = 0;
		FString Branch;
		bool bInThreatArea = false;
	};

private:
	void Follow();
	void ReportAttention();
	void ReportChanges();

	// Seconds between two looks at the alert, the tree and the threat area.
	static constexpr float ChangeInterval = 0.1f;

	FTimerHandle ChangeTimer;
	TArray<TWeakObjectPtr<ABaseAIController>> FollowedControllers;
	TMap<TWeakObjectPtr<ABaseAIController>, FFollowedState> Logged;

	FTimerHandle AttentionTimer;
	TArray<TWeakObjectPtr<UAITargetsComponent>> Followed;
	TMap<TWeakObjectPtr<UAITargetsComponent>, float> LastAttention;
};
