#pragma once

// ADevSensesReport: the report of the senses development map. From the first frame it follows the
// targets of every AI controller of the level: each time an AI spots an enemy, loses sight of it
// or loses it altogether it logs the event, and every half second it logs the attention each AI
// pays to the player while that attention changes. It also logs each change of an AI's state, of
// its sound alert (points and level), of the branch its behaviour tree runs and of whether it
// stands in a threat area.
// Beside the AI controllers it follows the pawn sensing of the level's pawns (each pawn it sees and
// loses sight of), each noise of the player's an AI hears, where and when, and a backup call: BackupCallTime seconds after the start BackupCaller radios for backup, and
// the report logs the call's countdown, its role icon's blinking, the call and the pawns its
// spawners bring.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionTypes.h"

#include "DevSensesReport.generated.h"

class ABaseAIController;
class APawn;
class UAIBackupComponent;
class UAITargetsComponent;
class UMySensingComponent;
class USpawnPointComponent;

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

	// The AI that radios for backup, and when (seconds after the start).
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AActor> BackupCaller;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float BackupCallTime = 2.f;

	UFUNCTION()
	void OnSensingSeesPawn(APawn* Pawn);

	UFUNCTION()
	void OnSensingLosesPawn(APawn* Pawn);

	UFUNCTION()
	void OnPerceptionUpdated(AActor* Actor, FAIStimulus Stimulus);

	UFUNCTION()
	void OnTryingToCallBackup();

	UFUNCTION()
	void OnBackupCalled();

	UFUNCTION()
	void OnBackupCallFailed();

	UFUNCTION()
	void OnBackupPawnSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);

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
	void CallBackup();
	void ReportBackupProgress();
	UMySensingComponent* SensorOf(const APawn* Pawn, bool bSeeing) const;

	// Seconds between two looks at the alert, the tree and the threat area.
	static constexpr float ChangeInterval = 0.1f;

	FTimerHandle ChangeTimer;
	TArray<TWeakObjectPtr<ABaseAIController>> FollowedControllers;
	TMap<TWeakObjectPtr<ABaseAIController>, FFollowedState> Logged;

	FTimerHandle BackupTimer;
	TWeakObjectPtr<UAIBackupComponent> Backup;
	int32 LoggedBackupStep = 0;
	float LoggedFlickerInterval = 0.f;
	TArray<TWeakObjectPtr<UMySensingComponent>> FollowedSensors;

	FTimerHandle AttentionTimer;
	TArray<TWeakObjectPtr<UAITargetsComponent>> Followed;
	TMap<TWeakObjectPtr<UAITargetsComponent>, float> LastAttention;
};
