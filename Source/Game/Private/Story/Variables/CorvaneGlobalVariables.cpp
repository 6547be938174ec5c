/*
 * Assembles the complete story state and gives typed access to the running instance. The
 * constructor works in two passes over the same forty-two sets: it first creates them all as
 * subobjects, then initialises them and adds them to the inherited list VariableSets. Each Init
 * receives this object as the store, so the variables of all sets are registered with one owner.
 * GetDefault leaves finding the instance to the base class and only narrows the type of the
 * result.
 */
#include "Story/Variables/CorvaneGlobalVariables.h"

#include "Story/Variables/CorvaneApprovalVariables.h"
#include "Story/Variables/CorvaneDLC_L02Variables.h"
#include "Story/Variables/CorvaneDLC_L03Variables.h"
#include "Story/Variables/CorvaneDLC_L04Variables.h"
#include "Story/Variables/CorvaneDLC_L05Variables.h"
#include "Story/Variables/CorvaneDLC_L06Variables.h"
#include "Story/Variables/CorvaneDLC_L07Variables.h"
#include "Story/Variables/CorvaneDLC_L08Variables.h"
#include "Story/Variables/CorvaneDLC_L10Variables.h"
#include "Story/Variables/CorvaneDirectivesVariables.h"
#include "Story/Variables/CorvaneElectionsVariables.h"
#include "Story/Variables/CorvaneEvaluationVariables.h"
#include "Story/Variables/CorvaneL03_EV_GrafittiArtistVariables.h"
#include "Story/Variables/CorvaneL03_EV_GroceryVariables.h"
#include "Story/Variables/CorvaneL03_MQVariables.h"
#include "Story/Variables/CorvaneL03_SQDrugDealerVariables.h"
#include "Story/Variables/CorvaneL03_SQLawAndOrderVariables.h"
#include "Story/Variables/CorvaneL03_SQNoraVellanVariables.h"
#include "Story/Variables/CorvaneL03_SQOnceAThiefVariables.h"
#include "Story/Variables/CorvaneL05_MQVariables.h"
#include "Story/Variables/CorvaneL06_MQVariables.h"
#include "Story/Variables/CorvaneL09_MQVariables.h"
#include "Story/Variables/CorvaneL11_BeKindRewindVariables.h"
#include "Story/Variables/CorvaneL11_MQVariables.h"
#include "Story/Variables/CorvaneL11_OpenCityVariables.h"
#include "Story/Variables/CorvaneL12_MQVariables.h"
#include "Story/Variables/CorvaneL14_MQ_Hospital2Variables.h"
#include "Story/Variables/CorvaneL17_PrisonVariables.h"
#include "Story/Variables/CorvaneL19_PoliceStationVariables.h"
#include "Story/Variables/CorvaneL20_OpenCityVariables.h"
#include "Story/Variables/CorvaneL21_SQ_IsoldeVariables.h"
#include "Story/Variables/CorvaneL24_ElectionResultsVariables.h"
#include "Story/Variables/CorvaneL24_MQVariables.h"
#include "Story/Variables/CorvaneL27_MQVariables.h"
#include "Story/Variables/CorvaneLegacyVariables.h"
#include "Story/Variables/CorvaneNewVariableSetVariables.h"
#include "Story/Variables/CorvaneNewVariableSet_01Variables.h"
#include "Story/Variables/CorvanePrisonersVariables.h"
#include "Story/Variables/CorvaneProgrammingTestsVariables.h"
#include "Story/Variables/CorvanePromptVariables.h"
#include "Story/Variables/CorvaneSkillVariables.h"
#include "Story/Variables/CorvaneTestsVariables.h"

