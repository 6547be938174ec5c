/*
 * Creates and registers the single boolean of the namespace L12_MQ.
 */
#include "Story/Variables/CorvaneL12_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL12_MQVariables::UCorvaneL12_MQVariables()
{
	L12_MQ_BossFight_CorvaneKillsPolice = CreateDefaultSubobject<UArticyBool>(TEXT("L12_MQ_BossFight_CorvaneKillsPolice"));
}

void UCorvaneL12_MQVariables::Init(UArticyGlobalVariables* Store)
{
	// L12_MQ appears twice on purpose of the naming scheme: once as namespace, once inside the
	// property's name.
	RegisterVariable(L12_MQ_BossFight_CorvaneKillsPolice.Get(), FName(TEXT("L12_MQ.L12_MQ_BossFight_CorvaneKillsPolice")), Store, false);
}
