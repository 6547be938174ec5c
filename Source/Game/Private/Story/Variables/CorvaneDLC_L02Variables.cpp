/*
 * Creates the two integer and five boolean variables of one story namespace, then registers them
 * with the store under "DLC_L02." names. Construction supplies the objects and Init supplies their
 * full names and starting values, so a new variable needs a line in both.
 */
#include "Story/Variables/CorvaneDLC_L02Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneDLC_L02Variables::UCorvaneDLC_L02Variables()
{
	// The class given here must match the property's declared type: the first two are integers,
	// the rest are flags.
	FanserviceQuiz = CreateDefaultSubobject<UArticyInt>(TEXT("FanserviceQuiz"));
	FanserviceOutcome = CreateDefaultSubobject<UArticyInt>(TEXT("FanserviceOutcome"));
	StairsToHeavenMotives = CreateDefaultSubobject<UArticyBool>(TEXT("StairsToHeavenMotives"));
	StairsToHeavenNote = CreateDefaultSubobject<UArticyBool>(TEXT("StairsToHeavenNote"));
	StairsToHeavenGrandpaFuture = CreateDefaultSubobject<UArticyBool>(TEXT("StairsToHeavenGrandpaFuture"));
	ResidentialZoneGun = CreateDefaultSubobject<UArticyBool>(TEXT("ResidentialZoneGun"));
	StairsToHeavenFinished = CreateDefaultSubobject<UArticyBool>(TEXT("StairsToHeavenFinished"));
}

void UCorvaneDLC_L02Variables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(FanserviceQuiz.Get(), FName(TEXT("DLC_L02.FanserviceQuiz")), Store, 0);
	RegisterVariable(FanserviceOutcome.Get(), FName(TEXT("DLC_L02.FanserviceOutcome")), Store, 0);
	// From here on the starting value is false instead of 0, in step with the change from
	// UArticyInt to UArticyBool.
	RegisterVariable(StairsToHeavenMotives.Get(), FName(TEXT("DLC_L02.StairsToHeavenMotives")), Store, false);
	RegisterVariable(StairsToHeavenNote.Get(), FName(TEXT("DLC_L02.StairsToHeavenNote")), Store, false);
	RegisterVariable(StairsToHeavenGrandpaFuture.Get(), FName(TEXT("DLC_L02.StairsToHeavenGrandpaFuture")), Store, false);
	RegisterVariable(ResidentialZoneGun.Get(), FName(TEXT("DLC_L02.ResidentialZoneGun")), Store, false);
	RegisterVariable(StairsToHeavenFinished.Get(), FName(TEXT("DLC_L02.StairsToHeavenFinished")), Store, false);
}
