/*
 * Supplies the L03_SQNoraVellan namespace, which consists of booleans only. The constructor
 * allocates the objects and stores them in the properties; Init reads those properties back and
 * registers the objects under their full names, so it relies on the constructor having filled
 * them.
 */
#include "Story/Variables/CorvaneL03_SQNoraVellanVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

UCorvaneL03_SQNoraVellanVariables::UCorvaneL03_SQNoraVellanVariables()
{
	// The text is the subobject's name inside this set and must be unique here, since two default
	// subobjects of one owner can't share a name. The full story name comes only in Init.
	TalkedHalvard = CreateDefaultSubobject<UArticyBool>(TEXT("TalkedHalvard"));
	AnalyzedBody = CreateDefaultSubobject<UArticyBool>(TEXT("AnalyzedBody"));
	AnalyzedFootsteps = CreateDefaultSubobject<UArticyBool>(TEXT("AnalyzedFootsteps"));
	TalkedHobo = CreateDefaultSubobject<UArticyBool>(TEXT("TalkedHobo"));
	UnderstudyStatement = CreateDefaultSubobject<UArticyBool>(TEXT("UnderstudyStatement"));
	HoboStatement = CreateDefaultSubobject<UArticyBool>(TEXT("HoboStatement"));
	QuestActive = CreateDefaultSubobject<UArticyBool>(TEXT("QuestActive"));
	StoryboardChecked = CreateDefaultSubobject<UArticyBool>(TEXT("StoryboardChecked"));
	ComputerChecked = CreateDefaultSubobject<UArticyBool>(TEXT("ComputerChecked"));
	QuestCompleted = CreateDefaultSubobject<UArticyBool>(TEXT("QuestCompleted"));
}

void UCorvaneL03_SQNoraVellanVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(TalkedHalvard.Get(), FName(TEXT("L03_SQNoraVellan.TalkedHalvard")), Store, false);
	RegisterVariable(AnalyzedBody.Get(), FName(TEXT("L03_SQNoraVellan.AnalyzedBody")), Store, false);
	RegisterVariable(AnalyzedFootsteps.Get(), FName(TEXT("L03_SQNoraVellan.AnalyzedFootsteps")), Store, false);
	RegisterVariable(TalkedHobo.Get(), FName(TEXT("L03_SQNoraVellan.TalkedHobo")), Store, false);
	RegisterVariable(UnderstudyStatement.Get(), FName(TEXT("L03_SQNoraVellan.UnderstudyStatement")), Store, false);
	RegisterVariable(HoboStatement.Get(), FName(TEXT("L03_SQNoraVellan.HoboStatement")), Store, false);
	// QuestActive and QuestCompleted both start false, so a freshly registered set describes a
	// quest that is neither running nor done.
	RegisterVariable(QuestActive.Get(), FName(TEXT("L03_SQNoraVellan.QuestActive")), Store, false);
	RegisterVariable(StoryboardChecked.Get(), FName(TEXT("L03_SQNoraVellan.StoryboardChecked")), Store, false);
	RegisterVariable(ComputerChecked.Get(), FName(TEXT("L03_SQNoraVellan.ComputerChecked")), Store, false);
	RegisterVariable(QuestCompleted.Get(), FName(TEXT("L03_SQNoraVellan.QuestCompleted")), Store, false);
}
