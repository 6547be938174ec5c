/*
 * The constructors set collision or ticking up front, so spawned actors start configured; the
 * listener's count only grows, never resetting itself.
 */
#include "ServicesTestTypes.h"

AServicesTestBall::AServicesTestBall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Ball = CreateDefaultSubobject<USphereComponent>(TEXT("Ball"));
	Ball->InitSphereRadius(10.0f);
	Ball->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	// As the root, the sphere carries the actor's transform, so the actor moves with the simulated
	// body.
	RootComponent = Ball;
}

AServicesTestStillActor::AServicesTestStillActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = false;
}

AServicesTestTickingActor::AServicesTestTickingActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

void UServicesTestListener::OnCompleted()
{
	++Completions;
}
