/*
 * Builds the twelve story variables of the namespace DLC_L07 and registers them with the global
 * store. The work has two stages: the constructor only creates the variable objects as subobjects
 * of the set, and Init, which UCorvaneGlobalVariables calls later, ties each one to its full name
 * and starting value. A variable therefore has to appear in both stages.
 */
#include "Story/Variables/CorvaneDLC_L07Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneDLC_L07Variables::UCorvaneDLC_L07Variables()
{
	// CreateDefaultSubobject may only be called while a constructor runs, and each name must be
	// unique within this object.
	Funeral = CreateDefaultSubobject<UArticyBool>(TEXT("Funeral"));
	AllPillsFallOut = CreateDefaultSubobject<UArticyBool>(TEXT("AllPillsFallOut"));
	FireSystemON = CreateDefaultSubobject<UArticyBool>(TEXT("FireSystemON"));
	WeMetPhoebe = CreateDefaultSubobject<UArticyBool>(TEXT("WeMetPhoebe"));
	ChatScientistCorvaneStay = CreateDefaultSubobject<UArticyBool>(TEXT("ChatScientistCorvaneStay"));
	PhoebeTalk = CreateDefaultSubobject<UArticyBool>(TEXT("PhoebeTalk"));
	RosalindTalk = CreateDefaultSubobject<UArticyBool>(TEXT("RosalindTalk"));
	NewVariable = CreateDefaultSubobject<UArticyBool>(TEXT("NewVariable"));
	BodyTake = CreateDefaultSubobject<UArticyInt>(TEXT("BodyTake"));
	DrawingSpecialArmor = CreateDefaultSubobject<UArticyBool>(TEXT("DrawingSpecialArmor"));
	DrawingDonut = CreateDefaultSubobject<UArticyBool>(TEXT("DrawingDonut"));
	DrawingRegularArmor = CreateDefaultSubobject<UArticyBool>(TEXT("DrawingRegularArmor"));
}

// The full name is the namespace, a dot and the property name, so FireSystemON is registered as
// DLC_L07.FireSystemON.
void UCorvaneDLC_L07Variables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Funeral.Get(), FName(TEXT("DLC_L07.Funeral")), Store, false);
	RegisterVariable(AllPillsFallOut.Get(), FName(TEXT("DLC_L07.AllPillsFallOut")), Store, false);
	RegisterVariable(FireSystemON.Get(), FName(TEXT("DLC_L07.FireSystemON")), Store, false);
	RegisterVariable(WeMetPhoebe.Get(), FName(TEXT("DLC_L07.WeMetPhoebe")), Store, false);
	RegisterVariable(ChatScientistCorvaneStay.Get(), FName(TEXT("DLC_L07.ChatScientistCorvaneStay")), Store, false);
	RegisterVariable(PhoebeTalk.Get(), FName(TEXT("DLC_L07.PhoebeTalk")), Store, false);
	RegisterVariable(RosalindTalk.Get(), FName(TEXT("DLC_L07.RosalindTalk")), Store, false);
	RegisterVariable(NewVariable.Get(), FName(TEXT("DLC_L07.NewVariable")), Store, false);
	// BodyTake is the one integer of the set, so its starting value is 0 and not false.
	RegisterVariable(BodyTake.Get(), FName(TEXT("DLC_L07.BodyTake")), Store, 0);
	RegisterVariable(DrawingSpecialArmor.Get(), FName(TEXT("DLC_L07.DrawingSpecialArmor")), Store, false);
	RegisterVariable(DrawingDonut.Get(), FName(TEXT("DLC_L07.DrawingDonut")), Store, false);
	RegisterVariable(DrawingRegularArmor.Get(), FName(TEXT("DLC_L07.DrawingRegularArmor")), Store, false);
}
