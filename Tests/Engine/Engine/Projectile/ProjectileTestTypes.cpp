/*
 * Builds the bullet and the box with their collision set as root components, and turns engine
 * events into arrays that a test reads after stepping the world. The bind methods subscribe the
 * listener, and from then on each handler appends one entry per event in the order fired. Nothing
 * is cleared between steps, so counts run over the listener's whole life.
 */
#include "ProjectileTestTypes.h"

AProjectileTestBullet::AProjectileTestBullet(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->InitSphereRadius(5.0f);
	Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
	Sphere->SetGenerateOverlapEvents(true);
	RootComponent = Sphere;
	Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileMovement"));
	Movement->SetUpdatedComponent(Sphere);
}

AProjectileTestBox::AProjectileTestBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

void UProjectileTestListener::BindTo(UProjectileMovementComponent* Movement)
{
	// Kept because the bounce event passes no reference to its movement; a second call replaces
	// it, so one listener fits one movement.
	Bound = Movement;
	Movement->OnProjectileBounce.AddDynamic(this, &UProjectileTestListener::OnBounce);
	Movement->OnProjectileStop.AddDynamic(this, &UProjectileTestListener::OnStop);
}

void UProjectileTestListener::OnBounce(const FHitResult& ImpactResult, const FVector& ImpactVelocity)
{
	FBounce& Bounce = Bounces.AddDefaulted_GetRef();
	Bounce.Hit = ImpactResult;
	Bounce.ImpactVelocity = ImpactVelocity;
	// Read during the callback, since later steps change the velocity again. Without a bound
	// movement the entry holds zero.
	Bounce.VelocityAfter = Bound ? Bound->Velocity : FVector::ZeroVector;
}

void UProjectileTestListener::OnStop(const FHitResult& ImpactResult)
{
	Stops.Add(ImpactResult);
}

void UProjectileTestListener::BindHitsOf(UPrimitiveComponent* Component)
{
	Component->OnComponentHit.AddDynamic(this, &UProjectileTestListener::OnComponentHit);
}

void UProjectileTestListener::BindOverlapsOf(AActor* Trigger)
{
	Trigger->OnActorBeginOverlap.AddDynamic(this, &UProjectileTestListener::OnActorBeginOverlap);
}

void UProjectileTestListener::OnComponentHit(UPrimitiveComponent* /*HitComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, FVector /*NormalImpulse*/, const FHitResult& /*Hit*/)
{
	ComponentHits.Add(OtherActor);
}

void UProjectileTestListener::OnActorBeginOverlap(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	TriggerOverlaps.Add(OtherActor);
}
