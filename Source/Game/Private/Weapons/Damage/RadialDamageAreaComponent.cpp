/*
 * Counts accepted explosions towards a threshold and supplies the editor drawing.
 */
#include "Weapons/Damage/RadialDamageAreaComponent.h"

#include "Weapons/Damage/RadialDamageAreaSceneProxy.h"

URadialDamageAreaComponent::URadialDamageAreaComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetCollisionResponseToAllChannels(ECR_Ignore);
	bWantsInitializeComponent = true;
}

void URadialDamageAreaComponent::ApplyDamage(AController* Instigator)
{
	if (bFired && bSendInfoOnlyOnce)
	{
		return;
	}
	++AppliedCount;
	// The count never resets: with a threshold of 3 and bSendInfoOnlyOnce off, calls 3, 4 and 5
	// each broadcast.
	if (AppliedCount >= RadialDamageThresholdCount)
	{
		bFired = true;
		OnComponentDestroyed.Broadcast(Instigator);
	}
}

FPrimitiveSceneProxy* URadialDamageAreaComponent::CreateSceneProxy()
{
	if (Shape == ERadialDamageAreaShape::CAPSULE)
	{
		return nullptr;
	}
	// The renderer takes ownership of the returned proxy.
	return new FRadialDamageAreaSceneProxy(this);
}
