/*
 * Creates the one boolean of the namespace L14_MQ_Hospital2 and registers it as false.
 */
#include "Story/Variables/CorvaneL14_MQ_Hospital2Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL14_MQ_Hospital2Variables::UCorvaneL14_MQ_Hospital2Variables()
{
	AministeredPainkiller = CreateDefaultSubobject<UArticyBool>(TEXT("AministeredPainkiller"));
}

void UCorvaneL14_MQ_Hospital2Variables::Init(UArticyGlobalVariables* Store)
{
	// The dot ends the namespace; its underscores are part of it.
	RegisterVariable(AministeredPainkiller.Get(), FName(TEXT("L14_MQ_Hospital2.AministeredPainkiller")), Store, false);
}
