#pragma once

// UAIStatesComponent: the AI controller's escalation state, announced on every change.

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

	UPROPERTY(BlueprintReadOnly, Category = "AI")
	EAIState AIState = EAIState::IDLE;

	FOnAIStateChanged OnAIStateChanged;
};
