/*
 * Creates two boolean story variables and registers them under "DLC_L04." names, with different
 * starting values.
 */
#include "Story/Variables/CorvaneDLC_L04Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneDLC_L04Variables::UCorvaneDLC_L04Variables()
{
	HaskardDravik = CreateDefaultSubobject<UArticyBool>(TEXT("HaskardDravik"));
	ProphecyQuestionHusband = CreateDefaultSubobject<UArticyBool>(TEXT("ProphecyQuestionHusband"));
}

void UCorvaneDLC_L04Variables::Init(UArticyGlobalVariables* Store)
{
	// This flag starts as true, unlike the one below, so a fresh store already has it set.
	RegisterVariable(HaskardDravik.Get(), FName(TEXT("DLC_L04.HaskardDravik")), Store, true);
	RegisterVariable(ProphecyQuestionHusband.Get(), FName(TEXT("DLC_L04.ProphecyQuestionHusband")), Store, false);
}
