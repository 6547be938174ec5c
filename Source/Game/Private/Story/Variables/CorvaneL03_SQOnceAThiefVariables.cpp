/*
 * Sets up the boolean variables of the namespace L03_SQOnceAThief, first as subobjects in the
 * constructor, then as named entries of a store in Init. Unlike a plain set of flags that all
 * begin cleared, some of these begin set.
 */
#include "Story/Variables/CorvaneL03_SQOnceAThiefVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL03_SQOnceAThiefVariables::UCorvaneL03_SQOnceAThiefVariables()
{
	CadellCritical = CreateDefaultSubobject<UArticyBool>(TEXT("CadellCritical"));
	FoundLockerEvidence = CreateDefaultSubobject<UArticyBool>(TEXT("FoundLockerEvidence"));
	FoundFinancialFraud = CreateDefaultSubobject<UArticyBool>(TEXT("FoundFinancialFraud"));
	FoundEngineeringScam = CreateDefaultSubobject<UArticyBool>(TEXT("FoundEngineeringScam"));
	CadellTreshold = CreateDefaultSubobject<UArticyBool>(TEXT("CadellTreshold"));
	KnownCarLocation = CreateDefaultSubobject<UArticyBool>(TEXT("KnownCarLocation"));
	NevanCritical = CreateDefaultSubobject<UArticyBool>(TEXT("NevanCritical"));
	KnownChopShopLocation = CreateDefaultSubobject<UArticyBool>(TEXT("KnownChopShopLocation"));
	QuestCompleted = CreateDefaultSubobject<UArticyBool>(TEXT("QuestCompleted"));
}

void UCorvaneL03_SQOnceAThiefVariables::Init(UArticyGlobalVariables* Store)
{
	// Starts true, as do CadellTreshold and NevanCritical below, while the other flags start
	// false. Code that reads one of these three before the story has written to it sees true.
	RegisterVariable(CadellCritical.Get(), FName(TEXT("L03_SQOnceAThief.CadellCritical")), Store, true);
	RegisterVariable(FoundLockerEvidence.Get(), FName(TEXT("L03_SQOnceAThief.FoundLockerEvidence")), Store, false);
	RegisterVariable(FoundFinancialFraud.Get(), FName(TEXT("L03_SQOnceAThief.FoundFinancialFraud")), Store, false);
	RegisterVariable(FoundEngineeringScam.Get(), FName(TEXT("L03_SQOnceAThief.FoundEngineeringScam")), Store, false);
	// Property, subobject name and registered name share one spelling. The compiler doesn't
	// compare the strings with the property, so a rename has to change them by hand.
	RegisterVariable(CadellTreshold.Get(), FName(TEXT("L03_SQOnceAThief.CadellTreshold")), Store, true);
	RegisterVariable(KnownCarLocation.Get(), FName(TEXT("L03_SQOnceAThief.KnownCarLocation")), Store, false);
	RegisterVariable(NevanCritical.Get(), FName(TEXT("L03_SQOnceAThief.NevanCritical")), Store, true);
	RegisterVariable(KnownChopShopLocation.Get(), FName(TEXT("L03_SQOnceAThief.KnownChopShopLocation")), Store, false);
	RegisterVariable(QuestCompleted.Get(), FName(TEXT("L03_SQOnceAThief.QuestCompleted")), Store, false);
}
