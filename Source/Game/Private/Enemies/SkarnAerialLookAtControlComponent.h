#pragma once

// USkarnAerialLookAtControlComponent: the look-at control of the flying heavy machine; it keeps its
// controller when that is the flying machine's. Still partial: the machine's own look-at parts
// come with the machine.

#include "CoreMinimal.h"
#include "AI/AILookAtControlComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnAerialLookAtControlComponent.generated.h"

class ASkarnAerialController;

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnAerialLookAtControlComponent : public UAILookAtControlComponent
{
	GENERATED_BODY()

public:
	USkarnAerialLookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;

	ASkarnAerialController* GetAerialController() const { return AerialController.Get(); }

private:
	TWeakObjectPtr<ASkarnAerialController> AerialController;
};
