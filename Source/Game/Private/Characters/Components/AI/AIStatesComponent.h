#pragma once

// UAIStatesComponent: the AI controller's escalation state, mirrored into the blackboard key
// "AIState" for the behaviour tree and announced on every change. A change that must wait (a
// dialogue in progress, a cover that cannot be left yet, a group's staggered attack) is kept
// pending and retried every frame; the state in force is then the pending one. An aggressive AI
// is registered with the level's aggressive-activity manager.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIStatesComponent.generated.h"

class AAIController;
class APawn;
class UAICoverControlComponent;
class UAIGroupComponent;
class UAITargetsComponent;
class UBlackboardComponent;
class UGroupBeginAttackManagerComponent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnAIStateChanged, EAIState /*OldState*/, EAIState /*NewState*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIStatesComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIStatesComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Sets the state, or keeps it pending while the change must wait; bUsePending applies the state
	// already pending instead. The result is the blackboard write's, or the postponement's.
	UFUNCTION(BlueprintCallable, Category = "AI")
	bool BP_SetAIState(EAIState NewState, bool bUsePending = false);

	// Raises the state only: false when the state in force is already State or higher.
	bool SetAIStateIfHigher(EAIState State);

	// The pending state while one waits, else the current one.
	EAIState GetAIStateInForce() const { return bHasPendingState ? PendingState : AIState; }
	bool IsState(EAIState State) const { return GetAIStateInForce() == State; }

	virtual bool ShouldPostponeStateChange(EAIState NewState);
	virtual void ConnectToPawn(APawn* Pawn);

	UFUNCTION()
	void OnSensingStanceChanged(EStance OldStance, EStance NewStance);

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	EAIState AIState = EAIState::IDLE;

	bool bHasPendingState = false;

	// The AI keeps its weapon hand down whatever its state; its animation reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bHandAlwaysLowered = false;
	EAIState PendingState = EAIState::EMPTY_STATE;

	FOnAIStateChanged OnAIStateChanged;

	UPROPERTY(Transient)
	TObjectPtr<AAIController> OwnerController;

protected:
	UBlackboardComponent* GetBlackboard() const;
	UGroupBeginAttackManagerComponent* GetBeginAttackManager() const;
	APawn* GetOwnerPawn() const;

	TWeakObjectPtr<UBlackboardComponent> Blackboard;
	TWeakObjectPtr<UAICoverControlComponent> CoverControlComponent;
	TWeakObjectPtr<UAIGroupComponent> GroupComponent;
	TWeakObjectPtr<UAITargetsComponent> TargetsComponent;
};
