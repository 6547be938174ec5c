/*
 * Creates seventeen boolean story variables and registers each with the store under a "DLC_L03."
 * name, all starting as false. The constructor only makes the objects; the full names and starting
 * values come from Init, which relies on those objects being there. The property, the subobject
 * name and the part of the full name after the dot are spelled alike for each variable, and a
 * rename has to keep the three together.
 */
#include "Story/Variables/CorvaneDLC_L03Variables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

// Runs for the class default object as well as for each instance, as Unreal constructors do, so it
// only creates subobjects and touches no store.
UCorvaneDLC_L03Variables::UCorvaneDLC_L03Variables()
{
	DisarmingDevice = CreateDefaultSubobject<UArticyBool>(TEXT("DisarmingDevice"));
	Toy = CreateDefaultSubobject<UArticyBool>(TEXT("Toy"));
	HePunchedMe = CreateDefaultSubobject<UArticyBool>(TEXT("HePunchedMe"));
	HeThreatenedMe = CreateDefaultSubobject<UArticyBool>(TEXT("HeThreatenedMe"));
	HeHasDrugs = CreateDefaultSubobject<UArticyBool>(TEXT("HeHasDrugs"));
	CorvaneHasTheComic = CreateDefaultSubobject<UArticyBool>(TEXT("CorvaneHasTheComic"));
	RecommendedLegalAdvice = CreateDefaultSubobject<UArticyBool>(TEXT("RecommendedLegalAdvice"));
	IWillHelp = CreateDefaultSubobject<UArticyBool>(TEXT("IWillHelp"));
	K3CorvaneLeavesFavela = CreateDefaultSubobject<UArticyBool>(TEXT("K3CorvaneLeavesFavela"));
	MotherBarInfo = CreateDefaultSubobject<UArticyBool>(TEXT("MotherBarInfo"));
	HusbandGotATicket = CreateDefaultSubobject<UArticyBool>(TEXT("HusbandGotATicket"));
	WeMetHusband = CreateDefaultSubobject<UArticyBool>(TEXT("WeMetHusband"));
	// This name and the one ending in B differ in their last letter only. They are separate flags
	// with separate objects, so setting one leaves the other as it was.
	InvestigationStatusUnexpectedFavorA = CreateDefaultSubobject<UArticyBool>(TEXT("InvestigationStatusUnexpectedFavorA"));
	ProphecyQuestionApartment = CreateDefaultSubobject<UArticyBool>(TEXT("ProphecyQuestionApartment"));
	ProphecyQuestionWork = CreateDefaultSubobject<UArticyBool>(TEXT("ProphecyQuestionWork"));
	ProphecyQuestionHusband = CreateDefaultSubobject<UArticyBool>(TEXT("ProphecyQuestionHusband"));
	InvestigationStatusUnexpectedFavorB = CreateDefaultSubobject<UArticyBool>(TEXT("InvestigationStatusUnexpectedFavorB"));
}

void UCorvaneDLC_L03Variables::Init(UArticyGlobalVariables* Store)
{
	// Get() takes the raw pointer out of the TObjectPtr. The property keeps its reference, so the
	// set still holds the object after registration.
	RegisterVariable(DisarmingDevice.Get(), FName(TEXT("DLC_L03.DisarmingDevice")), Store, false);
	RegisterVariable(Toy.Get(), FName(TEXT("DLC_L03.Toy")), Store, false);
	RegisterVariable(HePunchedMe.Get(), FName(TEXT("DLC_L03.HePunchedMe")), Store, false);
	RegisterVariable(HeThreatenedMe.Get(), FName(TEXT("DLC_L03.HeThreatenedMe")), Store, false);
	RegisterVariable(HeHasDrugs.Get(), FName(TEXT("DLC_L03.HeHasDrugs")), Store, false);
	RegisterVariable(CorvaneHasTheComic.Get(), FName(TEXT("DLC_L03.CorvaneHasTheComic")), Store, false);
	RegisterVariable(RecommendedLegalAdvice.Get(), FName(TEXT("DLC_L03.RecommendedLegalAdvice")), Store, false);
	RegisterVariable(IWillHelp.Get(), FName(TEXT("DLC_L03.IWillHelp")), Store, false);
	RegisterVariable(K3CorvaneLeavesFavela.Get(), FName(TEXT("DLC_L03.K3CorvaneLeavesFavela")), Store, false);
	RegisterVariable(MotherBarInfo.Get(), FName(TEXT("DLC_L03.MotherBarInfo")), Store, false);
	RegisterVariable(HusbandGotATicket.Get(), FName(TEXT("DLC_L03.HusbandGotATicket")), Store, false);
	RegisterVariable(WeMetHusband.Get(), FName(TEXT("DLC_L03.WeMetHusband")), Store, false);
	RegisterVariable(InvestigationStatusUnexpectedFavorA.Get(), FName(TEXT("DLC_L03.InvestigationStatusUnexpectedFavorA")), Store, false);
	RegisterVariable(ProphecyQuestionApartment.Get(), FName(TEXT("DLC_L03.ProphecyQuestionApartment")), Store, false);
	RegisterVariable(ProphecyQuestionWork.Get(), FName(TEXT("DLC_L03.ProphecyQuestionWork")), Store, false);
	// DLC_L04 has a variable with the same short name. The prefix keeps them apart:
	// "DLC_L03.ProphecyQuestionHusband" and "DLC_L04.ProphecyQuestionHusband" are two names for
	// two independent values.
	RegisterVariable(ProphecyQuestionHusband.Get(), FName(TEXT("DLC_L03.ProphecyQuestionHusband")), Store, false);
	RegisterVariable(InvestigationStatusUnexpectedFavorB.Get(), FName(TEXT("DLC_L03.InvestigationStatusUnexpectedFavorB")), Store, false);
}
