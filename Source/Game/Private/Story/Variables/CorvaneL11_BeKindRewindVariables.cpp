/*
 * Creates the boolean variables of the namespace L11_BeKindRewind and registers them, all starting
 * false.
 */
#include "Story/Variables/CorvaneL11_BeKindRewindVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL11_BeKindRewindVariables::UCorvaneL11_BeKindRewindVariables()
{
	One_Diamond = CreateDefaultSubobject<UArticyBool>(TEXT("One_Diamond"));
	Two_Pressure = CreateDefaultSubobject<UArticyBool>(TEXT("Two_Pressure"));
	Three_Courage = CreateDefaultSubobject<UArticyBool>(TEXT("Three_Courage"));
	GaveQuillanDrugs = CreateDefaultSubobject<UArticyBool>(TEXT("GaveQuillanDrugs"));
}

void UCorvaneL11_BeKindRewindVariables::Init(UArticyGlobalVariables* Store)
{
	// One_, Two_ and Three_ are just parts of the names. The flags are registered separately, and
	// nothing here forces them to be set in that order.
	RegisterVariable(One_Diamond.Get(), FName(TEXT("L11_BeKindRewind.One_Diamond")), Store, false);
	RegisterVariable(Two_Pressure.Get(), FName(TEXT("L11_BeKindRewind.Two_Pressure")), Store, false);
	RegisterVariable(Three_Courage.Get(), FName(TEXT("L11_BeKindRewind.Three_Courage")), Store, false);
	RegisterVariable(GaveQuillanDrugs.Get(), FName(TEXT("L11_BeKindRewind.GaveQuillanDrugs")), Store, false);
}
