/*
 * Drives a task through its states, from awaiting activation to active to finished, and reports
 * each step to its tasks component and its owner. InitTask must come first, since it stores both
 * as weak pointers and sets the state ReadyForActivation checks. Every ending passes through
 * OnDestroy, which acts only once.
 */
#include "GameplayTask.h"

#include "GameFramework/Actor.h"
#include "GameplayTasksComponent.h"

DEFINE_LOG_CATEGORY(LogGameplayTasks);

UGameplayTask::UGameplayTask(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bTickingTask(false)
	, bOwnedByTasksComponent(false)
	, bOwnerFinished(false)
{
}

void UGameplayTask::InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority)
{
	Priority = InPriority;
	TaskOwnerObject = InTaskOwner._getUObject();
	TaskState = EGameplayTaskState::AwaitingActivation;
	UGameplayTasksComponent* Component = InTaskOwner.GetGameplayTasksComponent(*this);
	TasksComponent = Component;
	// True when the component is itself the owner; it then gets each notification once instead of
	// twice.
	bOwnedByTasksComponent = Component && TaskOwnerObject.Get() == Component;

	InTaskOwner.OnGameplayTaskInitialized(*this);
	if (Component && !bOwnedByTasksComponent)
	{
		Component->OnGameplayTaskInitialized(*this);
	}
}

void UGameplayTask::ReadyForActivation()
{
	// A paused task passes too, and Activate runs again for it.
	if (TaskState != EGameplayTaskState::AwaitingActivation && TaskState != EGameplayTaskState::Paused)
	{
		return;
	}
	if (!GetTaskOwner())
	{
		// Nobody left to run for.
		EndTask();
		return;
	}
	PerformActivation();
}

void UGameplayTask::PerformActivation()
{
	// Set before Activate, because setting it afterwards would overwrite Finished when a task ends
	// itself inside Activate.
	TaskState = EGameplayTaskState::Active;
	Activate();
	// Activate may have ended the task already; then nobody hears it started.
	if (IsFinished() || IsGarbage())
	{
		return;
	}
	if (UGameplayTasksComponent* Component = TasksComponent.Get())
	{
		// The component reads the ticking flag during this call, so a task may still set
		// bTickingTask inside Activate.
		Component->OnGameplayTaskActivated(*this);
	}
	if (!bOwnedByTasksComponent)
	{
		if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
		{
			Owner->OnGameplayTaskActivated(*this);
		}
	}
}

void UGameplayTask::EndTask()
{
	if (!IsFinished() && !IsGarbage())
	{
		OnDestroy(false);
	}
}

void UGameplayTask::ExternalCancel()
{
	EndTask();
}

void UGameplayTask::TaskOwnerEnded()
{
	if (!IsFinished() && !IsGarbage())
	{
		// Set ahead of the virtual call, so an override sees IsOwnerFinished as true before it
		// reaches the base.
		bOwnerFinished = true;
		OnDestroy(true);
	}
}

void UGameplayTask::OnDestroy(bool bInOwnerFinished)
{
	if (IsFinished())
	{
		return;
	}
	// Finished comes before the notifications, so a listener that calls EndTask in response
	// returns at once instead of recursing.
	TaskState = EGameplayTaskState::Finished;
	bOwnerFinished = bOwnerFinished || bInOwnerFinished;
	if (UGameplayTasksComponent* Component = TasksComponent.Get())
	{
		Component->OnGameplayTaskDeactivated(*this);
	}
	if (!bOwnedByTasksComponent)
	{
		if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
		{
			Owner->OnGameplayTaskDeactivated(*this);
		}
	}
	// Last, so listeners above still receive an object that passes IsValid.
	MarkAsGarbage();
}

IGameplayTaskOwnerInterface* UGameplayTask::GetTaskOwner() const
{
	UObject* Owner = TaskOwnerObject.Get();
	return IsValid(Owner) ? Cast<IGameplayTaskOwnerInterface>(Owner) : nullptr;
}

UGameplayTasksComponent* UGameplayTask::GetGameplayTasksComponent() const
{
	UGameplayTasksComponent* Component = TasksComponent.Get();
	return IsValid(Component) ? Component : nullptr;
}

AActor* UGameplayTask::GetOwnerActor() const
{
	if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
	{
		return Owner->GetGameplayTaskOwner(this);
	}
	// With the owner gone, the actor holding the component stands in.
	UGameplayTasksComponent* Component = GetGameplayTasksComponent();
	return Component ? Component->GetOwner() : nullptr;
}

AActor* UGameplayTask::GetAvatarActor() const
{
	if (IGameplayTaskOwnerInterface* Owner = GetTaskOwner())
	{
		return Owner->GetGameplayTaskAvatar(this);
	}
	UGameplayTasksComponent* Component = GetGameplayTasksComponent();
	return Component ? Component->GetOwner() : nullptr;
}

// Tries the component, then the owner actor, then the owner object, so a task without a component
// can still find a world.
UWorld* UGameplayTask::GetWorld() const
{
	if (UGameplayTasksComponent* Component = GetGameplayTasksComponent())
	{
		return Component->GetWorld();
	}
	if (AActor* Owner = GetOwnerActor())
	{
		return Owner->GetWorld();
	}
	UObject* Owner = TaskOwnerObject.Get();
	return IsValid(Owner) ? Owner->GetWorld() : nullptr;
}
