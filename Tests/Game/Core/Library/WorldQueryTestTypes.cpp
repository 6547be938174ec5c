/*
 * Sets up the small actors that world-query tests trace, overlap and project against. The boxes
 * and the destructible get collision shapes of known size, so expected distances can be worked out
 * by hand. The self-checking box and the lens controller return a preset answer and record the
 * arguments they were called with, for a test to read afterwards.
 */
#include "WorldQueryTestTypes.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "PhysicsEngine/BodySetup.h"

AWorldQueryBox::AWorldQueryBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

UWorldQueryDestructibleComponent::UWorldQueryDestructibleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Setup = CreateDefaultSubobject<UBodySetup>(TEXT("Setup"));
	// 100 is the full edge length, so the body reaches 50 from its centre, as the bounds below do.
	Setup->AggGeom.BoxElems.Add(FKBoxElem(100.0f));
}

FBoxSphereBounds UWorldQueryDestructibleComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// The sphere must reach the corners of the box: 50 times the root of 3, about 86.6. Only the
	// location is used, so rotation and scale do not change the bounds.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector(50.0), 50.0 * UE_SQRT_3);
}

AWorldQueryDestructible::AWorldQueryDestructible(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Destructible = CreateDefaultSubobject<UWorldQueryDestructibleComponent>(TEXT("Destructible"));
	RootComponent = Destructible;
}

bool UWorldQuerySelfCheckingBox::CheckDamageableFrom(const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult)
{
	++Checks;
	LastOrigin = Origin;
	LastChannel = TraceChannel;
	LastIgnoredCount = IgnoreActors.Num();
	// The hit is filled in even when bAnswer is false.
	OutHitResult = FHitResult(GetOwner(), this, FVector(1.0, 2.0, 3.0), FVector::UpVector);
	OutHitResult.BoneName = TEXT("SelfChecked");
	return bAnswer;
}

AWorldQuerySelfCheckingActor::AWorldQuerySelfCheckingActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UWorldQuerySelfCheckingBox>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

AWorldQueryCharacter::AWorldQueryCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}

void UWorldQueryLatentListener::OnNodeDone(int32 Linkage)
{
	Fired.Add(Linkage);
}

bool AWorldQueryLensController::PostProcessWorldToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative) const
{
	++Calls;
	LastWorldLocation = WorldLocation;
	bLastRelative = bPlayerViewportRelative;
	// Added to the position passed in, so a zero Offset leaves the projection as it was.
	ScreenLocation += Offset;
	return bAnswer;
}

void AWorldQueryLensGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	PlayerControllerClass = AWorldQueryLensController::StaticClass();
}
