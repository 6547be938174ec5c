#include "Characters/AICharacter.h"

#include "Components/CapsuleComponent.h"

AAICharacter::AAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Blasts test each bone's visibility against the body mesh (channel BlastVisibility); the
	// capsule round the body must not stop those traces, so blasts reach the humanoid through its
	// mesh's bodies.
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetCollisionResponseToChannel(ECC_GameTraceChannel9, ECR_Ignore);
	}
}

float AAICharacter::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	if (!ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
	{
		return 0.f;
	}
	const float ActualDamage = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		OnRadialDamageRecieved.Broadcast(static_cast<const FRadialDamageEvent&>(DamageEvent));
	}
	return ActualDamage;
}
