/*
 * Provides the namespace L06_MQ, a mix of integers and booleans that the constructor creates and
 * Init registers with the store it is given.
 */
#include "Story/Variables/CorvaneL06_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL06_MQVariables::UCorvaneL06_MQVariables()
{
	L06_SQ_WhichFinished = CreateDefaultSubobject<UArticyInt>(TEXT("L06_SQ_WhichFinished"));
	L06_SQ_AllCompleted = CreateDefaultSubobject<UArticyInt>(TEXT("L06_SQ_AllCompleted"));
	L06_SQ_PunkSaved = CreateDefaultSubobject<UArticyBool>(TEXT("L06_SQ_PunkSaved"));
	PellamTalk = CreateDefaultSubobject<UArticyBool>(TEXT("PellamTalk"));
	DrugsStrongholdCompleted = CreateDefaultSubobject<UArticyBool>(TEXT("DrugsStrongholdCompleted"));
	DocumentsStrongholdCompleted = CreateDefaultSubobject<UArticyBool>(TEXT("DocumentsStrongholdCompleted"));
}

void UCorvaneL06_MQVariables::Init(UArticyGlobalVariables* Store)
{
	// L06_SQ_ belongs to the variable's own name, and the namespace is only the part before the
	// dot. The full name is therefore L06_MQ.L06_SQ_WhichFinished, not a name in a namespace
	// L06_SQ.
	RegisterVariable(L06_SQ_WhichFinished.Get(), FName(TEXT("L06_MQ.L06_SQ_WhichFinished")), Store, 0);
	// An integer despite a name that reads like a flag, so it starts at 0 and is not
	// interchangeable with the booleans below.
	RegisterVariable(L06_SQ_AllCompleted.Get(), FName(TEXT("L06_MQ.L06_SQ_AllCompleted")), Store, 0);
	RegisterVariable(L06_SQ_PunkSaved.Get(), FName(TEXT("L06_MQ.L06_SQ_PunkSaved")), Store, false);
	RegisterVariable(PellamTalk.Get(), FName(TEXT("L06_MQ.PellamTalk")), Store, false);
	RegisterVariable(DrugsStrongholdCompleted.Get(), FName(TEXT("L06_MQ.DrugsStrongholdCompleted")), Store, false);
	RegisterVariable(DocumentsStrongholdCompleted.Get(), FName(TEXT("L06_MQ.DocumentsStrongholdCompleted")), Store, false);
}
