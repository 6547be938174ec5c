#pragma once

// Tasks and a task owner for the gameplay task tests. The tasks count what happens to them and
// can be told to end themselves from inside Activate or TickTask.

#include "CoreMinimal.h"
#include "GameplayTask.h"
#include "GameplayTaskOwnerInterface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "GameplayTaskTestTypes.generated.h"

class AActor;
class UGameplayTasksComponent;

DECLARE_MULTICAST_DELEGATE_OneParam(FTestTaskTicked, float /*DeltaTime*/);

UCLASS()
class UTestGameplayTask : public UGameplayTask
{
	GENERATED_BODY()

public:
	UTestGameplayTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetTicking(bool bTicking) { bTickingTask = bTicking; }
	void TickTask(float DeltaTime) override;

	// Broadcast from every tick while the task lives.
	FTestTaskTicked OnTicked;

	bool bEndInActivate = false;
	bool bEndInTick = false;
	int32 Activations = 0;
	int32 Ticks = 0;
	double TickedSeconds = 0.0;
	int32 Destroys = 0;
	bool bDestroyedWithOwner = false;
	// Outlives the task (it is collected with its world): "Destroyed:owner" or "Destroyed:self".
	TArray<FString>* Log = nullptr;

	void Activate() override;

protected:
	void OnDestroy(bool bInOwnerFinished) override;
};

// An owner that is not a component: it names a tasks component, an owner actor and a different
// avatar, and writes down what it hears.
UCLASS()
class UTestGameplayTaskOwner : public UObject, public IGameplayTaskOwnerInterface
{
	GENERATED_BODY()

public:
	UGameplayTasksComponent* GetGameplayTasksComponent(const UGameplayTask& Task) const override;
	void OnGameplayTaskInitialized(UGameplayTask& Task) override;
	void OnGameplayTaskActivated(UGameplayTask& Task) override;
	void OnGameplayTaskDeactivated(UGameplayTask& Task) override;
	AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const override;
	AActor* GetGameplayTaskAvatar(const UGameplayTask* Task) const override;

	UPROPERTY()
	TObjectPtr<UGameplayTasksComponent> Component;
	UPROPERTY()
	TObjectPtr<AActor> OwnerActor;
	UPROPERTY()
	TObjectPtr<AActor> AvatarActor;

	TArray<FString> Heard;
};
