#pragma once

// USkarnAerialLookAtControlComponent: the look-at control of the flying heavy machine; it keeps its
// controller when that is the flying machine's. A look-at request turns the gun, and the
// searchlights too unless they hold a spotted enemy the machine is firing at.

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
	void LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme) override;

	ASkarnAerialController* GetAerialController() const { return AerialController.Get(); }

private:
	TWeakObjectPtr<ASkarnAerialController> AerialController;
};
