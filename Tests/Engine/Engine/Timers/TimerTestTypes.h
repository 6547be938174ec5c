#pragma once

// Reflected objects the timer, latent-action and async-action tests bind to.

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "UObject/Object.h"

#include "TimerTestTypes.generated.h"

// Counts the calls its timer methods and latent callbacks receive.
UCLASS()
class UTimerTestTarget : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnTimer();

	void OnTimerConst() const;

	UFUNCTION()
	void OnDynamicTimer();

	UFUNCTION()
	void OnLatentDone(int32 Linkage);

	UFUNCTION()
	void OnLatentNoParams();

	UFUNCTION()
	void OnLatentWrongParams(const FString& Text);

	int32 TimerCalls = 0;
	mutable int32 ConstTimerCalls = 0;
	int32 DynamicCalls = 0;
	TArray<int32> Linkages;
	int32 NoParamCalls = 0;
	int32 WrongParamCalls = 0;
};

// Records its activation; tests follow its lifetime through the game instance.
UCLASS()
class UTimerTestAsyncAction : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	// The usual factory shape: make the action and keep it alive through the game instance.
	static UTimerTestAsyncAction* StartTestAction(const UObject* WorldContextObject);

	void Activate() override;

	// Finishes the work: the action reports and lets itself be collected.
	void Complete();

	int32 ActivateCalls = 0;
	bool bCompleted = false;
};
