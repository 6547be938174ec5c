#pragma once

// Death strategies the strategy suites drive: one that only has the per-frame event, and one that
// lends out the shared impulse and lookups.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"

#include "AIDeathStrategyTestTypes.generated.h"

// Ticks through its event only, until someone finalizes it; counts the events of every instance.
UCLASS()
class UAIDeathStrategyTickOnly : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UAIDeathStrategyTickOnly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick_Implementation(float DeltaTime) override;

	static int32 Events;
};

UCLASS()
class UAIDeathStrategyImpulseProbe : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	void Push(APawn* Pawn, const FDamageInfo& DamageInfo) const { ApplyDeathImpulse(Pawn, DamageInfo); }
};
