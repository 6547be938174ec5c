/*
 * Assembles the robot from its components and links them together. The constructor creates the
 * parts, PostInitializeComponents subscribes to the health component's zombie and crawler events,
 * and the vent cover methods pass target-lost tracking on to the vent cover component. The
 * handlers for the two events are empty here and leave the reaction to Blueprint.
 */
#include "Enemies/OblivaxAICharacter.h"

#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/VentCoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/Bones/DamageableBonesComponent.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"

AOblivaxAICharacter::AOblivaxAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LookAtComponent = CreateDefaultSubobject<ULookAtWithWeaponComponent>(TEXT("LookAtComponent"));
	HeadLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("HeadLookAtComponent"));
	PawnInteraction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("PawnInteractionComponent"));
	WeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
	HealthComponent = CreateDefaultSubobject<UOblivaxHealthComponent>(TEXT("HealthComponent"));
	ThrowerComponent = CreateDefaultSubobject<UThrowerComponent>(TEXT("ThrowerComponent"));
	SpecialShootPosComponent = CreateDefaultSubobject<UManageSpecShootPosComponent>(TEXT("SpecialShootPosComponent"));
	// Offered only while the robot is unaware of the player.
	SneakKillInteractiveComponent = CreateDefaultSubobject<UInteractiveComponent>(TEXT("SneakKillInteractiveComponent"));
	// Keeps the component from activating by itself when play begins; it has to be activated
	// explicitly.
	SneakKillInteractiveComponent->bAutoActivate = false;
	VentCoverComponent = CreateDefaultSubobject<UVentCoverComponent>(TEXT("VentCoverComponent"));
	DamageableBonesComponent = CreateDefaultSubobject<UDamageableBonesComponent>(TEXT("DamageableBonesComponent"));
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
	// Both state classes default to this base class until something more specific is assigned.
	OblivaxParams.CrawlerStateObjectClass = AOblivaxAICharacter::StaticClass();
	OblivaxParams.ZombieStateObjectClass = AOblivaxAICharacter::StaticClass();
}

void AOblivaxAICharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (HealthComponent != nullptr)
	{
		// The unique form of binding keeps a handler from being added twice if it is already
		// bound.
		HealthComponent->OnBecomeZombie.AddUniqueDynamic(this, &AOblivaxAICharacter::OnBecomeZombie);
		HealthComponent->OnBecomeCrawler.AddUniqueDynamic(this, &AOblivaxAICharacter::OnBecomeCrawler);
	}
}

void AOblivaxAICharacter::BeginVentCoverTracking()
{
	// There is no null check here or in the two methods below, so the component must exist when
	// they are called.
	VentCoverComponent->BindTargetLost();
}

void AOblivaxAICharacter::EndVentCoverTracking()
{
	// Makes an end without a matching begin, or a second end, do nothing.
	if (VentCoverComponent->IsTargetLostBound())
	{
		VentCoverComponent->UnbindTargetLost();
	}
}

void AOblivaxAICharacter::OnVentCoverTargetLost(AActor* Actor)
{
	VentCoverComponent->HandleTargetLost(Actor);
}

void AOblivaxAICharacter::SetCanThrowTarget(bool bCanThrow)
{
	OblivaxParams.bCanThrowTarget = bCanThrow;
}

bool AOblivaxAICharacter::BP_HasFreeLeftHand_Implementation()
{
	// The native default: the left hand counts as free unless a Blueprint overrides the event.
	return true;
}

// A native event needs a body even when it does nothing; a Blueprint override runs in its place.
// The same holds for the crawler event below.
void AOblivaxAICharacter::OnBecomeZombie_Implementation()
{
}

void AOblivaxAICharacter::OnBecomeCrawler_Implementation()
{
}
