#pragma once

// USkarnAerialAlertComponent: the flying machine's alert: damage never turns into a position
// alert, it always alerts about the attacker.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"

#include "SkarnAerialAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnAerialAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	USkarnAerialAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool ShouldAlertWithPositionOnDamage(const APawn* Pawn, const FAIStimulus& Stimulus, const FTargetInfo* Record) const override;
};
