/*
 * Creates two integers and one flag for the namespace L03_EV_Grocery and registers them in Init.
 */
#include "Story/Variables/CorvaneL03_EV_GroceryVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL03_EV_GroceryVariables::UCorvaneL03_EV_GroceryVariables()
{
	PunkChoice = CreateDefaultSubobject<UArticyInt>(TEXT("PunkChoice"));
	PunkChoiseWas1 = CreateDefaultSubobject<UArticyInt>(TEXT("PunkChoiseWas1"));
	AquiredClerkStatement = CreateDefaultSubobject<UArticyBool>(TEXT("AquiredClerkStatement"));
}

void UCorvaneL03_EV_GroceryVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(PunkChoice.Get(), FName(TEXT("L03_EV_Grocery.PunkChoice")), Store, 0);
	// Despite its name this is an integer, not a flag, so it starts at 0. The spelling is the same
	// in the property, the object name and the registered name, and has to change in all of them
	// together.
	RegisterVariable(PunkChoiseWas1.Get(), FName(TEXT("L03_EV_Grocery.PunkChoiseWas1")), Store, 0);
	RegisterVariable(AquiredClerkStatement.Get(), FName(TEXT("L03_EV_Grocery.AquiredClerkStatement")), Store, false);
}
