/*
 * Creates one UArticyBool in the constructor and has Init register that same object as
 * L19_PoliceStation.CorvaneInteruptedBrawl, starting at false.
 */
#include "Story/Variables/CorvaneL19_PoliceStationVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL19_PoliceStationVariables::UCorvaneL19_PoliceStationVariables()
{
	CorvaneInteruptedBrawl = CreateDefaultSubobject<UArticyBool>(TEXT("CorvaneInteruptedBrawl"));
}

void UCorvaneL19_PoliceStationVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(CorvaneInteruptedBrawl.Get(), FName(TEXT("L19_PoliceStation.CorvaneInteruptedBrawl")), Store, false);
}
