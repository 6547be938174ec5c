/*
 * Creates two boolean story variables as subobjects, which Init then binds to the store under
 * "Tests." names, starting as false. Init relies on the pointers the constructor fills.
 */
#include "Story/Variables/CorvaneTestsVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneTestsVariables::UCorvaneTestsVariables()
{
	kwindel_1 = CreateDefaultSubobject<UArticyBool>(TEXT("kwindel_1"));
	NewVariable = CreateDefaultSubobject<UArticyBool>(TEXT("NewVariable"));
}

void UCorvaneTestsVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(kwindel_1.Get(), FName(TEXT("Tests.kwindel_1")), Store, false);
	RegisterVariable(NewVariable.Get(), FName(TEXT("Tests.NewVariable")), Store, false);
}
