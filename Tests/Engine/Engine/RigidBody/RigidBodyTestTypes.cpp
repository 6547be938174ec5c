/*
 * Sets up a floor of 2000 by 2000 by 20, as box extents are half sizes, and a ball whose actor
 * location is its centre, both being roots. The hit handler counts every event but keeps only the
 * latest result.
 */
#include "RigidBodyTestTypes.h"

ARigidBodyTestFloor::ARigidBodyTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(1000.0, 1000.0, 10.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

ARigidBodyTestBall::ARigidBodyTestBall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Ball = CreateDefaultSubobject<USphereComponent>(TEXT("Ball"));
	Ball->InitSphereRadius(10.0f);
	Ball->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	RootComponent = Ball;
}

void URigidBodyTestHitCounter::OnHit(UPrimitiveComponent* /*HitComponent*/, AActor* /*OtherActor*/, UPrimitiveComponent* /*OtherComp*/, FVector /*NormalImpulse*/, const FHitResult& Hit)
{
	++Hits;
	LastHit = Hit;
}
