#pragma once

// UThrowerComponent: the side of a grab-and-throw that grabs and throws; its stage follows the
// throwing animation.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanic.h"

#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ThrowerComponent.generated.h"

class UThrowingMechanicReceiverComponent;

DECLARE_DELEGATE(FThrowerEventDelegate);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowerComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts throwing Receiver: it becomes the counterpart and the sequence begins.
	virtual void Throw(UThrowingMechanicReceiverComponent* Receiver);

	// A throw could not start: the thrower cools down and says so.
	void FailedToStartThrow();
	// The end of a throw: the thrower cools down, lets its receiver go and says so.
	void FinishThrow();

	FThrowerEventDelegate ThrowFailedDelegate;
	FThrowerEventDelegate ThrowFinishedDelegate;

	// The receiver of the running or last throw.
	UThrowingMechanicReceiverComponent* GetCounterpart() const { return Counterpart.Get(); }

	// How near (units) a target must be before an AI thrower considers grabbing it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float DistToStartThrowLogic = 0.f;

protected:
	TWeakObjectPtr<UThrowingMechanicReceiverComponent> Counterpart;
};
