/*
 * Sets up the namespace L11_OpenCity, whose integers and booleans serve several story threads at
 * once. The constructor creates the objects under their short names, and Init registers the same
 * objects under full names made of namespace, dot and short name. The two lists run in the same
 * order, which makes a missing entry easy to spot.
 */
#include "Story/Variables/CorvaneL11_OpenCityVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL11_OpenCityVariables::UCorvaneL11_OpenCityVariables()
{
	BastianAQDecision1 = CreateDefaultSubobject<UArticyInt>(TEXT("BastianAQDecision1"));
	BastianAQDecision2 = CreateDefaultSubobject<UArticyInt>(TEXT("BastianAQDecision2"));
	BastianAQDecision3 = CreateDefaultSubobject<UArticyInt>(TEXT("BastianAQDecision3"));
	VHSVendorDecision1 = CreateDefaultSubobject<UArticyInt>(TEXT("VHSVendorDecision1"));
	BastianAQConfidence = CreateDefaultSubobject<UArticyInt>(TEXT("BastianAQConfidence"));
	BastianAQCorvaneUpstairs = CreateDefaultSubobject<UArticyBool>(TEXT("BastianAQCorvaneUpstairs"));
	BastianAQShoutThug = CreateDefaultSubobject<UArticyInt>(TEXT("BastianAQShoutThug"));
	BastianAQCompleted = CreateDefaultSubobject<UArticyBool>(TEXT("BastianAQCompleted"));
	IsoldeSQGiveTheBoxAway = CreateDefaultSubobject<UArticyBool>(TEXT("IsoldeSQGiveTheBoxAway"));
	FenwickMeetingTeamPlaying = CreateDefaultSubobject<UArticyInt>(TEXT("FenwickMeetingTeamPlaying"));
	CadellCarDownWithEngineering = CreateDefaultSubobject<UArticyBool>(TEXT("CadellCarDownWithEngineering"));
	QuillanSQOpenCity2 = CreateDefaultSubobject<UArticyBool>(TEXT("QuillanSQOpenCity2"));
}

void UCorvaneL11_OpenCityVariables::Init(UArticyGlobalVariables* Store)
{
	// The three decisions are separate integers, not elements of an array, so a further one needs
	// its own property, constructor line and registration. All start at 0, so a decision value of
	// 0 can't be told apart from one not yet written.
	RegisterVariable(BastianAQDecision1.Get(), FName(TEXT("L11_OpenCity.BastianAQDecision1")), Store, 0);
	RegisterVariable(BastianAQDecision2.Get(), FName(TEXT("L11_OpenCity.BastianAQDecision2")), Store, 0);
	RegisterVariable(BastianAQDecision3.Get(), FName(TEXT("L11_OpenCity.BastianAQDecision3")), Store, 0);
	RegisterVariable(VHSVendorDecision1.Get(), FName(TEXT("L11_OpenCity.VHSVendorDecision1")), Store, 0);
	RegisterVariable(BastianAQConfidence.Get(), FName(TEXT("L11_OpenCity.BastianAQConfidence")), Store, 0);
	RegisterVariable(BastianAQCorvaneUpstairs.Get(), FName(TEXT("L11_OpenCity.BastianAQCorvaneUpstairs")), Store, false);
	// An integer among flags: BastianAQCorvaneUpstairs above and BastianAQCompleted below are
	// booleans.
	RegisterVariable(BastianAQShoutThug.Get(), FName(TEXT("L11_OpenCity.BastianAQShoutThug")), Store, 0);
	RegisterVariable(BastianAQCompleted.Get(), FName(TEXT("L11_OpenCity.BastianAQCompleted")), Store, false);
	RegisterVariable(IsoldeSQGiveTheBoxAway.Get(), FName(TEXT("L11_OpenCity.IsoldeSQGiveTheBoxAway")), Store, false);
	RegisterVariable(FenwickMeetingTeamPlaying.Get(), FName(TEXT("L11_OpenCity.FenwickMeetingTeamPlaying")), Store, 0);
	RegisterVariable(CadellCarDownWithEngineering.Get(), FName(TEXT("L11_OpenCity.CadellCarDownWithEngineering")), Store, false);
	RegisterVariable(QuillanSQOpenCity2.Get(), FName(TEXT("L11_OpenCity.QuillanSQOpenCity2")), Store, false);
}
