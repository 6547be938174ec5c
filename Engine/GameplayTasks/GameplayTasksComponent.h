#pragma once

// UGameplayTasksComponent: the actor component that keeps its actor's gameplay tasks, ticks the
// ticking ones every frame and ends them all (OnDestroy(true)) when the actor ends play or the
// component goes. It is itself a task owner, for tasks that belong to nobody smaller.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTaskOwnerInterface.h"
#include "UObject/ObjectPtr.h"

#include "GameplayTasksComponent.generated.h"

class UGameplayTask;

UCLASS(ClassGroup = GameplayTasks, meta = (BlueprintSpawnableComponent))
class UGameplayTasksComponent : public UActorComponent, public IGameplayTaskOwnerInterface
{
	GENERATED_BODY()

public:
	UGameplayTasksComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	// ---- IGameplayTaskOwnerInterface ----
	UGameplayTasksComponent* GetGameplayTasksComponent(const UGameplayTask& Task) const override;
	void OnGameplayTaskInitialized(UGameplayTask& Task) override;
	void OnGameplayTaskActivated(UGameplayTask& Task) override;
	void OnGameplayTaskDeactivated(UGameplayTask& Task) override;
	AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const override;

	// Tasks made for this component or its owners that have not finished.
	const TArray<TObjectPtr<UGameplayTask>>& GetKnownTasks() const { return KnownTasks; }
	int32 GetNumTickingTasks() const { return TickingTasks.Num(); }

protected:
	// Every unfinished task ends with OnDestroy(true).
	void EndAllTasks();

private:
	UPROPERTY(Transient)
	TArray<TObjectPtr<UGameplayTask>> KnownTasks;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UGameplayTask>> TickingTasks;
};