// Unreal also runs this constructor for the class default object, so nothing in it may depend on a
// world or a running game. A new namespace needs a property in the header, the include of its set,
// a creation line in the first pass and an entry in the second. Leaving out the creation line
// would leave the property null, and the Init call in the second pass would then go through a null
// pointer.
UCorvaneGlobalVariables::UCorvaneGlobalVariables()
{
	// The text given here is the subobject's name and matches the property and the namespace.
	// Creation needs the full class of each set, which is why its header is included above and a
	// forward declaration would not do.
	Tests = CreateDefaultSubobject<UCorvaneTestsVariables>(TEXT("Tests"));
	Legacy = CreateDefaultSubobject<UCorvaneLegacyVariables>(TEXT("Legacy"));
	// The class name is the namespace between UCorvane and Variables, so L03_SQNoraVellan is built
	// from UCorvaneL03_SQNoraVellanVariables.
	L03_SQNoraVellan = CreateDefaultSubobject<UCorvaneL03_SQNoraVellanVariables>(TEXT("L03_SQNoraVellan"));
	ProgrammingTests = CreateDefaultSubobject<UCorvaneProgrammingTestsVariables>(TEXT("ProgrammingTests"));
	Skill = CreateDefaultSubobject<UCorvaneSkillVariables>(TEXT("Skill"));
	Approval = CreateDefaultSubobject<UCorvaneApprovalVariables>(TEXT("Approval"));
	L03_SQLawAndOrder = CreateDefaultSubobject<UCorvaneL03_SQLawAndOrderVariables>(TEXT("L03_SQLawAndOrder"));
	L09_MQ = CreateDefaultSubobject<UCorvaneL09_MQVariables>(TEXT("L09_MQ"));
	L11_MQ = CreateDefaultSubobject<UCorvaneL11_MQVariables>(TEXT("L11_MQ"));
	L11_OpenCity = CreateDefaultSubobject<UCorvaneL11_OpenCityVariables>(TEXT("L11_OpenCity"));
	L03_EV_Grocery = CreateDefaultSubobject<UCorvaneL03_EV_GroceryVariables>(TEXT("L03_EV_Grocery"));
	L03_MQ = CreateDefaultSubobject<UCorvaneL03_MQVariables>(TEXT("L03_MQ"));
	L03_EV_GrafittiArtist = CreateDefaultSubobject<UCorvaneL03_EV_GrafittiArtistVariables>(TEXT("L03_EV_GrafittiArtist"));
	L03_SQOnceAThief = CreateDefaultSubobject<UCorvaneL03_SQOnceAThiefVariables>(TEXT("L03_SQOnceAThief"));
	L03_SQDrugDealer = CreateDefaultSubobject<UCorvaneL03_SQDrugDealerVariables>(TEXT("L03_SQDrugDealer"));
	L06_MQ = CreateDefaultSubobject<UCorvaneL06_MQVariables>(TEXT("L06_MQ"));
	L05_MQ = CreateDefaultSubobject<UCorvaneL05_MQVariables>(TEXT("L05_MQ"));
	Prisoners = CreateDefaultSubobject<UCorvanePrisonersVariables>(TEXT("Prisoners"));
	L24_ElectionResults = CreateDefaultSubobject<UCorvaneL24_ElectionResultsVariables>(TEXT("L24_ElectionResults"));
	L20_OpenCity = CreateDefaultSubobject<UCorvaneL20_OpenCityVariables>(TEXT("L20_OpenCity"));
	L17_Prison = CreateDefaultSubobject<UCorvaneL17_PrisonVariables>(TEXT("L17_Prison"));
	L19_PoliceStation = CreateDefaultSubobject<UCorvaneL19_PoliceStationVariables>(TEXT("L19_PoliceStation"));
	Elections = CreateDefaultSubobject<UCorvaneElectionsVariables>(TEXT("Elections"));
	L11_BeKindRewind = CreateDefaultSubobject<UCorvaneL11_BeKindRewindVariables>(TEXT("L11_BeKindRewind"));
	L21_SQ_Isolde = CreateDefaultSubobject<UCorvaneL21_SQ_IsoldeVariables>(TEXT("L21_SQ_Isolde"));
	L12_MQ = CreateDefaultSubobject<UCorvaneL12_MQVariables>(TEXT("L12_MQ"));
	L14_MQ_Hospital2 = CreateDefaultSubobject<UCorvaneL14_MQ_Hospital2Variables>(TEXT("L14_MQ_Hospital2"));
	L27_MQ = CreateDefaultSubobject<UCorvaneL27_MQVariables>(TEXT("L27_MQ"));
	Evaluation = CreateDefaultSubobject<UCorvaneEvaluationVariables>(TEXT("Evaluation"));
	Directives = CreateDefaultSubobject<UCorvaneDirectivesVariables>(TEXT("Directives"));
	L24_MQ = CreateDefaultSubobject<UCorvaneL24_MQVariables>(TEXT("L24_MQ"));
	NewVariableSet = CreateDefaultSubobject<UCorvaneNewVariableSetVariables>(TEXT("NewVariableSet"));
	Prompt = CreateDefaultSubobject<UCorvanePromptVariables>(TEXT("Prompt"));
	DLC_L02 = CreateDefaultSubobject<UCorvaneDLC_L02Variables>(TEXT("DLC_L02"));
	DLC_L03 = CreateDefaultSubobject<UCorvaneDLC_L03Variables>(TEXT("DLC_L03"));
	DLC_L05 = CreateDefaultSubobject<UCorvaneDLC_L05Variables>(TEXT("DLC_L05"));
	// Creating the set also runs its own constructor, so the twelve variables of DLC_L07 exist
	// after this line, but they are not registered until its Init is called below.
	DLC_L07 = CreateDefaultSubobject<UCorvaneDLC_L07Variables>(TEXT("DLC_L07"));
	DLC_L10 = CreateDefaultSubobject<UCorvaneDLC_L10Variables>(TEXT("DLC_L10"));
	NewVariableSet_01 = CreateDefaultSubobject<UCorvaneNewVariableSet_01Variables>(TEXT("NewVariableSet_01"));
	DLC_L08 = CreateDefaultSubobject<UCorvaneDLC_L08Variables>(TEXT("DLC_L08"));
	DLC_L04 = CreateDefaultSubobject<UCorvaneDLC_L04Variables>(TEXT("DLC_L04"));
	DLC_L06 = CreateDefaultSubobject<UCorvaneDLC_L06Variables>(TEXT("DLC_L06"));

	// Every set exists before the first is initialised; each is complete before it is listed.
	Tests->Init(this);
	// Adds the pointer, not a copy, so the property and the list lead to the same set. The list
	// follows the order of creation above, which is also the order of the properties in the
	// header.
	VariableSets.Add(Tests);
	Legacy->Init(this);
	VariableSets.Add(Legacy);
	L03_SQNoraVellan->Init(this);
	VariableSets.Add(L03_SQNoraVellan);
	ProgrammingTests->Init(this);
	VariableSets.Add(ProgrammingTests);
	Skill->Init(this);
	VariableSets.Add(Skill);
	Approval->Init(this);
	VariableSets.Add(Approval);
	L03_SQLawAndOrder->Init(this);
	VariableSets.Add(L03_SQLawAndOrder);
	L09_MQ->Init(this);
	VariableSets.Add(L09_MQ);
	L11_MQ->Init(this);
	VariableSets.Add(L11_MQ);
	L11_OpenCity->Init(this);
	VariableSets.Add(L11_OpenCity);
	L03_EV_Grocery->Init(this);
	VariableSets.Add(L03_EV_Grocery);
	L03_MQ->Init(this);
	VariableSets.Add(L03_MQ);
	L03_EV_GrafittiArtist->Init(this);
	VariableSets.Add(L03_EV_GrafittiArtist);
	L03_SQOnceAThief->Init(this);
	VariableSets.Add(L03_SQOnceAThief);
	L03_SQDrugDealer->Init(this);
	VariableSets.Add(L03_SQDrugDealer);
	L06_MQ->Init(this);
	VariableSets.Add(L06_MQ);
	L05_MQ->Init(this);
	VariableSets.Add(L05_MQ);
	Prisoners->Init(this);
	VariableSets.Add(Prisoners);
	L24_ElectionResults->Init(this);
	VariableSets.Add(L24_ElectionResults);
	L20_OpenCity->Init(this);
	VariableSets.Add(L20_OpenCity);
	L17_Prison->Init(this);
	VariableSets.Add(L17_Prison);
	L19_PoliceStation->Init(this);
	VariableSets.Add(L19_PoliceStation);
	// Elections has no variables and declares no Init, so it is only listed. It still gets an
	// entry, which keeps the list at forty-two sets although there are only thirty-eight Init
	// calls.
	VariableSets.Add(Elections);
	L11_BeKindRewind->Init(this);
	VariableSets.Add(L11_BeKindRewind);
	L21_SQ_Isolde->Init(this);
	VariableSets.Add(L21_SQ_Isolde);
	L12_MQ->Init(this);
	VariableSets.Add(L12_MQ);
	L14_MQ_Hospital2->Init(this);
	VariableSets.Add(L14_MQ_Hospital2);
	L27_MQ->Init(this);
	VariableSets.Add(L27_MQ);
	Evaluation->Init(this);
	VariableSets.Add(Evaluation);
	// Directives is listed without Init for the same reason; a first variable in it would need a
	// constructor and an Init in its class and a call before this line.
	VariableSets.Add(Directives);
	L24_MQ->Init(this);
	VariableSets.Add(L24_MQ);
	// No Init call goes with this set or with NewVariableSet_01 further down; both are added as
	// they were created.
	VariableSets.Add(NewVariableSet);
	Prompt->Init(this);
	VariableSets.Add(Prompt);
	DLC_L02->Init(this);
	VariableSets.Add(DLC_L02);
	DLC_L03->Init(this);
	VariableSets.Add(DLC_L03);
	DLC_L05->Init(this);
	VariableSets.Add(DLC_L05);
	// This call turns the objects of the set into registered variables, for example BodyTake into
	// DLC_L07.BodyTake with the value 0.
	DLC_L07->Init(this);
	VariableSets.Add(DLC_L07);
	DLC_L10->Init(this);
	VariableSets.Add(DLC_L10);
	VariableSets.Add(NewVariableSet_01);
	// The order is not numeric: DLC_L08 comes after DLC_L10, and DLC_L04 and DLC_L06 come last.
	// Look sets up by name rather than by a position worked out from the level number.
	DLC_L08->Init(this);
	VariableSets.Add(DLC_L08);
	DLC_L04->Init(this);
	VariableSets.Add(DLC_L04);
	DLC_L06->Init(this);
	VariableSets.Add(DLC_L06);
}

// Hides the base class function of the same name, so callers get the derived type and can reach
// the sets without a cast of their own.
UCorvaneGlobalVariables* UCorvaneGlobalVariables::GetDefault(const UObject* WorldContext)
{
	// The base class is named explicitly because a plain GetDefault would call this function again
	// without end. Cast gives null both for a null result and for an object of another class, so
	// callers must check before they use it.
	return Cast<UCorvaneGlobalVariables>(UArticyGlobalVariables::GetDefault(WorldContext));
}
