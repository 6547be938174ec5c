#pragma once

// UGameReplaySystem: the input record and replay component the game instance keeps across maps.
// Recording samples the player's input after each frame into a replay file named after the map;
// playing feeds a file's frames back, one a frame, with the automatic cheat mode on meanwhile. It
// creates the automatic cheat mode and the performance test, whose running test case it ticks.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Debug/ReplayFrame.h"

#include "GameReplaySystem.generated.h"

class ACharacter;
class APlayerController;
class UGameAutoCheatSystem;
class UGamePerformanceTest;

UCLASS(BlueprintType)
class UGameReplaySystem : public UActorComponent
{
	GENERATED_BODY()

public:
	void PostInitProperties() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Flips the request; a set one starts recording, a cleared one stops and saves.
	UFUNCTION(Exec, Category = "Debug|Replay")
	void RequestRecording();
	// Flips the request; a set one plays the replay, a cleared one stops a running replay.
	UFUNCTION(Exec, Category = "Debug|Replay")
	void RequestReplaying();
	UFUNCTION(Exec, Category = "Debug|Replay")
	void StartRecordingReplay();
	UFUNCTION(Exec, Category = "Debug|Replay")
	void StopRecordingReplay();
	// The current map's replay: the content "Replays" folder first, then the saved-data folder.
	UFUNCTION(Exec, Category = "Debug|Replay")
	void PlayReplay();
	UFUNCTION(Exec, Category = "Debug|Replay")
	void StopReplay();

	UFUNCTION(BlueprintPure, Category = "Debug|Replay")
	bool IsRecording() const { return bIsRecording; }
	UFUNCTION(BlueprintPure, Category = "Debug|Replay")
	bool IsReplaying() const { return bIsReplaying; }

	// Once a frame, from the game instance, after the world's tick: a recording takes the
	// player's input of the frame, a replay hands the player the next frame for the coming one
	// and stops after the last; then the running performance test case ticks.
	void TickReplay(float DeltaSeconds);

	// The console lines of the automatic cheat mode and the performance test.
	bool ExecOwnedObjects(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor);

	UGameAutoCheatSystem* GetAutoCheatSystem() const { return AutoCheatSystem; }
	UGamePerformanceTest* GetPerformanceTest() const { return PerformanceTest; }
	const TArray<FReplayFrame>& GetFrames() const { return Frames; }
	int32 GetCurrentFrameIndex() const { return CurrentFrameIndex; }

	// Where saving writes (saved-data folder) and where playing looks first (content folder).
	FString GetSavedReplayPath() const;
	FString GetContentReplayPath() const;

	UPROPERTY(EditDefaultsOnly, Category = "Debug|Replay")
	bool bRequestedRecording = false;
	UPROPERTY(EditDefaultsOnly, Category = "Debug|Replay")
	bool bRequestedReplaying = false;

private:
	void StopRecordingAndSave();
	FString GetReplayFileName() const;
	ACharacter* GetPlayerCharacter() const;
	void RestorePlayerNormalState();
	void RecordFrame(ACharacter& Character);
	void ApplyFrame(ACharacter& Character, const FReplayFrame& Frame);
	int32 ReadActionBits(const APlayerController& Controller) const;
	void ApplyActionBits(APlayerController* Controller, int32 Bits);

	bool bIsRecording = false;
	bool bIsReplaying = false;
	TArray<FReplayFrame> Frames;
	int32 CurrentFrameIndex = 0;
	// The action bits the replay holds down now, so that only changes press or release keys.
	int32 AppliedActionBits = 0;

	UPROPERTY()
	TObjectPtr<UGamePerformanceTest> PerformanceTest;
	UPROPERTY()
	TObjectPtr<UGameAutoCheatSystem> AutoCheatSystem;
};
