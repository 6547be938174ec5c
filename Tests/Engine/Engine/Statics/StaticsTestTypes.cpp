/*
 * Builds an actor that records each hit before the engine handles it, and a game mode whose
 * players get a character.
 */
#include "StaticsTestTypes.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Character.h"

AStaticsDamageTarget::AStaticsDamageTarget()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	SetCanBeDamaged(true);
}

float AStaticsDamageTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	++TakeDamageCalls;
	LastDamage = DamageAmount;
	LastEventTypeId = DamageEvent.GetTypeID();
	LastDamageTypeClass = DamageEvent.DamageTypeClass.Get();
	LastInstigator = EventInstigator;
	LastCauser = DamageCauser;
	// Must come before the cast, which is valid only for point events. After any other event the
	// two fields keep their previous values.
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		LastShotDirection = PointEvent.ShotDirection;
		LastImpactPoint = PointEvent.HitInfo.ImpactPoint;
	}
	// Returns the engine's result, which the damage tests compare.
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

AStaticsCharacterGameMode::AStaticsCharacterGameMode()
{
	DefaultPawnClass = ACharacter::StaticClass();
}
