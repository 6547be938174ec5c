/*
 * Creates four boolean story variables and registers them under "DLC_L06." names, all starting as
 * false.
 */
#include "Story/Variables/CorvaneDLC_L06Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneDLC_L06Variables::UCorvaneDLC_L06Variables()
{
	CatTalk3 = CreateDefaultSubobject<UArticyBool>(TEXT("CatTalk3"));
	CatTalk2 = CreateDefaultSubobject<UArticyBool>(TEXT("CatTalk2"));
	CatTalk1 = CreateDefaultSubobject<UArticyBool>(TEXT("CatTalk1"));
	ButtonPressed = CreateDefaultSubobject<UArticyBool>(TEXT("ButtonPressed"));
}

void UCorvaneDLC_L06Variables::Init(UArticyGlobalVariables* Store)
{
	// Each line ties one object to one name, so the descending order of 3, 2, 1 doesn't affect
	// which flag gets which name.
	RegisterVariable(CatTalk3.Get(), FName(TEXT("DLC_L06.CatTalk3")), Store, false);
	RegisterVariable(CatTalk2.Get(), FName(TEXT("DLC_L06.CatTalk2")), Store, false);
	RegisterVariable(CatTalk1.Get(), FName(TEXT("DLC_L06.CatTalk1")), Store, false);
	RegisterVariable(ButtonPressed.Get(), FName(TEXT("DLC_L06.ButtonPressed")), Store, false);
}
