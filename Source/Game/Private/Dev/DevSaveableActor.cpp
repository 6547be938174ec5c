#include "Dev/DevSaveableActor.h"

#include "Math/RandomStream.h"

ADevSaveableActor::ADevSaveableActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevSaveableActor::BeginPlay()
{
	Super::BeginPlay();
	if (Payload.Num() != PayloadSize)
	{
		// Seeded by name, so every run starts from the same numbers; they vary enough that zlib
		// has work to do.
		FRandomStream Stream(int32(GetTypeHash(GetName())));
		Payload.SetNumUninitialized(FMath::Max(PayloadSize, 0));
		for (int32& Value : Payload)
		{
			Value = Stream.RandRange(0, 1 << 20);
		}
	}
}

void ADevSaveableActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++FramesSeen;
	SecondsPlayed += DeltaSeconds;
	if (Payload.Num() > 0)
	{
		Payload[FramesSeen % Payload.Num()] = FramesSeen;
	}
}

void ADevSaveableActor::OnAfterLoad()
{
	++LoadCount;
}
