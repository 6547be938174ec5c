#pragma once

// UThrowingMechanic: the common base of both sides of a grab-and-throw (the thrower and the thrown
// receiver). It holds the throw's stage; derived components decide when a stage is over.

#include "CoreMinimal.h"
#include "Interaction/InteractiveComponent.h"

#include "ThrowingMechanic.generated.h"

UENUM(BlueprintType)
enum class EThrowingState : uint8
{
	BEGINING = 0,
	PREPARING = 1,
	HOLDING = 2,
	THROWING = 3,
	FINALIZE = 4,
	COOLDOWN = 5,
	IDLE = 6,
	RELEASING = 7,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnThrowingStateChanged, EThrowingState, CurrentState);

UCLASS(Abstract, ClassGroup = "Interaction")
class UThrowingMechanic : public UInteractiveComponent
{
	GENERATED_BODY()

public:
	UThrowingMechanic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Throwing")
	EThrowingState GetThrowingState() const { return ThrowingState; }

	// A different state is stored and announced to OnStateChanged; the current one again does nothing.
	void SetState(EThrowingState NewState);

	// Every state change, with the new state; the HUD and the effects listen by name.
	UPROPERTY(BlueprintAssignable, Category = "Throwing")
	FOnThrowingStateChanged OnThrowingStateChanged;

protected:
	// Announces the new state; overrides call it.
	virtual void OnStateChanged(EThrowingState OldState, EThrowingState NewState);

	EThrowingState ThrowingState = EThrowingState::IDLE;
};
