/*
 * Creates the six flags of the namespace L03_MQ in the constructor and registers them in Init,
 * where one of them gets a different starting value from the rest.
 */
#include "Story/Variables/CorvaneL03_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL03_MQVariables::UCorvaneL03_MQVariables()
{
	Arcade_ShallBreach = CreateDefaultSubobject<UArticyBool>(TEXT("Arcade_ShallBreach"));
	Arcade_UniqueItem = CreateDefaultSubobject<UArticyBool>(TEXT("Arcade_UniqueItem"));
	Quillan_LoadSideQuest = CreateDefaultSubobject<UArticyBool>(TEXT("Quillan_LoadSideQuest"));
	Arcade_DeadPunks = CreateDefaultSubobject<UArticyBool>(TEXT("Arcade_DeadPunks"));
	Arcade_DeadOwner = CreateDefaultSubobject<UArticyBool>(TEXT("Arcade_DeadOwner"));
	Arcade_UniqueItemUsed = CreateDefaultSubobject<UArticyBool>(TEXT("Arcade_UniqueItemUsed"));
}

void UCorvaneL03_MQVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Arcade_ShallBreach.Get(), FName(TEXT("L03_MQ.Arcade_ShallBreach")), Store, false);
	RegisterVariable(Arcade_UniqueItem.Get(), FName(TEXT("L03_MQ.Arcade_UniqueItem")), Store, false);
	RegisterVariable(Quillan_LoadSideQuest.Get(), FName(TEXT("L03_MQ.Quillan_LoadSideQuest")), Store, false);
	// The only flag here that starts at true. Code that reads it before the story has written to
	// it therefore sees true, so it must not be taken as a sign that something has already
	// happened, and the value should not be aligned with its neighbours without checking its
	// readers.
	RegisterVariable(Arcade_DeadPunks.Get(), FName(TEXT("L03_MQ.Arcade_DeadPunks")), Store, true);
	RegisterVariable(Arcade_DeadOwner.Get(), FName(TEXT("L03_MQ.Arcade_DeadOwner")), Store, false);
	RegisterVariable(Arcade_UniqueItemUsed.Get(), FName(TEXT("L03_MQ.Arcade_UniqueItemUsed")), Store, false);
}
