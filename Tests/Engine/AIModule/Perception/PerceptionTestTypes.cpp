/*
 * Builds the small actors that perception tests place in a world, and records what the perception
 * code reports about them. The constructors give each actor a collision body as its root, or a
 * perception component. A recorder must be bound through Listen before the events it should catch;
 * it then stores updates and forgettings with the world time for tests to count. The sense classes
 * either route noise events to themselves or log when they are updated.
 */
#include "PerceptionTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "Perception/AIPerceptionSystem.h"

APerceptionTestWall::APerceptionTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// The extent is a half size, so the box starts as a cube of 100 cm a side until a scene
	// resizes it.
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}

APerceptionTestPawn::APerceptionTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->InitCapsuleSize(34.f, 88.f);
	Capsule->SetCollisionProfileName(TEXT("Pawn"));
	SetRootComponent(Capsule);
	// The eyes at the capsule's centre keep the test geometry flat.
	BaseEyeHeight = 0.f;
}

bool APerceptionSelfTestedPawn::CanBeSeenFrom(const FVector& /*ObserverLocation*/, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* /*IgnoreActor*/, const bool* /*bWasVisible*/, int32* /*UserData*/) const
{
	// The method is const, so the counter is mutable; a test can check it to know the question was
	// really asked.
	++Questions;
	NumberOfLoSChecksPerformed = 1;
	OutSightStrength = bAnswer ? 0.5f : 0.f;
	OutSeenLocation = GetActorLocation();
	return bAnswer;
}

APerceptionTestController::APerceptionTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	UAIPerceptionComponent* Perception = CreateDefaultSubobject<UAIPerceptionComponent>(TEXT("PerceptionComponent"));
	SetPerceptionComponent(*Perception);
}

void UPerceptionTestRecorder::Listen(UAIPerceptionComponent& Component)
{
	World = Component.GetWorld();
	Component.OnTargetPerceptionUpdated.AddDynamic(this, &UPerceptionTestRecorder::OnTargetPerceptionUpdated);
	Component.OnTargetPerceptionForgotten.AddDynamic(this, &UPerceptionTestRecorder::OnTargetPerceptionForgotten);
}

void UPerceptionTestRecorder::OnTargetPerceptionUpdated(AActor* Actor, FAIStimulus Stimulus)
{
	// The stimulus is stored by value, so its age and strength stay as they were on arrival. The
	// actor is held weakly and may be gone when read.
	Updates.Add({Actor, Stimulus, World.IsValid() ? World->GetTimeSeconds() : 0.0});
}

void UPerceptionTestRecorder::OnTargetPerceptionForgotten(AActor* /*Actor*/)
{
	ForgottenTimes.Add(World.IsValid() ? World->GetTimeSeconds() : 0.0);
}

int32 UPerceptionTestRecorder::CountUpdates(FAISenseID Sense, bool bSensed) const
{
	int32 Count = 0;
	for (const FUpdate& Update : Updates)
	{
		Count += Update.Stimulus.Type == Sense && Update.Stimulus.WasSuccessfullySensed() == bSensed ? 1 : 0;
	}
	return Count;
}

int32 UPerceptionTestReplacementHearing::NoisesHandled = 0;

void UPerceptionTestReplacementHearing::RegisterMakeNoiseDelegate()
{
	AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UPerceptionTestReplacementHearing::HandleMakeNoise));
}

void UPerceptionTestReplacementHearing::HandleMakeNoise(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag)
{
	// Counted before the world is looked up, so a call with a null noise maker counts too.
	++NoisesHandled;
	const UWorld* World = NoiseMaker != nullptr ? NoiseMaker->GetWorld() : nullptr;
	UAIPerceptionSystem::OnEvent<FAINoiseEvent, UPerceptionTestReplacementHearing>(World, FAINoiseEvent(NoiseInstigator, NoiseLocation, Loudness, MaxRange, Tag));
}

float UPerceptionTestTimedSense::Update()
{
	const UWorld* World = GetWorld();
	UpdateTimes.Add(World != nullptr ? World->GetTimeSeconds() : 0.0);
	// The returned number is the wait in seconds until the next update; zero asks for one every
	// frame.
	return Interval;
}
