#include "GameplayTasksComponent.h"

#include "GameplayTask.h"

UGameplayTasksComponent::UGameplayTasksComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The tick runs only while a ticking task does.
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = false;
}

void UGameplayTasksComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A task may end itself or others while ticking: tick a copy, skipping those gone meanwhile.
	const TArray<TObjectPtr<UGameplayTask>> Ticking = TickingTasks;
	for (UGameplayTask* Task : Ticking)
	{
		if (IsValid(Task) && Task->IsActive() && TickingTasks.Contains(Task))
		{
			Task->TickTask(DeltaTime);
		}
	}
}

void UGameplayTasksComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	EndAllTasks();
	Super::EndPlay(EndPlayReason);
}

void UGameplayTasksComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	EndAllTasks();
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UGameplayTasksComponent::EndAllTasks()
{
	// Ending a task takes it off the list; tasks made while ending are ended too.
	while (KnownTasks.Num() > 0)
	{
		UGameplayTask* Task = KnownTasks.Last();
		KnownTasks.Pop();
		TickingTasks.Remove(Task);
		if (IsValid(Task))
		{
			Task->TaskOwnerEnded();
		}
	}
	TickingTasks.Reset();
	SetComponentTickEnabled(false);
}

UGameplayTasksComponent* UGameplayTasksComponent::GetGameplayTasksComponent(const UGameplayTask& /*Task*/) const
{
	return const_cast<UGameplayTasksComponent*>(this);
}

void UGameplayTasksComponent::OnGameplayTaskInitialized(UGameplayTask& Task)
{
	KnownTasks.AddUnique(&Task);
}

void UGameplayTasksComponent::OnGameplayTaskActivated(UGameplayTask& Task)
{
	KnownTasks.AddUnique(&Task);
	if (Task.IsTickingTask())
	{
		TickingTasks.AddUnique(&Task);
		if (!IsComponentTickEnabled())
		{
			SetComponentTickEnabled(true);
		}
	}
}

void UGameplayTasksComponent::OnGameplayTaskDeactivated(UGameplayTask& Task)
{
	KnownTasks.Remove(&Task);
	if (TickingTasks.Remove(&Task) > 0 && TickingTasks.Num() == 0)
	{
		SetComponentTickEnabled(false);
	}
}

AActor* UGameplayTasksComponent::GetGameplayTaskOwner(const UGameplayTask* /*Task*/) const
{
	return GetOwner();
}
