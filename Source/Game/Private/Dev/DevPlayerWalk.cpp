/*
 * Waits out StartDelay, then steers the first player's pawn with fresh movement input each tick
 * until it arrives, once.
 */
#include "Dev/DevPlayerWalk.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevPlayerWalk, Log, All);

ADevPlayerWalk::ADevPlayerWalk(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevPlayerWalk::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	APawn* Pawn = Player ? Player->GetPawn() : nullptr;
	if (!Pawn || bArrived || World->GetTimeSeconds() < StartDelay)
	{
		return;
	}
	FVector ToDestination = Destination - Pawn->GetActorLocation();
	// Flattened, so a height difference between the pawn's centre and Destination neither counts
	// against AcceptanceRadius nor tilts the input: 30 units off on the ground and 90 above counts
	// as arrived at radius 50.
	ToDestination.Z = 0.0;
	if (ToDestination.Size() <= AcceptanceRadius)
	{
		bArrived = true;
		UE_LOG(LogDevPlayerWalk, Display, TEXT("%.1f s: %s arrived at %s"), World->GetTimeSeconds(), *Pawn->GetName(), *Destination.ToString());
		return;
	}
	Pawn->AddMovementInput(ToDestination.GetSafeNormal(), 1.f);
}
