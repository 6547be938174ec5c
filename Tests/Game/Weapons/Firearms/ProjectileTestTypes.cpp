/*
 * Supplies the weapons, projectiles, heat target and listener that projectile tests watch.
 * Constructors set fixed speeds, radii and damage so that results can be worked out beforehand,
 * and the overrides run the real behaviour through Super while noting what happened. The rifle and
 * the listener write short texts to logs, so a test can check the order of events as well as their
 * number.
 */
#include "ProjectileTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/EngineLoop.h"
#include "Components/AudioComponent.h"
#include "Sound/SoundCue.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Interaction/Effects/HeatSourceComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

// Notes the four flags before the real handling runs, so its entry comes before anything that
// handling logs. A call with damage and the extra effect only reads ProcessHit(1,0,0,1). The
// result of Super is dropped and bAnswer returned, which lets a test choose what the projectile is
// told. Without a log the call is simply not noted.
bool AProjectileTestRifle::ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot,
	bool bExtraImpactEffect)
{
	if (Log)
	{
		Log->Add(FString::Printf(TEXT("ProcessHit(%d,%d,%d,%d)"), bApplyDamage ? 1 : 0, bCountAsAimedShot ? 1 : 0, bDeadlyShot ? 1 : 0,
			bExtraImpactEffect ? 1 : 0));
	}
	Super::ProcessHit(Hit, ShotDirection, bApplyDamage, bCountAsAimedShot, bDeadlyShot, bExtraImpactEffect);
	return bAnswer;
}

// Call this once for each projectile. The two lambdas are added anew on every call, so listening
// twice would log Exploded and Unregistered twice. They are bound weakly and are not run once the
// listener is gone.
void UProjectileTestListener::Listen(AProjectile* Projectile)
{
	Projectile->OnProjectileHit.AddDynamic(this, &UProjectileTestListener::OnHit);
	Projectile->OnProjectileExplode.AddUniqueDynamic(this, &UProjectileTestListener::OnExplode);
	Projectile->OnProjectileExploded.AddWeakLambda(this, [this](AProjectile*) { Log.Add(TEXT("Exploded")); });
	Projectile->OnProjectileUnregistered.AddWeakLambda(this, [this](AProjectile*) { Log.Add(TEXT("Unregistered")); });
}

void UProjectileTestListener::OnHit(UPrimitiveComponent* /*MyComp*/, AActor* Other, UPrimitiveComponent* /*OtherComp*/, FVector /*HitLocation*/,
	FVector /*HitNormal*/, FVector /*NormalImpulse*/, const FHitResult& /*Hit*/)
{
	Log.Add(TEXT("Hit"));
	LastHitActor = Other;
}

void UProjectileTestListener::OnExplode(UPrimitiveComponent* /*MyComp*/, AActor* /*Other*/, UPrimitiveComponent* /*OtherComp*/, FVector HitLocation,
	FVector /*HitNormal*/, FVector /*NormalImpulse*/, const FHitResult& /*Hit*/)
{
	Log.Add(TEXT("Explode"));
	ExplodeLocations.Add(HitLocation);
}

AProjectileTestBullet::AProjectileTestBullet(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 3000.f;
	ProjectileMovementComponent->MaxSpeed = 3000.f;
	ProjectileLength = 100.f;
	// Inner and outer radius are equal, so there is no falloff: whatever is nearer than 300 takes
	// the full 200.
	DamageParams = FRadialDamageParams(200.f, 0.f, 300.f, 300.f, 1.f);
}

AProjectileTestRocket::AProjectileTestRocket(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 2000.f;
	ProjectileMovementComponent->MaxSpeed = 2000.f;
	// With no inner radius the damage falls off in a straight line from the centre to 400, so a
	// target at 200 takes 150 of the 300.
	DamageParams = FRadialDamageParams(300.f, 0.f, 0.f, 400.f, 1.f);
}

