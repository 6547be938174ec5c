#pragma once

// USkarnTankSensesControlComponent: the senses control of a heavy machine with two sensing components;
// on possession it binds both to itself, so that a pawn counts once per sensor. Its perception has
// no sight of its own: it hears, knows its team and feels damage, damage first.

#include "CoreMinimal.h"
#include "AI/Perception/AIMultiSensesControlComponent.h"

#include "SkarnTankSensesControlComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnTankSensesControlComponent : public UAIMultiSensesControlComponent
{
	GENERATED_BODY()

public:
	USkarnTankSensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ConnectToPawn(APawn* Pawn) override;
	void InitSenseConfigs() override;
};
