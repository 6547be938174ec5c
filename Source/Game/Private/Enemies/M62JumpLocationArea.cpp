/*
 * Builds the query box of a jump spot and answers whether the spot is free, asking the game
 * state's locker first and the box's overlaps second.
 */
#include "Enemies/M62JumpLocationArea.h"

#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "Enemies/M62JumpLocationLockerComponent.h"

AM62JumpLocationArea::AM62JumpLocationArea(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Area = CreateDefaultSubobject<UBoxComponent>(TEXT("Area"));
	// The box blocks nothing but must answer overlap queries, or GetOverlappingActors would find
	// no occupants.
	Area->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Area->SetCollisionResponseToAllChannels(ECR_Overlap);
	SetRootComponent(Area);
}

bool AM62JumpLocationArea::IsAvailable() const
{
	const UWorld* World = GetWorld();
	const AMyGameState* State = World ? World->GetGameState<AMyGameState>() : nullptr;
	const FVector Location = GetRootComponent() ? GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
	// Without a world, game state or locker nothing counts as locked, and the overlap test alone
	// decides.
	if (State && State->M62JumpLocationLocker && State->M62JumpLocationLocker->IsLocationLocked(Location))
	{
		return false;
	}
	TArray<AActor*> Occupants;
	GetOverlappingActors(Occupants);
	for (const AActor* Occupant : Occupants)
	{
		if (IsValid(Occupant) && Occupant != this)
		{
			return false;
		}
	}
	return true;
}
