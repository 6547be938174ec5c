/*
 * Assembles the actors of the melee notify tests in their constructors. The enemy and the player
 * get their weapon holders as default subobjects, while the target and the barrel share one helper
 * for their overlap sphere. The claw adds a damaging sphere to the weapon mesh and names it, and a
 * derived class changes only that name. The knife runs the real hit trace and then counts it.
 */
#include "MeleeNotifiesTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/DamageType.h"
#include "Weapons/FPPWeaponComponent.h"

AMeleeNotifiesTestMode::AMeleeNotifiesTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}

AMeleeNotifiesTestEnemy::AMeleeNotifiesTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

AMeleeNotifiesTestPlayer::AMeleeNotifiesTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("WeaponComponent"));
}

namespace MeleeNotifiesTestTypesPrivate
{
// Call this only from Actor's constructor, because default subobjects cannot be created later. The
// sphere becomes the root, so the actor's location is the sphere's centre.
USphereComponent* MakeBody(AActor* Actor)
{
	USphereComponent* Body = Actor->CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
	Body->InitSphereRadius(40.f);
	Body->SetCollisionProfileName(FName(TEXT("Pawn")));
	Body->SetGenerateOverlapEvents(true);
	Actor->SetRootComponent(Body);
	return Body;
}
}

AMeleeNotifiesTestTarget::AMeleeNotifiesTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = MeleeNotifiesTestTypesPrivate::MakeBody(this);
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

AMeleeNotifiesTestBarrel::AMeleeNotifiesTestBarrel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = MeleeNotifiesTestTypesPrivate::MakeBody(this);
}

AMeleeNotifiesTestClaw::AMeleeNotifiesTestClaw(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Claw = CreateDefaultSubobject<USphereComponent>(TEXT("Claw"));
	Claw->InitSphereRadius(30.f);
	Claw->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	// The base constructor has already run, so its WeaponMesh can be the parent here; the sphere
	// then follows the weapon as it moves.
	Claw->SetupAttachment(WeaponMesh);
	DamaginingShapeName = TEXT("Claw");
	DamageTypeClass = UDamageType::StaticClass();
	HitDamage = 25.f;
}

AMeleeNotifiesTestMisnamedClaw::AMeleeNotifiesTestMisnamedClaw(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Runs after the base constructor has set "Claw", so this name wins while the sphere itself
	// stays.
	DamaginingShapeName = TEXT("Blade");
}

AMeleeNotifiesTestKnife::AMeleeNotifiesTestKnife(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMeleeNotifiesTestKnife::MeleeHitTrace()
{
	Super::MeleeHitTrace();
	++Hits;
}
