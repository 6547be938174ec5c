#pragma once

// UBloodyExplosionDeathStrategy: the body bursts through its blood spatter component and goes
// to ragdoll, pushed by the death impulse.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"

#include "BloodyExplosionDeathStrategy.generated.h"

UCLASS(Blueprintable)
class UBloodyExplosionDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UBloodyExplosionDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* Pawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo) override;
};
