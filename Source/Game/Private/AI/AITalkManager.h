#pragma once

// UAITalkManager: one voice at a time among the world's AI. A talk asked for while another runs
// waits its turn, unless it overrides the running one; each talk lasts its sound's duration.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AITalkManager.generated.h"

class AActor;
class USoundBase;

UCLASS()
class UAITalkManager : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	struct FAITalk
	{
		TWeakObjectPtr<AActor> Speaker;
		TWeakObjectPtr<USoundBase> Sound;
	};

	// Plays the talk now when nothing runs or bOverrideCurrentTalk is set, else queues it.
	UFUNCTION(BlueprintCallable, Category = "AI|Talk")
	void Talk(AActor* Actor, USoundBase* Sound, bool bOverrideCurrentTalk);

	bool IsTalking() const { return bTalking; }
	const FAITalk& GetCurrentTalk() const { return CurrentTalk; }
	int32 GetQueuedTalkCount() const { return Queue.Num(); }

	void Deinitialize() override;

private:
	void StartTalk(const FAITalk& Talk);
	// The running talk's sound is over: the next queued one starts.
	void OnTalkFinished();

	FAITalk CurrentTalk;
	bool bTalking = false;
	TArray<FAITalk> Queue;
	FTimerHandle TalkTimerHandle;
};
