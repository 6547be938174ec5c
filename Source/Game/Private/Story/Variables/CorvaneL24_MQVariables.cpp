/*
 * Creates three boolean flags as subobjects, then registers them as false under L24_MQ, a
 * namespace separate from L24_ElectionResults despite the shared L24.
 */
#include "Story/Variables/CorvaneL24_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL24_MQVariables::UCorvaneL24_MQVariables()
{
	Gorran_Done = CreateDefaultSubobject<UArticyBool>(TEXT("Gorran_Done"));
	BurningBuilding_Done = CreateDefaultSubobject<UArticyBool>(TEXT("BurningBuilding_Done"));
	Bikers_Done = CreateDefaultSubobject<UArticyBool>(TEXT("Bikers_Done"));
}

// Expects the constructor's objects; a new flag needs a line in both methods as well as a
// property.
void UCorvaneL24_MQVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Gorran_Done.Get(), FName(TEXT("L24_MQ.Gorran_Done")), Store, false);
	RegisterVariable(BurningBuilding_Done.Get(), FName(TEXT("L24_MQ.BurningBuilding_Done")), Store, false);
	RegisterVariable(Bikers_Done.Get(), FName(TEXT("L24_MQ.Bikers_Done")), Store, false);
}
