/*
 * Creates two separate boolean flags and registers both as false under L24_ElectionResults.
 */
#include "Story/Variables/CorvaneL24_ElectionResultsVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL24_ElectionResultsVariables::UCorvaneL24_ElectionResultsVariables()
{
	MayorFerrand = CreateDefaultSubobject<UArticyBool>(TEXT("MayorFerrand"));
	MayorFenwick = CreateDefaultSubobject<UArticyBool>(TEXT("MayorFenwick"));
}

// Both flags start false, so neither being set is the initial state. Nothing here ties them
// together: setting one doesn't clear the other.
void UCorvaneL24_ElectionResultsVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(MayorFerrand.Get(), FName(TEXT("L24_ElectionResults.MayorFerrand")), Store, false);
	RegisterVariable(MayorFenwick.Get(), FName(TEXT("L24_ElectionResults.MayorFenwick")), Store, false);
}
