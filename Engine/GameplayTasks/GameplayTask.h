#pragma once

// UGameplayTask: a small piece of gameplay work that runs over time for an owner (a tasks
// component or an ability). Made with NewTask, started with ReadyForActivation, it may tick while
// active and ends once: by itself (EndTask), from outside (ExternalCancel) or with its owner.
// A finished task is garbage: its bindings are gone and it never reports again.

#include "CoreMinimal.h"
#include "GameplayTaskOwnerInterface.h"
#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayTask.generated.h"

class AActor;
class UGameplayTasksComponent;
class UWorld;

DECLARE_LOG_CATEGORY_EXTERN(LogGameplayTasks, Log, All);

UENUM(BlueprintType)
enum class EGameplayTaskState : uint8
{
	Uninitialized,
	AwaitingActivation,
	Paused,
	Active,
	Finished,
};

UCLASS(Abstract, BlueprintType)
class UGameplayTask : public UObject
{
	GENERATED_BODY()

public:
	UGameplayTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new task of class T for the owner; null when the owner is not a task owner.
	template<class T>
	static T* NewTask(UObject* WorldContextObject, FName InstanceName = FName())
	{
		IGameplayTaskOwnerInterface* Owner = Cast<IGameplayTaskOwnerInterface>(WorldContextObject);
		return Owner ? NewTask<T>(*Owner, InstanceName) : nullptr;
	}
	template<class T>
	static T* NewTask(const TScriptInterface<IGameplayTaskOwnerInterface>& TaskOwner, FName InstanceName = FName())
	{
		return TaskOwner ? NewTask<T>(*TaskOwner, InstanceName) : nullptr;
	}
	template<class T>
	static T* NewTask(IGameplayTaskOwnerInterface& TaskOwner, FName InstanceName = FName())
	{
		T* Task = NewObject<T>(TaskOwner._getUObject());
		Task->InstanceName = InstanceName;
		Task->InitTask(TaskOwner, TaskOwner.GetGameplayTaskDefaultPriority());
		return Task;
	}

	// Gives the task its owner and the owner's tasks component; the task then awaits activation.
	virtual void InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority);
	// Starts the task (Activate) unless it already runs or has finished; a task whose owner is
	// gone ends instead.
	void ReadyForActivation();
	// Ends the task (OnDestroy(false)); a second call does nothing.
	UFUNCTION(BlueprintCallable, Category = "GameplayTasks")
	void EndTask();
	// Someone other than the owner stops the task.
	virtual void ExternalCancel();
	// The owner is finishing: the task ends with OnDestroy(true).
	void TaskOwnerEnded();
	// What the task does when it starts (ReadyForActivation calls it; a task that is started by
	// calling it directly is not ticked by its component).
	virtual void Activate() {}
	// Runs every frame while the task is active, when bTickingTask is set.
	virtual void TickTask(float /*DeltaTime*/) {}

	EGameplayTaskState GetState() const { return TaskState; }
	bool IsActive() const { return TaskState == EGameplayTaskState::Active; }
	bool IsPaused() const { return TaskState == EGameplayTaskState::Paused; }
	bool IsFinished() const { return TaskState == EGameplayTaskState::Finished; }
	bool IsTickingTask() const { return bTickingTask; }
	// The owner finished before the task did.
	bool IsOwnerFinished() const { return bOwnerFinished; }
	bool IsOwnedByTasksComponent() const { return bOwnedByTasksComponent; }
	FName GetInstanceName() const { return InstanceName; }
	uint8 GetPriority() const { return Priority; }

	// The owner while it lives, else null.
	IGameplayTaskOwnerInterface* GetTaskOwner() const;
	UGameplayTasksComponent* GetGameplayTasksComponent() const;
	AActor* GetOwnerActor() const;
	AActor* GetAvatarActor() const;
	UWorld* GetWorld() const override;

protected:
	// The task's end: it leaves its component and owner and becomes garbage. Tasks drop their
	// delegate bindings here before calling the base.
	virtual void OnDestroy(bool bInOwnerFinished);

	FName InstanceName;
	uint8 Priority = 127;
	EGameplayTaskState TaskState = EGameplayTaskState::Uninitialized;
	uint8 bTickingTask : 1;
	uint8 bOwnedByTasksComponent : 1;
	uint8 bOwnerFinished : 1;

private:
	void PerformActivation();

	TWeakObjectPtr<UObject> TaskOwnerObject;
	TWeakObjectPtr<UGameplayTasksComponent> TasksComponent;
};
