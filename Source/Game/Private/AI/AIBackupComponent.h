#pragma once

// UAIBackupComponent: an AI radios for reinforcements. A call is announced (sound at the player's
// head, a message and a progress display), counted down on the display while the caller's role
// icon blinks faster at set steps, then made: one of the level's spawners, preferably one the
// player cannot see, spawns its group. Status messages report success, or failure when the caller
// died first. Meanwhile the caller plays a radio animation while the player is far away.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIBackupComponent.generated.h"

class AActor;
class ACharacter;
class APawn;
class UALSAnimationPreset;
class UAnimSequence;
class UQuickInfo;
class USignalTracker;
class USoundBase;
class USpawnPointComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(BackupDelegate);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIBackupComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIBackupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// The owner calls for backup; a request during a running call repeats the announcement.
	UFUNCTION(BlueprintCallable, Category = "AI|Backup")
	void RequestBackup();

	UFUNCTION()
	void CallForBackup();
	UFUNCTION()
	void InitTrasmissionFinished();
	UFUNCTION()
	void BackupHUDUpdate();
	UFUNCTION()
	void UpdateHUDBackupStatus();
	UFUNCTION()
	void RemoveProgressWidget();
	UFUNCTION()
	void CheckIfShouldPlayAnimation();
	UFUNCTION()
	void OnOwnersDeath(APawn* Pawn);
	UFUNCTION()
	void BackupSpawnFinished(USpawnPointComponent* SpawnPointComponent);

	// The first spawner hidden from the player (or, without the check, any at random); none when
	// all are in view or there are none.
	AActor* ChooseBackupSpawner() const;

	bool IsBackupCalled() const { return bBackupCalled; }
	bool IsBackupRequested() const { return bBackupRequested; }
	bool IsAnimationPlaying() const { return bAnimationPlaying; }
	UQuickInfo* GetCurrentInfoWidget() const { return CurrentInfoWidget; }
	USignalTracker* GetProgressWidget() const { return ProgressWidget; }

	UPROPERTY(BlueprintAssignable, Category = "AI|Backup")
	BackupDelegate OnTryingToCallBackup;
	UPROPERTY(BlueprintAssignable, Category = "AI|Backup")
	BackupDelegate OnBackupCalled;
	UPROPERTY(BlueprintAssignable, Category = "AI|Backup")
	BackupDelegate OnBackupCallFailed;

	// Candidate spawners, each with a spawn group component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TArray<TObjectPtr<AActor>> Spawners;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bShouldCheckForVisibility = true;
	// Added to a spawner's location as the end of the visibility trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	FVector VisibilityCheckOffset = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float InitTransmissionDelay = 3.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	FText InitialHUDMessage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TObjectPtr<USoundBase> TransmissionSound;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float TransmissionSoundVolumeMultiplier = 3.f;
	// The countdown; the call comes InitTransmissionDelay + BackupCallDelay after the request.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float BackupCallDelay = 5.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bMultipleBackups = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bModifyRoleIconFlickeringInterval = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bHideRoleIcon = true;
	// Countdown step → blink interval of the role icon (seconds), taken in the map's order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TMap<uint8, float> FlickeringIntervalBasedOnProgress;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bShouldAddHUDInformation = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	FName BackupProgressHUDMessage = TEXT("Time remaining to request backup");
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float BackupStatusDelay = 1.5f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float ProgressWidgetRemovalDelay = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TArray<FText> BackupSuccessHUDMessage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TArray<FText> BackupFailureHUDMessage;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	float DelayBetweenMessages = 3.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TSubclassOf<UQuickInfo> InfoWidgetClass;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	TSubclassOf<USignalTracker> ProgressWidgetClass;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup")
	bool bShowDistanceToCaller = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	bool bPlayBackupAnimation = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	float AnimationCheckInterval = 1.f;
	// The radio animation plays only while the player is farther than this (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	float RequiredDistanceToTriggerAnimation = 1000.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	TSubclassOf<UALSAnimationPreset> AnimationPreset;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	TObjectPtr<UAnimSequence> AnimationToPlay;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	float AnimationBlendIn = 0.5f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	float AnimationBlendOut = 0.5f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backup|Animation")
	bool bLoopAnimation = true;

protected:
	FTimerHandle CallForBackupTimer;
	// First the wait until the countdown, then the countdown's updates.
	FTimerHandle TransmissionTimer;
	FTimerHandle StatusMessageTimer;
	FTimerHandle AnimationCheckTimer;
	FTimerHandle ProgressWidgetRemovalTimer;
	UPROPERTY(Transient)
	TObjectPtr<UQuickInfo> CurrentInfoWidget;
	UPROPERTY(Transient)
	TObjectPtr<USignalTracker> ProgressWidget;
	uint8 ProgressStep = 0;
	uint8 MessageIndex = 0;
	uint8 FlickerStepIndex = 0;
	float RemainingTime = 0.f;
	float UpdateInterval = 0.f;
	bool bBackupCalled = false;
	bool bAnimationPlaying = false;
	bool bBackupRequested = false;
	TWeakObjectPtr<ACharacter> PlayerCharacter;
	UPROPERTY(Transient)
	TObjectPtr<AActor> CachedOwner;
	TArray<uint8> FlickerKeys;

private:
	// The countdown's end: the call is announced as made and the display goes.
	void CompleteCountdown();
	void ScheduleStatusMessages();
	void ScheduleProgressWidgetRemoval();
	void StopAnimation();
};
