/*
 * Sets up the seven boolean flags of L21_SQ_Isolde: the constructor allocates them as subobjects,
 * and Init registers each one with the store as false.
 */
#include "Story/Variables/CorvaneL21_SQ_IsoldeVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

// Runs for the class default object as well as for each instance, so it only creates subobjects
// and touches no store.
UCorvaneL21_SQ_IsoldeVariables::UCorvaneL21_SQ_IsoldeVariables()
{
	ServerRoomCorvaneDismissed = CreateDefaultSubobject<UArticyBool>(TEXT("ServerRoomCorvaneDismissed"));
	MetalDetectorActivated = CreateDefaultSubobject<UArticyBool>(TEXT("MetalDetectorActivated"));
	DataPossessed = CreateDefaultSubobject<UArticyBool>(TEXT("DataPossessed"));
	IsoldeNo = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeNo"));
	SecurityCodeKnown = CreateDefaultSubobject<UArticyBool>(TEXT("SecurityCodeKnown"));
	IsoldeGetData = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeGetData"));
	GuardLeave = CreateDefaultSubobject<UArticyBool>(TEXT("GuardLeave"));
}

// The dot separates namespace from variable, while the underscores belong to the namespace itself:
// L21_SQ_Isolde plus GuardLeave gives L21_SQ_Isolde.GuardLeave.
void UCorvaneL21_SQ_IsoldeVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(ServerRoomCorvaneDismissed.Get(), FName(TEXT("L21_SQ_Isolde.ServerRoomCorvaneDismissed")), Store, false);
	RegisterVariable(MetalDetectorActivated.Get(), FName(TEXT("L21_SQ_Isolde.MetalDetectorActivated")), Store, false);
	RegisterVariable(DataPossessed.Get(), FName(TEXT("L21_SQ_Isolde.DataPossessed")), Store, false);
	RegisterVariable(IsoldeNo.Get(), FName(TEXT("L21_SQ_Isolde.IsoldeNo")), Store, false);
	RegisterVariable(SecurityCodeKnown.Get(), FName(TEXT("L21_SQ_Isolde.SecurityCodeKnown")), Store, false);
	RegisterVariable(IsoldeGetData.Get(), FName(TEXT("L21_SQ_Isolde.IsoldeGetData")), Store, false);
	RegisterVariable(GuardLeave.Get(), FName(TEXT("L21_SQ_Isolde.GuardLeave")), Store, false);
}
