#pragma once

// USkarnAerialSensesControlComponent: the senses control of a heavy machine with two sensing components;
// on possession it binds both to itself, so that a pawn counts once per sensor. Its perception has
// the AI's usual senses with damage first.

#include "CoreMinimal.h"
#include "AI/Perception/AIMultiSensesControlComponent.h"

#include "SkarnAerialSensesControlComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnAerialSensesControlComponent : public UAIMultiSensesControlComponent
{
	GENERATED_BODY()

public:
	USkarnAerialSensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ConnectToPawn(APawn* Pawn) override;
	void InitSenseConfigs() override;
};
