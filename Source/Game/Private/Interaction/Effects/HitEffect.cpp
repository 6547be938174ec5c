#include "Interaction/Effects/HitEffect.h"

#include "Components/SceneComponent.h"

AHitEffect::AHitEffect(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The pool places the effect at the impact; what it shows hangs from this.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AHitEffect::PlayHitEffect(bool /*bOutOfViewport*/)
{
	SetActorHiddenInGame(false);
}

void AHitEffect::CleanUp()
{
	SurfaceHit = FHitResult();
	bFakeShot = false;
	bUseRadialDamage = false;
	DamageType = nullptr;
	DamageCauser = nullptr;
	DamageInstigator = nullptr;
}
