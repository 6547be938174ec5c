#pragma once

// IGameplayTaskOwnerInterface: what owns gameplay tasks (a tasks component, an ability). The owner
// names the component that ticks the task and the actors the task works for, and hears when its
// tasks are made, start and stop.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "GameplayTaskOwnerInterface.generated.h"

class AActor;
class UGameplayTask;
class UGameplayTasksComponent;

UINTERFACE(MinimalAPI)
class UGameplayTaskOwnerInterface : public UInterface
{
	GENERATED_BODY()
};

class IGameplayTaskOwnerInterface
{
	GENERATED_BODY()

public:
	// The component that keeps and ticks the task (null: nobody ticks it).
	virtual UGameplayTasksComponent* GetGameplayTasksComponent(const UGameplayTask& Task) const = 0;
	// The task was made and given this owner.
	virtual void OnGameplayTaskInitialized(UGameplayTask& /*Task*/) {}
	// The task started running.
	virtual void OnGameplayTaskActivated(UGameplayTask& Task) = 0;
	// The task finished (ended, cancelled or ended with its owner).
	virtual void OnGameplayTaskDeactivated(UGameplayTask& Task) = 0;
	// The actor the task belongs to.
	virtual AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const = 0;
	// The actor the task acts on; the owner unless told otherwise.
	virtual AActor* GetGameplayTaskAvatar(const UGameplayTask* Task) const { return GetGameplayTaskOwner(Task); }
	virtual uint8 GetGameplayTaskDefaultPriority() const { return 127; }
};
