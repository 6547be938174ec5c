/*
 * Creates a single integer variable and registers it as L27_MQ.MQMalrekGreyholtFate; being a
 * UArticyInt, it starts at 0 rather than false.
 */
#include "Story/Variables/CorvaneL27_MQVariables.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL27_MQVariables::UCorvaneL27_MQVariables()
{
	MQMalrekGreyholtFate = CreateDefaultSubobject<UArticyInt>(TEXT("MQMalrekGreyholtFate"));
}

void UCorvaneL27_MQVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(MQMalrekGreyholtFate.Get(), FName(TEXT("L27_MQ.MQMalrekGreyholtFate")), Store, 0);
}
