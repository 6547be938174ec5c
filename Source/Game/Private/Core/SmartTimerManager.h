#pragma once

// USmartTimerManager: short timers that report progress every frame (optionally shaped by a
// float curve) and report their end; owned by the player's mode components and ticked by the
// engine as a tickable object, so they run on the frame delta and stop while paused.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Delegates/DelegateCombinations.h"
#include "Tickable.h"
#include "UObject/Object.h"

#include "SmartTimerManager.generated.h"

class UCurveFloat;

DECLARE_DELEGATE_TwoParams(FOnSmartTimerUpdate, float /*Value*/, float /*Remaining*/);
DECLARE_DELEGATE(FOnSmartTimerFinished);

USTRUCT(BlueprintType)
struct FSmartTimerData
{
	GENERATED_BODY()

	// Shapes the reported value; null reports the elapsed time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Timer")
	UCurveFloat* FloatCurve = nullptr;

	FOnSmartTimerUpdate OnUpdate;
	FOnSmartTimerFinished OnFinished;
	float Elapsed = 0.0f;
	float Duration = 0.0f;
	bool bLoop = false;

	// Which pass of the manager last saw this entry, so a timer replaced from a callback is not
	// mistaken for the one that was running.
	uint64 PassStamp = 0;
};

UCLASS()
class USmartTimerManager : public UObject, public FTickableGameObject
{
	GENERATED_BODY()

public:
	USmartTimerManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Inserts or replaces the timer under Id (the same as writing into Timers).
	void AddTimer(int32 Id, const FSmartTimerData& TimerData);
	void RemoveTimer(int32 Id);
	bool HasTimer(int32 Id) const { return Timers.Contains(Id); }

	// One frame of every timer: updates, finishes, loops; callbacks may add or remove timers.
	void Tick(float DeltaSeconds) override;
	bool IsTickable() const override { return bTickable; }
	bool IsTickableWhenPaused() const override { return false; }
	bool IsTickableInEditor() const override { return false; }
	UWorld* GetTickableGameObjectWorld() const override { return nullptr; }

	TMap<int32, FSmartTimerData> Timers;

private:
	// Off for objects made before the main loop (the class default object never ticks).
	bool bTickable = false;
	uint64 LastPassStamp = 0;
};
