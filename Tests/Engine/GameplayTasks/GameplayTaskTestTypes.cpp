/*
 * Implements a task that counts its activations, ticks and destructions, and an owner that answers
 * queries from plain fields and records each notice as text. The task system drives both through
 * overrides. The two end flags make the task call EndTask from inside its own callback, so
 * OnDestroy can run while that callback is still on the stack.
 */
#include "GameplayTaskTestTypes.h"

#include "GameplayTasksComponent.h"

UTestGameplayTask::UTestGameplayTask(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTestGameplayTask::Activate()
{
	++Activations;
	if (bEndInActivate)
	{
		EndTask();
	}
}

void UTestGameplayTask::TickTask(float DeltaTime)
{
	++Ticks;
	TickedSeconds += DeltaTime;
	// Listeners are told before a possible self-end, because OnDestroy clears the delegate; the
	// final tick is therefore still heard.
	OnTicked.Broadcast(DeltaTime);
	if (bEndInTick)
	{
		EndTask();
	}
}

void UTestGameplayTask::OnDestroy(bool bInOwnerFinished)
{
	++Destroys;
	bDestroyedWithOwner = bInOwnerFinished;
	if (Log)
	{
		Log->Add(bInOwnerFinished ? TEXT("Destroyed:owner") : TEXT("Destroyed:self"));
	}
	OnTicked.Clear();
	Super::OnDestroy(bInOwnerFinished);
}

UGameplayTasksComponent* UTestGameplayTaskOwner::GetGameplayTasksComponent(const UGameplayTask& /*Task*/) const
{
	return Component;
}

void UTestGameplayTaskOwner::OnGameplayTaskInitialized(UGameplayTask& Task)
{
	Heard.Add(TEXT("Initialized:") + Task.GetInstanceName().ToString());
}

void UTestGameplayTaskOwner::OnGameplayTaskActivated(UGameplayTask& Task)
{
	Heard.Add(TEXT("Activated:") + Task.GetInstanceName().ToString());
}

void UTestGameplayTaskOwner::OnGameplayTaskDeactivated(UGameplayTask& Task)
{
	Heard.Add(TEXT("Deactivated:") + Task.GetInstanceName().ToString());
}

AActor* UTestGameplayTaskOwner::GetGameplayTaskOwner(const UGameplayTask* /*Task*/) const
{
	return OwnerActor;
}

AActor* UTestGameplayTaskOwner::GetGameplayTaskAvatar(const UGameplayTask* /*Task*/) const
{
	return AvatarActor;
}
