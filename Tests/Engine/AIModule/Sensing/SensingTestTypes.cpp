/*
 * Builds the actors of the sensing tests and logs what a sensing component reports. A recorder
 * bound to a component through Listen stamps each sight or noise with the world time, for the
 * tests to read afterwards.
 */
#include "SensingTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "Engine/World.h"

ASensingTestWall::ASensingTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}

ASensingTestPawn::ASensingTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->InitCapsuleSize(34.f, 88.f);
	Capsule->SetCollisionProfileName(TEXT("Pawn"));
	SetRootComponent(Capsule);
	NoiseEmitter = CreateDefaultSubobject<UPawnNoiseEmitterComponent>(TEXT("NoiseEmitter"));
	// Puts the pawn's view point at its actor location, so sight lines run level between pawns
	// placed at one height.
	BaseEyeHeight = 0.f;
}

bool USensingTestTagFilteringComponent::ShouldCheckVisibilityOf(APawn* Pawn) const
{
	// The null check must come first, since the tag is read through Pawn; untagged pawns still
	// face the parent's own checks.
	return Pawn != nullptr && !Pawn->ActorHasTag(TEXT("Unseen")) && Super::ShouldCheckVisibilityOf(Pawn);
}

void USensingTestRecorder::Listen(UPawnSensingComponent& Sensing)
{
	World = Sensing.GetWorld();
	Sensing.OnSeePawn.AddDynamic(this, &USensingTestRecorder::OnSeePawn);
	Sensing.OnHearNoise.AddDynamic(this, &USensingTestRecorder::OnHearNoise);
}

void USensingTestRecorder::OnSeePawn(APawn* Pawn)
{
	Seen.Add(Pawn);
	// Added in step with Seen, so one index fits both arrays.
	SeenTimes.Add(World.IsValid() ? World->GetTimeSeconds() : 0.0);
}

void USensingTestRecorder::OnHearNoise(APawn* Instigator, const FVector& Location, float Volume)
{
	Heard.Add({Instigator, Location, Volume, World.IsValid() ? World->GetTimeSeconds() : 0.0});
}