AProjectileTestExplosiveRocket::AProjectileTestExplosiveRocket(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 2000.f;
	ProjectileMovementComponent->MaxSpeed = 2000.f;
	DamageParams = FRadialDamageParams(50.f, 0.f, 0.f, 400.f, 1.f);
	ExplosionComponent->bUseAsDefaultExplosion = true;
	ExplosionComponent->bDealDamage = true;
	ExplosionComponent->DamageType = UExplosiveDamageType::StaticClass();
	// The component's damage differs from the rocket's own, so a test can tell which of the two
	// was dealt. At 100 units the component gives a flat 100, while the rocket's params would give
	// 37.5.
	ExplosionComponent->DamageParams = FRadialDamageParams(100.f, 0.f, 200.f, 200.f, 1.f);
}

AProjectileTestHeatSeeker::AProjectileTestHeatSeeker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 1000.f;
	ProjectileMovementComponent->MaxSpeed = 1000.f;
	HomingDelay = 0.f;
	TraceShapeLength = 2000.f;
	TraceShapeRadius = 300.f;
}

AProjectileTestSpawning::AProjectileTestSpawning(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 3000.f;
	ProjectileMovementComponent->MaxSpeed = 3000.f;
}

// The list lives as long as the program and nothing here empties it, so entries from earlier tests
// can remain as stale weak pointers. Check an entry before using it.
TArray<TWeakObjectPtr<AProjectileTestSwapper>>& AProjectileTestSwapper::Made()
{
	static TArray<TWeakObjectPtr<AProjectileTestSwapper>> Swappers;
	return Swappers;
}

void AProjectileTestSwapper::BeginPlay()
{
	// A sound of a second, made once for the program.
	static USoundCue* Cue = [] {
		USoundCue* Made = NewObject<USoundCue>(GetTransientPackage());
		Made->Duration = 1.f;
		// A static pointer does not keep an object from garbage collection, so the cue is rooted.
		Made->AddToRoot();
		return Made;
	}();
	// The sound is set before the base BeginPlay, so it is already there for whatever that starts.
	SwapperAudioEffect->SetSound(Cue);
	Super::BeginPlay();
	Frame = GFrameCounter;
	Made().Add(this);
}

AProjectileTestHeatTarget::AProjectileTestHeatTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = ABaseAIController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("Health"));
	Heat = CreateDefaultSubobject<UHeatSourceComponent>(TEXT("Heat"));
	Heat->SetupAttachment(GetRootComponent());
	// The box reaches 20 each way around a centre 40 above the root, so the heat spans heights 20
	// to 60. A hit on the heat can thus be told from one on the body's centre.
	Heat->SetRelativeLocation(FVector(0.0, 0.0, 40.0));
	Heat->SetBoxExtent(FVector(20.0, 20.0, 20.0), false);
	// Without gravity the target stays at the height where it was spawned.
	GetCharacterMovement()->GravityScale = 0.f;
	// The seekers' sweep looks through bodies for the heat.
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_GameTraceChannel7, ECR_Ignore);
	GetMesh()->SetCollisionResponseToChannel(ECC_GameTraceChannel7, ECR_Ignore);
}

AProjectileTestGrenade::AProjectileTestGrenade(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	TimeToExplode = 2.f;
	ProjectileMovementComponent->bShouldBounce = true;
	ProjectileMovementComponent->InitialSpeed = 1000.f;
	DamageParams = FRadialDamageParams(100.f, 0.f, 300.f, 300.f, 1.f);
}

// Counts only the call that turns the grenade from unexploded to exploded. A repeated call, or one
// the base does not act on, adds nothing.
void AProjectileTestGrenade::Explode()
{
	const bool bBefore = HasExploded();
	Super::Explode();
	Explosions += !bBefore && HasExploded() ? 1 : 0;
}

AProjectileTestFakeGun::AProjectileTestFakeGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponClass = AProjectileTestRifle::StaticClass();
}

AProjectileTestFakeGunHoming::AProjectileTestFakeGunHoming(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponClass = AProjectileTestRifle::StaticClass();
}
