/*
 * Creates and registers the variables of the namespace L09_MQ. The constructor's template argument
 * fixes whether a variable is a boolean or an integer, and Init gives it a starting value of the
 * matching kind.
 */
#include "Story/Variables/CorvaneL09_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL09_MQVariables::UCorvaneL09_MQVariables()
{
	// The UPROPERTY members that receive these pointers also keep the objects referenced for
	// garbage collection.
	YELLOW = CreateDefaultSubobject<UArticyBool>(TEXT("YELLOW"));
	RED = CreateDefaultSubobject<UArticyBool>(TEXT("RED"));
	GREEN = CreateDefaultSubobject<UArticyBool>(TEXT("GREEN"));
	BombDisarmAttempts = CreateDefaultSubobject<UArticyInt>(TEXT("BombDisarmAttempts"));
	AnalysisPassed = CreateDefaultSubobject<UArticyBool>(TEXT("AnalysisPassed"));
	EngineeringHardPass = CreateDefaultSubobject<UArticyBool>(TEXT("EngineeringHardPass"));
	EngineeringMediumPass = CreateDefaultSubobject<UArticyBool>(TEXT("EngineeringMediumPass"));
	BombExploded = CreateDefaultSubobject<UArticyInt>(TEXT("BombExploded"));
	IsoldeArrested = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeArrested"));
	SafeDetonation = CreateDefaultSubobject<UArticyBool>(TEXT("SafeDetonation"));
}

void UCorvaneL09_MQVariables::Init(UArticyGlobalVariables* Store)
{
	// The three colours are independent booleans, so the set itself allows more than one to be
	// true at a time.
	RegisterVariable(YELLOW.Get(), FName(TEXT("L09_MQ.YELLOW")), Store, false);
	RegisterVariable(RED.Get(), FName(TEXT("L09_MQ.RED")), Store, false);
	RegisterVariable(GREEN.Get(), FName(TEXT("L09_MQ.GREEN")), Store, false);
	RegisterVariable(BombDisarmAttempts.Get(), FName(TEXT("L09_MQ.BombDisarmAttempts")), Store, 0);
	RegisterVariable(AnalysisPassed.Get(), FName(TEXT("L09_MQ.AnalysisPassed")), Store, false);
	RegisterVariable(EngineeringHardPass.Get(), FName(TEXT("L09_MQ.EngineeringHardPass")), Store, false);
	RegisterVariable(EngineeringMediumPass.Get(), FName(TEXT("L09_MQ.EngineeringMediumPass")), Store, false);
	// BombExploded is an integer starting at 0, whereas SafeDetonation below is a boolean; code
	// using them has to go through the matching variable type.
	RegisterVariable(BombExploded.Get(), FName(TEXT("L09_MQ.BombExploded")), Store, 0);
	RegisterVariable(IsoldeArrested.Get(), FName(TEXT("L09_MQ.IsoldeArrested")), Store, false);
	RegisterVariable(SafeDetonation.Get(), FName(TEXT("L09_MQ.SafeDetonation")), Store, false);
}
