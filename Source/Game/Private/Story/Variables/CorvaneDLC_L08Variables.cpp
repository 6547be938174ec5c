/*
 * Creates the four flags of the namespace DLC_L08 in the constructor and registers them in Init,
 * all starting at false.
 */
#include "Story/Variables/CorvaneDLC_L08Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneDLC_L08Variables::UCorvaneDLC_L08Variables()
{
	OdellGoesOnAMission = CreateDefaultSubobject<UArticyBool>(TEXT("OdellGoesOnAMission"));
	PlanExplained = CreateDefaultSubobject<UArticyBool>(TEXT("PlanExplained"));
	VolunteerChosen = CreateDefaultSubobject<UArticyBool>(TEXT("VolunteerChosen"));
	InterrogationDead = CreateDefaultSubobject<UArticyBool>(TEXT("InterrogationDead"));
}

// Needs the objects made by the constructor, since it passes their pointers on; PlanExplained, for
// example, goes in under the name DLC_L08.PlanExplained.
void UCorvaneDLC_L08Variables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(OdellGoesOnAMission.Get(), FName(TEXT("DLC_L08.OdellGoesOnAMission")), Store, false);
	RegisterVariable(PlanExplained.Get(), FName(TEXT("DLC_L08.PlanExplained")), Store, false);
	RegisterVariable(VolunteerChosen.Get(), FName(TEXT("DLC_L08.VolunteerChosen")), Store, false);
	RegisterVariable(InterrogationDead.Get(), FName(TEXT("DLC_L08.InterrogationDead")), Store, false);
}
