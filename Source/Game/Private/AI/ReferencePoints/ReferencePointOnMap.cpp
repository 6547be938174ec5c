#include "AI/ReferencePoints/ReferencePointOnMap.h"

#include "GameFramework/Pawn.h"

AReferencePointOnMap::AReferencePointOnMap(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AReferencePointOnMap::OnOccupied(APawn* Pawn)
{
	Occupant = Pawn;
}

void AReferencePointOnMap::OnReleased()
{
	Occupant = nullptr;
}
