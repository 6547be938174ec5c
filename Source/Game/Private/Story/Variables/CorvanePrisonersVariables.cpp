/*
 * Creates one UArticyBool in the constructor and registers it in Init as Prisoners.Nevan, with
 * false as its starting value.
 */
#include "Story/Variables/CorvanePrisonersVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvanePrisonersVariables::UCorvanePrisonersVariables()
{
	Nevan = CreateDefaultSubobject<UArticyBool>(TEXT("Nevan"));
}

void UCorvanePrisonersVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Nevan.Get(), FName(TEXT("Prisoners.Nevan")), Store, false);
}
