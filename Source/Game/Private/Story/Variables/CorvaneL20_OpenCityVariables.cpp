/*
 * Builds nine boolean flags and enters them in a global variable store under the prefix
 * L20_OpenCity. The constructor yields the objects and Init, which receives the store, registers
 * those same objects, so both lists must cover the same properties.
 */
#include "Story/Variables/CorvaneL20_OpenCityVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

// Gives each property its own UArticyBool, owned by this set. A property left out here would still
// be null when Init reads it.
UCorvaneL20_OpenCityVariables::UCorvaneL20_OpenCityVariables()
{
	L20_StarCrossed_LisetteSuicide = CreateDefaultSubobject<UArticyBool>(TEXT("L20_StarCrossed_LisetteSuicide"));
	L20_StarCrossed_SpecialItem = CreateDefaultSubobject<UArticyBool>(TEXT("L20_StarCrossed_SpecialItem"));
	BastianInsideFishStore = CreateDefaultSubobject<UArticyBool>(TEXT("BastianInsideFishStore"));
	L20_StarCrossed_OfficeBreach = CreateDefaultSubobject<UArticyBool>(TEXT("L20_StarCrossed_OfficeBreach"));
	L20_StarCrossed_ComputerExamined = CreateDefaultSubobject<UArticyBool>(TEXT("L20_StarCrossed_ComputerExamined"));
	L20_StarCrossed_ButtonPressed = CreateDefaultSubobject<UArticyBool>(TEXT("L20_StarCrossed_ButtonPressed"));
	FoundHotelCat = CreateDefaultSubobject<UArticyBool>(TEXT("FoundHotelCat"));
	Evaluation = CreateDefaultSubobject<UArticyBool>(TEXT("Evaluation"));
	CSIwitnessTalked = CreateDefaultSubobject<UArticyBool>(TEXT("CSIwitnessTalked"));
}

// Takes the store as a parameter because the engine runs the constructor without arguments.
void UCorvaneL20_OpenCityVariables::Init(UArticyGlobalVariables* Store)
{
	// Five of the variables carry L20_StarCrossed_ in their own names, so L20 appears twice in the
	// full name: the namespace L20_OpenCity, a dot, then the property name unchanged. Dropping the
	// inner prefix would register a different name.
	RegisterVariable(L20_StarCrossed_LisetteSuicide.Get(), FName(TEXT("L20_OpenCity.L20_StarCrossed_LisetteSuicide")), Store, false);
	RegisterVariable(L20_StarCrossed_SpecialItem.Get(), FName(TEXT("L20_OpenCity.L20_StarCrossed_SpecialItem")), Store, false);
	RegisterVariable(BastianInsideFishStore.Get(), FName(TEXT("L20_OpenCity.BastianInsideFishStore")), Store, false);
	RegisterVariable(L20_StarCrossed_OfficeBreach.Get(), FName(TEXT("L20_OpenCity.L20_StarCrossed_OfficeBreach")), Store, false);
	RegisterVariable(L20_StarCrossed_ComputerExamined.Get(), FName(TEXT("L20_OpenCity.L20_StarCrossed_ComputerExamined")), Store, false);
	RegisterVariable(L20_StarCrossed_ButtonPressed.Get(), FName(TEXT("L20_OpenCity.L20_StarCrossed_ButtonPressed")), Store, false);
	RegisterVariable(FoundHotelCat.Get(), FName(TEXT("L20_OpenCity.FoundHotelCat")), Store, false);
	RegisterVariable(Evaluation.Get(), FName(TEXT("L20_OpenCity.Evaluation")), Store, false);
	RegisterVariable(CSIwitnessTalked.Get(), FName(TEXT("L20_OpenCity.CSIwitnessTalked")), Store, false);
}
