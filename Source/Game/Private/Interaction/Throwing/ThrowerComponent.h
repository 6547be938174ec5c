#pragma once

// UThrowerComponent: the side of a grab-and-throw that grabs and throws; its stage follows the
// throwing animation. Each throw picks a throwing strategy from its candidates.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanic.h"

#include "Delegates/Delegate.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ThrowerComponent.generated.h"

class UThrowingMechanicReceiverComponent;
class UThrowingStrategy;

DECLARE_DELEGATE(FThrowerEventDelegate);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowerComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts throwing Receiver: it becomes the counterpart, a strategy is chosen (ForcedStrategy
	// first when it is a strategy class, then the candidates in order) and the sequence begins.
	// Without a strategy that can throw, the thrower cools down as after a failed start.
	// bForceThrow is accepted for scripts and not read.
	UFUNCTION(BlueprintCallable, Category = "Throwing")
	virtual void Throw(UThrowingMechanicReceiverComponent* Receiver, bool bForceThrow = false, TSubclassOf<UThrowingStrategy> ForcedStrategy = nullptr);

	// A throw could not start: the counterpart is let go, the thrower cools down and says so.
	UFUNCTION(BlueprintCallable, Category = "Throwing")
	void FailedToStartThrow();
	// The end of a throw: the thrower cools down, lets its receiver go and says so.
	void FinishThrow();

	// The strategy of the current or last throw, or null.
	UThrowingStrategy* GetThrowingStrategy() const { return ActualStrategy; }

	FThrowerEventDelegate ThrowFailedDelegate;
	FThrowerEventDelegate ThrowFinishedDelegate;

	// The receiver of the running or last throw.
	UThrowingMechanicReceiverComponent* GetCounterpart() const { return Counterpart.Get(); }

	// Candidate strategies, tried in order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	TArray<TSubclassOf<UThrowingStrategy>> ThrowingStrategies;

	// Seconds of cooldown after a throw or a failed start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float DefaultCooldownTime = 3.f;

	// How near (units) a target must be before an AI thrower considers grabbing it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float DistToStartThrowLogic = 0.f;

	// The strategy object of the current or last throw; this component is its outer.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Throwing")
	TObjectPtr<UThrowingStrategy> ActualStrategy = nullptr;

	// The cooldown left, remembered when the thrower cools down.
	float CooldownRemaining = 0.f;

	// Set during FINALIZE to end that phase (by the strategy, or by the tree once its logic ends).
	bool bFinalizeRequested = false;

protected:
	// Makes Candidate the throw's strategy when it can throw; reuses the live object of that class.
	bool TrySelectStrategy(TSubclassOf<UThrowingStrategy> Candidate);
	// Cooldown without a counterpart, and the failure announced.
	void AbortThrowStart();

	TWeakObjectPtr<UThrowingMechanicReceiverComponent> Counterpart;
};
