#pragma once

// USkarnAerialTargetsComponent: the flying heavy machine's targets: it has spotted an enemy exactly
// while its controller is not scanning with its searchlights.

#include "CoreMinimal.h"
#include "AI/Perception/AITargetsComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnAerialTargetsComponent.generated.h"

class ASkarnAerialController;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnAerialTargetsComponent : public UAITargetsComponent
{
	GENERATED_BODY()

public:
	USkarnAerialTargetsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ConnectToPawn(APawn* Pawn) override;
	bool IsEnemySpotted() const override;

private:
	TWeakObjectPtr<ASkarnAerialController> AerialController;
};
