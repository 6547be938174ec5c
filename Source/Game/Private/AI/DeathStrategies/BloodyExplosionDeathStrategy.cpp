/*
 * Bursts the body and finishes within the starting call, with no ticking. The check wants a blood
 * spatter component or explosive damage, and in both cases a health component that allows
 * dismemberment. The start then runs burst, ragdoll, impulse and Finalize in that order.
 */
#include "AI/DeathStrategies/BloodyExplosionDeathStrategy.h"

#include "Characters/Components/Bones/BloodSpatterComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/DamageType.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

UBloodyExplosionDeathStrategy::UBloodyExplosionDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = false;
	bApplyImpulseAfterStrategy = true;
}

bool UBloodyExplosionDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* Pawn, const FDamageInfo& DamageInfo)
{
	if (!Super::CheckIfCanExecuteDeathStrategy_Implementation(Pawn, DamageInfo))
	{
		return false;
	}
	const bool bHasSpatter = GetComponentByNameOrClass<UBloodSpatterComponent>(Pawn) != nullptr;
	const bool bExplosive = DamageInfo.DamageType != nullptr && DamageInfo.DamageType->GetClass()->IsChildOf(UExplosiveDamageType::StaticClass());
	// One of the two is enough: a pawn without spatter still qualifies when the damage is
	// explosive, and StartDeathProcedure then skips the burst.
	if (!bHasSpatter && !bExplosive)
	{
		return false;
	}
	const UAiHealthComponent* Health = GetComponentByNameOrClass<UAiHealthComponent>(Pawn);
	return Health != nullptr && Health->bAllowBloodyDismember;
}

void UBloodyExplosionDeathStrategy::StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	if (UBloodSpatterComponent* Spatter = GetComponentByNameOrClass<UBloodSpatterComponent>(Pawn))
	{
		Spatter->BloodyExplosion();
	}
	if (UAiHealthComponent* Health = Cast<UAiHealthComponent>(HealthComponent))
	{
		// The body is handed to ragdoll before the impulse below pushes it.
		Health->ActivateRagdollLastDamage();
	}
	if (bApplyImpulseAfterStrategy && Pawn != nullptr)
	{
		ApplyDeathImpulse(Pawn, DamageInfo);
	}
	Finalize();
}
