#include "AI/AIDeathStrategy.h"

#include "Math/UnrealMathUtility.h"

UAIDeathStrategy::UAIDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UAIDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* /*Pawn*/, const FDamageInfo& /*DamageInfo*/)
{
	return FMath::FRand() <= DeathStrategyExecutionProbability;
}

void UAIDeathStrategy::OnStartDeathProcedure_Implementation(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	bIsRunning = true;
	StartDeathProcedure(Pawn, HealthComponent, DamageInfo);
}

void UAIDeathStrategy::StartDeathProcedure(APawn* /*Pawn*/, UHealthComponent* /*HealthComponent*/, const FDamageInfo& /*DamageInfo*/)
{
}

void UAIDeathStrategy::Tick_Implementation(float /*DeltaTime*/)
{
}

void UAIDeathStrategy::TickStrategy(float DeltaTime)
{
	Tick(DeltaTime);
}

void UAIDeathStrategy::Finalize()
{
	bIsRunning = false;
	OnDeathStrategyFinished.Broadcast();
}
