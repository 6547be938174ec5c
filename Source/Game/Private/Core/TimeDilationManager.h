#pragma once

// UTimeDilationManager: the one owner of the world's global time dilation. Gameplay asks for a
// dilation on behalf of an action; the action's priority (smaller wins) decides whether it
// replaces the running one, and the value is applied on the next tick outside cutscenes.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Engine/TimerHandle.h"
#include "Templates/UniquePtr.h"

#include "TimeDilationManager.generated.h"

class FTimerManager;
class UCutsceneManager;

UENUM(BlueprintType)
enum class ETimeDilationActions : uint8
{
	CUTSCENE = 0,
	BREACH = 1,
	ABILITY = 2,
	LAST_ENEMY_KILLED = 3,
	CUSTOM_GAMEPLAY_HIGH = 4,
	CUSTOM_GAMEPLAY_MID = 5,
	CUSTOM_GAMEPLAY_LOW = 6,
	FAIL_GAME = 7,
	FREE_CAMERA = 8,
	MAX = 9,
};

UCLASS(Blueprintable, ClassGroup = "Core", meta = (BlueprintSpawnableComponent))
class UTimeDilationManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UTimeDilationManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UTimeDilationManager() override;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	void AddTimeDilation(ETimeDilationActions TimeDilationAction, float NewTimeDilation, bool bClearTimeDilationAfterDuration, float Duration);
	void ResetTimeDilation(ETimeDilationActions TimeDilationAction);

	// The action's configured priority; -1 when it has none.
	int8 GetActionPriority(ETimeDilationActions TimeDilationAction) const;

	bool IsDilated() const { return bIsDilated; }
	bool IsDilationPending() const { return bPendingDilation; }
	bool IsCutscenePlaying() const { return bCutscenePlaying; }
	float GetCurrentDilationValue() const { return CurrentDilationValue; }
	int8 GetCurrentPriority() const { return CurrentPriority; }
	FTimerHandle GetClearTimer() const { return ClearTimer; }
	// The clock of the timed clear: real seconds, so a dilation of 0 still ends.
	FTimerManager& GetClearTimerManager() const { return *ClearTimerManager; }

	// Smaller is more important; an action without an entry cannot dilate.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Time Dilation")
	TMap<ETimeDilationActions, int8> TimeDilationActionsPriority;

	// The priority that stands for no active dilation.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Time Dilation")
	int8 MaxTimeDilationActionPriority = 10;

private:
	UFUNCTION()
	void ClearTimeDilationAction(int8 TimeDilationActionPriority);

	UFUNCTION()
	void OnCutsceneStateChange(bool bIsPlaying);

	// Back to normal speed; the pending flag and the clear timer are left alone.
	void EndDilation();

	bool bPendingDilation = false;
	bool bIsDilated = false;
	bool bCutscenePlaying = false;
	float CurrentDilationValue = 1.0f;
	int8 CurrentPriority = 10;
	FTimerHandle ClearTimer;
	TUniquePtr<FTimerManager> ClearTimerManager;
	TWeakObjectPtr<UCutsceneManager> BoundCutsceneManager;
};
