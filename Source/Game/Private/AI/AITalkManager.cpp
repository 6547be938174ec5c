#include "AI/AITalkManager.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"

void UAITalkManager::Talk(AActor* Actor, USoundBase* Sound, bool bOverrideCurrentTalk)
{
	if (!Actor || !Sound)
	{
		return;
	}
	FAITalk NewTalk;
	NewTalk.Speaker = Actor;
	NewTalk.Sound = Sound;
	if (bTalking && !bOverrideCurrentTalk)
	{
		Queue.Add(NewTalk);
		return;
	}
	StartTalk(NewTalk);
}

void UAITalkManager::StartTalk(const FAITalk& Talk)
{
	CurrentTalk = Talk;
	bTalking = true;
	UWorld* World = GetWorld();
	const USoundBase* Sound = Talk.Sound.Get();
	if (!World)
	{
		return;
	}
	// A sound without length still takes a frame, so a queue drains one talk at a time.
	const float Duration = Sound ? FMath::Max(Sound->GetDuration(), KINDA_SMALL_NUMBER) : KINDA_SMALL_NUMBER;
	World->GetTimerManager().SetTimer(TalkTimerHandle, FTimerDelegate::CreateUObject(this, &UAITalkManager::OnTalkFinished), Duration, false);
}

void UAITalkManager::OnTalkFinished()
{
	bTalking = false;
	CurrentTalk = FAITalk();
	while (Queue.Num() > 0)
	{
		const FAITalk Next = Queue[0];
		Queue.RemoveAt(0);
		if (Next.Speaker.IsValid() && Next.Sound.IsValid())
		{
			StartTalk(Next);
			return;
		}
	}
}

void UAITalkManager::Deinitialize()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(TalkTimerHandle);
	}
	Queue.Empty();
	Super::Deinitialize();
}
