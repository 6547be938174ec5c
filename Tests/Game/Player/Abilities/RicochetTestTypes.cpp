/*
 * Fills in the defaults of the ricochet suite's classes, so a spawned actor is ready without
 * further setup. The game mode leads to the test player, and a rifle leads to its ammunition class
 * and, through its row, to the projectile it fires. The listener works the other way round and
 * gathers what the tasks report back.
 */
#include "RicochetTestTypes.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Weapons/FPPWeaponComponent.h"

ARicochetTestGameMode::ARicochetTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ARicochetTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

ARicochetTestPlayer::ARicochetTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = ARicochetTestPlaceholder::StaticClass();
	}
}

ARicochetTestTarget::ARicochetTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AIComponent"));
	GetCapsuleComponent()->InitCapsuleSize(34.f, 88.f);
	// Lowered by the capsule's half height of 88, which puts the mesh origin at the capsule's
	// bottom. Change the two together.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
}

ARicochetTestDrone::ARicochetTestDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A plain scene component gives the pawn a transform without any collision shape.
	USceneComponent* Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

ARicochetTestRifleAmmo::ARicochetTestRifleAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Rifle;
}

ARicochetTestShotgunAmmo::ARicochetTestShotgunAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The fixture lists only rifle ammunition as able to ricochet, so this type falls outside that
	// list.
	AmmoType = EAmmoType::Shotgun;
}

ARicochetTestRifle::ARicochetTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ARicochetTestRifleAmmo::StaticClass();
	// Row belongs to this rifle and is what its GetWeaponConfig returns, so these values leave
	// other rifles' configuration alone.
	Row.ProjectileActorClass = ARicochetTestProjectile::StaticClass();
	Row.WeaponRange = 3000.f;
	Row.HitDamage = 5;
}

ARicochetTestPlainRifle::ARicochetTestPlainRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ARicochetTestRifleAmmo::StaticClass();
}

void URicochetTestListener::OnRicochetDataReady(const FRicochetTraceResult& TraceResult)
{
	// Stored by value and in order of arrival; repeated answers are kept, so a test can count
	// them.
	Answers.Add(TraceResult);
}

void URicochetTestListener::OnProjectileHit(UPrimitiveComponent* /*MyComp*/, AActor* /*Other*/, UPrimitiveComponent* /*OtherComp*/, FVector /*HitLocation*/,
	FVector /*HitNormal*/, FVector /*NormalImpulse*/, const FHitResult& /*Hit*/)
{
	++ProjectileHits;
}
