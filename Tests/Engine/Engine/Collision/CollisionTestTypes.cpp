/*
 * Builds actors whose root is a single collidable component, and records the overlap and hit
 * events they raise as plain strings. A test binds the listener to an actor, a component or both;
 * the handlers then append a prefix and the other actor's name to Events, and Count looks entries
 * up by their whole text. Entries pile up until a test resets the array, while LastHit and
 * bLastFromSweep keep just the latest value.
 */
#include "CollisionTestTypes.h"

namespace CollisionTestTypesPrivate
{
// A null actor becomes the text None, so an event without another actor still leaves an entry.
FString NameOf(const AActor* Actor)
{
	return Actor ? Actor->GetName() : FString(TEXT("None"));
}
}

ACollisionTestBox::ACollisionTestBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

ACollisionTestMover::ACollisionTestMover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	// InitSphereRadius stores the radius without refreshing physics or rendering, which fits a
	// constructor, where neither exists yet.
	Sphere->InitSphereRadius(20.0f);
	Sphere->SetCollisionProfileName(FName(TEXT("Pawn")));
	Sphere->SetGenerateOverlapEvents(true);
	RootComponent = Sphere;
}

ACollisionTestMeshActor::ACollisionTestMeshActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
}

// Either argument may be null, and its half is then skipped. Repeated binding is not filtered
// here, so a caller clears the delegates before binding the same pair again.
void UCollisionTestListener::BindTo(AActor* Actor, UPrimitiveComponent* Component)
{
	if (Component)
	{
		Component->OnComponentBeginOverlap.AddDynamic(this, &UCollisionTestListener::OnComponentBegin);
		Component->OnComponentEndOverlap.AddDynamic(this, &UCollisionTestListener::OnComponentEnd);
		Component->OnComponentHit.AddDynamic(this, &UCollisionTestListener::OnComponentHit);
	}
	if (Actor)
	{
		Actor->OnActorBeginOverlap.AddDynamic(this, &UCollisionTestListener::OnActorBegin);
		Actor->OnActorEndOverlap.AddDynamic(this, &UCollisionTestListener::OnActorEnd);
	}
}

int32 UCollisionTestListener::Count(const FString& Entry) const
{
	int32 Result = 0;
	for (const FString& Event : Events)
	{
		// Compares the whole entry, ignoring case as FString equality does: "Hit:Box_1" is not
		// counted for "Hit:Box_10".
		Result += Event == Entry ? 1 : 0;
	}
	return Result;
}

void UCollisionTestListener::OnComponentBegin(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool bFromSweep, const FHitResult& /*SweepResult*/)
{
	Events.Add(TEXT("CompBegin:") + CollisionTestTypesPrivate::NameOf(OtherActor));
	bLastFromSweep = bFromSweep;
}

void UCollisionTestListener::OnComponentEnd(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	Events.Add(TEXT("CompEnd:") + CollisionTestTypesPrivate::NameOf(OtherActor));
}

void UCollisionTestListener::OnActorBegin(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	Events.Add(TEXT("ActorBegin:") + CollisionTestTypesPrivate::NameOf(OtherActor));
}

void UCollisionTestListener::OnActorEnd(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	Events.Add(TEXT("ActorEnd:") + CollisionTestTypesPrivate::NameOf(OtherActor));
}

void UCollisionTestListener::OnComponentHit(UPrimitiveComponent* /*HitComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, FVector /*NormalImpulse*/, const FHitResult& Hit)
{
	Events.Add(TEXT("Hit:") + CollisionTestTypesPrivate::NameOf(OtherActor));
	LastHit = Hit;
}
