#pragma once

// Death strategies the strategy suites drive: one that only has the per-frame event, and one that
// lends out the shared impulse and lookups; a counter of finished notifications, the freezing
// damage types, a configured shock-wave death and a statue with its fields.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "AI/DeathStrategies/ShockwaveDeathStrategy.h"
#include "Interaction/FrozenActor.h"
#include "Weapons/Damage/MyDamageType.h"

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

// Counts a strategy's finished notifications by UFUNCTION.
UCLASS()
class UAIDeathStrategyFinishCounter : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UAIDeathStrategy& Strategy) { Strategy.OnDeathStrategyFinished.AddUniqueDynamic(this, &UAIDeathStrategyFinishCounter::OnFinished); }

	UFUNCTION()
	void OnFinished() { ++Finishes; }

	int32 Finishes = 0;
};

// The freezing damage of the frozen-death suites.
UCLASS()
class UAIDeathTestFreezingDamage : public UMyDamageType
{
	GENERATED_BODY()
};

UCLASS()
class UAIDeathTestStrongFreezingDamage : public UAIDeathTestFreezingDamage
{
	GENERATED_BODY()
};

// A shock-wave death as a designer configures it: ticked, ragdoll after half a second.
UCLASS()
class UAIDeathTestShockwave : public UShockwaveDeathStrategy
{
	GENERATED_BODY()

public:
	UAIDeathTestShockwave(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A statue as a designer configures it: a field that holds it together and one that breaks it.
UCLASS()
class AAIDeathTestStatue : public AFrozenActor
{
	GENERATED_BODY()

public:
	AAIDeathTestStatue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
