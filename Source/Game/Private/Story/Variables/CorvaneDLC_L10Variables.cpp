/*
 * Creates the four flags of the namespace DLC_L10 and, once the owner calls Init, registers them
 * as false.
 */
#include "Story/Variables/CorvaneDLC_L10Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneDLC_L10Variables::UCorvaneDLC_L10Variables()
{
	HUBGateOpen = CreateDefaultSubobject<UArticyBool>(TEXT("HUBGateOpen"));
	AmbroseFirstTryBeaten = CreateDefaultSubobject<UArticyBool>(TEXT("AmbroseFirstTryBeaten"));
	AmbroseBeaten = CreateDefaultSubobject<UArticyBool>(TEXT("AmbroseBeaten"));
	AmbroseReward = CreateDefaultSubobject<UArticyBool>(TEXT("AmbroseReward"));
}

// AmbroseFirstTryBeaten and AmbroseBeaten are separate variables with separate names, so setting
// one does not by itself change the other here.
void UCorvaneDLC_L10Variables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(HUBGateOpen.Get(), FName(TEXT("DLC_L10.HUBGateOpen")), Store, false);
	RegisterVariable(AmbroseFirstTryBeaten.Get(), FName(TEXT("DLC_L10.AmbroseFirstTryBeaten")), Store, false);
	RegisterVariable(AmbroseBeaten.Get(), FName(TEXT("DLC_L10.AmbroseBeaten")), Store, false);
	RegisterVariable(AmbroseReward.Get(), FName(TEXT("DLC_L10.AmbroseReward")), Store, false);
}
