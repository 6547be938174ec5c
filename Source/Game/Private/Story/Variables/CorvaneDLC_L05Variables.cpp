/*
 * Creates six flags and one integer, then registers them with the store under "DLC_L05." names.
 * Init reads the pointers that the constructor filled, so the two lists have to cover the same
 * variables.
 */
#include "Story/Variables/CorvaneDLC_L05Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneDLC_L05Variables::UCorvaneDLC_L05Variables()
{
	GoldRushFoundCorpse = CreateDefaultSubobject<UArticyBool>(TEXT("GoldRushFoundCorpse"));
	GoldRushFoundTooth = CreateDefaultSubobject<UArticyBool>(TEXT("GoldRushFoundTooth"));
	GoldRushDeduction = CreateDefaultSubobject<UArticyBool>(TEXT("GoldRushDeduction"));
	// The one integer of this set, in the middle of the flags; its class here, its declaration and
	// its starting value of 0 in Init have to agree.
	PrescriptionForDisasterQuestions = CreateDefaultSubobject<UArticyInt>(TEXT("PrescriptionForDisasterQuestions"));
	PeopleInFreezerFoundCode = CreateDefaultSubobject<UArticyBool>(TEXT("PeopleInFreezerFoundCode"));
	RevealedLieDamsel = CreateDefaultSubobject<UArticyBool>(TEXT("RevealedLieDamsel"));
	GoldRushGivenTooth = CreateDefaultSubobject<UArticyBool>(TEXT("GoldRushGivenTooth"));
}

void UCorvaneDLC_L05Variables::Init(UArticyGlobalVariables* Store)
{
	// Registration changes only the store's side: the property still points to the same object,
	// now known as "DLC_L05.GoldRushFoundCorpse" and starting as false.
	RegisterVariable(GoldRushFoundCorpse.Get(), FName(TEXT("DLC_L05.GoldRushFoundCorpse")), Store, false);
	RegisterVariable(GoldRushFoundTooth.Get(), FName(TEXT("DLC_L05.GoldRushFoundTooth")), Store, false);
	RegisterVariable(GoldRushDeduction.Get(), FName(TEXT("DLC_L05.GoldRushDeduction")), Store, false);
	RegisterVariable(PrescriptionForDisasterQuestions.Get(), FName(TEXT("DLC_L05.PrescriptionForDisasterQuestions")), Store, 0);
	RegisterVariable(PeopleInFreezerFoundCode.Get(), FName(TEXT("DLC_L05.PeopleInFreezerFoundCode")), Store, false);
	RegisterVariable(RevealedLieDamsel.Get(), FName(TEXT("DLC_L05.RevealedLieDamsel")), Store, false);
	RegisterVariable(GoldRushGivenTooth.Get(), FName(TEXT("DLC_L05.GoldRushGivenTooth")), Store, false);
}
