#include "Weapons/Damage/RadialDamageComponent.h"

#include "Engine/DamageEvents.h"

URadialDamageComponent::URadialDamageComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void URadialDamageComponent::ReceiveComponentDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	Super::ReceiveComponentDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if ((bFired && bSendInfoOnlyOnce) || !DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		return;
	}
	const FRadialDamageEvent& RadialEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);

	const FVector Scale = GetComponentTransform().GetScale3D().GetAbs();
	const double Radius = double(SphereRadius) * FMath::Min(Scale.X, FMath::Min(Scale.Y, Scale.Z));
	const double Distance = FVector::Dist(RadialEvent.Origin, GetComponentLocation());

	bool bQualifies = false;
	if (bApplyDamageUsingExplosionDistance)
	{
		const double BlastRadius = FMath::Max(double(RadialEvent.Params.OuterRadius), FMath::Max(double(RadialEvent.Params.InnerRadius), 0.0));
		// A blast of no radius (made by hand, the engine sends none) is taken at its limit: full
		// damage when its origin lies inside the sphere, none otherwise, instead of a division by 0.
		const double Estimate = BlastRadius > 0.0 ? FMath::Min((BlastRadius - Distance + Radius) / BlastRadius * DamageAmount, double(DamageAmount))
			: (Distance < Radius ? double(DamageAmount) : 0.0);
		bQualifies = Estimate > RadialDamageThreshold;
	}
	else
	{
		bQualifies = Distance < Radius * ApproximateFactor && DamageAmount > RadialDamageThreshold;
	}

	if (bQualifies)
	{
		++QualifyingEvents;
	}
	if (QualifyingEvents >= RadialDamageThresholdCount)
	{
		bFired = true;
		OnComponentDestroyed.Broadcast(EventInstigator);
	}
}
