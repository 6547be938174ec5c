/*
 * Routes damage on its way to the base health class, scaling hits on listed bones in a copy so the
 * caller's Info keeps its original damage.
 */
#include "Characters/Components/Health/SkarnAerialHealthComponent.h"

USkarnAerialHealthComponent::USkarnAerialHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnAerialHealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	if (!WeakPointNames.Contains(Info.BoneName))
	{
		Super::OnTakeDamage(Info);
		return;
	}
	FDamageInfo WeakPointHit = Info;
	WeakPointHit.Damage *= WeakPointDamageMultiplier;
	Super::OnTakeDamage(WeakPointHit);
}
