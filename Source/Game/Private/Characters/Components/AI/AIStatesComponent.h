#pragma once

// UAIStatesComponent: the AI controller's escalation state, announced on every change. A state
// asked for while a change must wait is kept pending; the state in force is then the pending one.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"

#include "AIStatesComponent.generated.h"

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnAIStateChanged, EAIState /*OldState*/, EAIState /*NewState*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIStatesComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIStatesComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the state and announces it; false when it already was the state.
	UFUNCTION(BlueprintCallable, Category = "AI")
	bool BP_SetAIState(EAIState NewState);

	// Raises the state only: false when the state in force is already State or higher.
	bool SetAIStateIfHigher(EAIState State);

	// The pending state while one waits, else the current one.
	EAIState GetAIStateInForce() const { return bHasPendingState ? PendingState : AIState; }
	bool IsState(EAIState State) const { return GetAIStateInForce() == State; }

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	EAIState AIState = EAIState::IDLE;

	bool bHasPendingState = false;
	EAIState PendingState = EAIState::EMPTY_STATE;

	FOnAIStateChanged OnAIStateChanged;
};
